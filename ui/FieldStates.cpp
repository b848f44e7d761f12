#include "ui/FieldStates.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "ui/MessageText.h"

namespace {

// A field narrower than this keeps its whole width for its text.
constexpr int LeastWidthForAnInsideMark = 70;
constexpr int BesideMarkSide = 10;

QString Joined(const std::vector<Message>& messages) {
  QStringList lines;
  for (const Message& m : messages) lines << MessageText(m);
  return lines.join(QLatin1Char('\n'));
}

QIcon WarningIcon(const QWidget* w) {
  return w->style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

}  // namespace

FieldStates::FieldStates(const FormHandles& form) : controls_(form.controls), boxes_(form.fields) {}

void FieldStates::ShowMarks(const std::vector<Mark>& marks) {
  PerField<QString> texts;
  for (const Mark& m : marks) texts[m.field] = Joined(m.messages);
  for (Field f : AllFields()) {
    if (texts[f] == marks_[f]) continue;
    marks_[f] = texts[f];
    ShowMark(f, texts[f]);
    Describe(f);
  }
}

void FieldStates::ShowStale(const std::vector<StaleField>& stale) {
  PerField<QString> texts;
  for (const StaleField& s : stale) texts[s.field] = MessageText(s.why);
  for (Field f : AllFields()) {
    if (texts[f] == stale_[f]) continue;
    stale_[f] = texts[f];
    if (QLineEdit* box = boxes_[f]) {
      QFont font = box->font();
      font.setStrikeOut(!texts[f].isEmpty());
      box->setFont(font);
    }
    Describe(f);
  }
}

// Made the first time a field is marked: most fields never are.
void FieldStates::ShowMark(Field f, const QString& text) {
  QWidget* control = controls_[f];
  if (control == nullptr) return;
  QLineEdit* box = boxes_[f];
  const bool inside = box != nullptr && control->width() >= LeastWidthForAnInsideMark;
  if (inside) {
    if (inside_[f] == nullptr) {
      inside_[f] = box->addAction(WarningIcon(box), QLineEdit::TrailingPosition);
      inside_[f]->setObjectName(control->objectName() + QStringLiteral("Mark"));
    }
    inside_[f]->setToolTip(text);
    inside_[f]->setVisible(!text.isEmpty());
    return;
  }
  if (beside_[f] == nullptr) {
    auto* mark = new QLabel(control->parentWidget());
    mark->setObjectName(control->objectName() + QStringLiteral("Mark"));
    mark->setPixmap(WarningIcon(control).pixmap(BesideMarkSide, BesideMarkSide));
    const QRect at = control->geometry();
    mark->setGeometry(at.right() - BesideMarkSide + 1, at.bottom() + 1, BesideMarkSide,
                      BesideMarkSide);
    beside_[f] = mark;
  }
  beside_[f]->setToolTip(text);
  beside_[f]->setAccessibleName(
      text.isEmpty() ? QString() : QCoreApplication::translate("Form1", "Warning: %1").arg(text));
  beside_[f]->setVisible(!text.isEmpty());
}

void FieldStates::Describe(Field f) {
  QWidget* control = controls_[f];
  if (control == nullptr) return;
  QStringList parts;
  if (!stale_[f].isEmpty()) parts << stale_[f];
  if (!marks_[f].isEmpty()) parts << marks_[f];
  const QString description = parts.join(QLatin1Char('\n'));
  control->setAccessibleDescription(description);
  if (boxes_[f] != nullptr && boxes_[f] != control)
    boxes_[f]->setAccessibleDescription(description);
}
