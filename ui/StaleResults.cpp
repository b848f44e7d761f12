/*
 * Strikes out the results of a calculation as soon as one of its inputs changes. Computed names
 * the result boxes; from then on every text change arrives in Changed, which either releases a
 * rewritten result or marks those that remain. stale_ records which boxes are struck out, and
 * forWhat_ supplies the words of their description.
 */
#include "ui/StaleResults.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

}  // namespace

StaleResults::StaleResults(QObject* parent, const QList<QLineEdit*>& read,
                           const QList<QLineEdit*>& written)
    : QObject(parent) {
  for (QLineEdit* box : read) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { Changed(box, true); });
  }
  for (QLineEdit* box : written) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { Changed(box, false); });
  }
}

void StaleResults::Computed(const QList<QLineEdit*>& results, const QString& forWhat) {
  // Clears the old marks before the list is replaced. Call this after the results are written, or
  // their own textChanged signals would remove them from the new list.
  for (QLineEdit* box : results_) Mark(box, false);
  results_ = results;
  forWhat_ = forWhat;
}

// A result rewritten, by the user or by its twin, is no result of that calculation any more;
// any other change is one of the inputs the results came from.
void StaleResults::Changed(QLineEdit* box, bool read) {
  if (results_.removeAll(box) > 0) return Mark(box, false);
  if (!read) return;
  for (QLineEdit* result : results_) Mark(result, true);
}

void StaleResults::Mark(QLineEdit* box, bool stale) {
  // A further input change finds the box already marked and leaves its font and description alone.
  if (stale_.contains(box) == stale) return;
  QFont font = box->font();
  font.setStrikeOut(stale);
  box->setFont(font);
  box->setAccessibleDescription(
      stale ? QCoreApplication::translate("Form1", "out of date: computed for %1").arg(forWhat_)
            : QString());
  if (stale) {
    stale_.insert(box);
  } else {
    stale_.remove(box);
  }
}

QString ComputedFor(const QString& gas, Unknown unknown, const CalcTexts& in) {
  // The quantity solved for is left out, being the result and not an input.
  QStringList given{QCoreApplication::translate("Form1", "%1 at %2 °F").arg(gas, Q(in.farenheit))};
  if (unknown != Unknown::Pressure) {
    given << QCoreApplication::translate("Form1", "%1 psi").arg(Q(in.psi));
  }
  if (unknown != Unknown::Volume) {
    given << QCoreApplication::translate("Form1", "%1 liters").arg(Q(in.litre));
  }
  if (unknown != Unknown::Mass) {
    given << QCoreApplication::translate("Form1", "%1 grams").arg(Q(in.gram));
  }
  return given.join(QStringLiteral(", "));
}
