#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

#include "ui/AccessibleBoxes.h"
#include "ui/FormLayout.h"
#include "ui/GasBox.h"
#include "ui/MessageText.h"

namespace {

// A caption row of the layout names the controls beside it that it labels.
const form::Control* CaptionNamed(const QString& name) {
  for (const form::Control& c : form::Controls) {
    if (c.kind == form::Kind::Caption && name == QLatin1String(c.name)) return &c;
  }
  return nullptr;
}

QStringList Labelled(const form::Control& caption) {
  QStringList names;
  for (const char* name : caption.labels) {
    if (name != nullptr) names << QLatin1String(name);
  }
  return names;
}

QStringList CaptionsOf(const QString& control) {
  QStringList captions;
  for (const form::Control& c : form::Controls) {
    if (c.kind == form::Kind::Caption && Labelled(c).contains(control)) {
      captions << QLatin1String(c.name);
    }
  }
  return captions;
}

QAccessibleInterface* FormBoxes(const QString& /*className*/, QObject* object) {
  auto* box = qobject_cast<QLineEdit*>(object);
  if (box == nullptr) return nullptr;
  const QString name = ControlOf(box)->objectName();
  if (const form::Control* row = CaptionNamed(name)) {
    return new CaptionAccessible(box, Labelled(*row));
  }
  if (const QStringList captions = CaptionsOf(name); !captions.isEmpty()) {
    return new TextBoxAccessible(box, captions);
  }
  return nullptr;
}

bool IsOurs(QAccessibleInterface* iface) {
  return dynamic_cast<CaptionAccessible*>(iface) != nullptr ||
         dynamic_cast<TextBoxAccessible*>(iface) != nullptr;
}

// While the form was being built its boxes reported changes before they had their names, and
// any interface asked for then is Qt's own; dropping it lets the next question build ours.
void ReplaceEarlyInterfaces(QWidget* form) {
  for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
    const QString name = ControlOf(box)->objectName();
    if (CaptionNamed(name) == nullptr && CaptionsOf(name).isEmpty()) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    if (iface != nullptr && !IsOurs(iface)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
  }
}

// Qt 6.4 offers a list's entries as cells whose Toggle action, like the table's row selection,
// only selects the cell in the closed drop-down's view. Selecting an entry there chooses it, as a
// click on it in the open list does; the open list keeps its own keys and clicks.
void ChooseBySelecting(QComboBox& box) {
  QAbstractItemView* view = box.view();
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, &box,
                   [&box, view](const QItemSelection& selected) {
                     if (view->isVisible() || selected.indexes().isEmpty()) return;
                     const auto* gas = qobject_cast<const GasBox*>(&box);
                     if (gas != nullptr && gas->Opening()) return;
                     const int row = selected.indexes().first().row();
                     const QString entry = box.itemText(row);
                     if (row == box.currentIndex() && box.currentText() == entry) return;
                     box.setCurrentIndex(row);
                     // An editable box keeps its index while its text is typed over.
                     if (box.currentText() != entry) box.setEditText(entry);
                     // Choosing so is choosing, as a click in the open list is.
                     emit box.activated(row);
                   });
  // A single-choice view refuses to unselect its one selected cell, so a selection kept after
  // the choice has moved on would make that entry unchoosable.
  const auto forget = [view] {
    if (!view->isVisible()) view->clearSelection();
  };
  QObject::connect(&box, &QComboBox::currentIndexChanged, view, forget);
  QObject::connect(&box, &QComboBox::editTextChanged, view, forget);
}

QString Text(const char* source) {
  return QCoreApplication::translate("Form1", source);
}

}  // namespace

void ExposeToAssistiveTechnology(QWidget* form) {
  static const bool installed = [] {
    QAccessible::installFactory(FormBoxes);
    return true;
  }();
  Q_UNUSED(installed);
  ReplaceEarlyInterfaces(form);
  for (QComboBox* box : form->findChildren<QComboBox*>()) ChooseBySelecting(*box);
}

QString CalculateName(Unknown unknown) {
  switch (unknown) {
    case Unknown::Pressure:
      return Text(QT_TRANSLATE_NOOP("Form1", "Calculate pressure"));
    case Unknown::Volume:
      return Text(QT_TRANSLATE_NOOP("Form1", "Calculate volume"));
    case Unknown::Mass:
      break;
  }
  return Text(QT_TRANSLATE_NOOP("Form1", "Calculate mass"));
}

void SayReadout(const QLabel& temperature, QLabel& pressure, QWidget& slider,
                bool differsFromChart) {
  QString sentence;
  if (!pressure.text().isEmpty()) {
    sentence = differsFromChart
                   ? Text(QT_TRANSLATE_NOOP("Form1",
                                            "At %1 °F the pressure is %2 psi, for a gas, mass or "
                                            "volume other than the chart's"))
                   : Text(QT_TRANSLATE_NOOP("Form1", "At %1 °F the pressure is %2 psi"));
    sentence = sentence.arg(temperature.text(), pressure.text());
  }
  pressure.setAccessibleName(sentence);
  slider.setAccessibleDescription(sentence);
}

QString ChartDescription(const ChartPlan& plan, bool outOfDate) {
  QString description =
      Text(QT_TRANSLATE_NOOP("Form1",
                             "%1 From %2 °F to %3 °F the gauge pressure goes from %4 psi to %5 "
                             "psi."))
          .arg(MessageText(plan.title), QText(plan.tempLabels.front()),
               QText(plan.tempLabels.back()), QText(plan.endPressures[0]),
               QText(plan.endPressures[1]));
  for (const Message& note : plan.notes) description += QLatin1Char(' ') + MessageText(note) + '.';
  if (outOfDate) {
    description = Text(QT_TRANSLATE_NOOP("Form1",
                                         "Out of date: the gas, mass, volume or range have "
                                         "changed since it was drawn. %1"))
                      .arg(description);
  }
  return description;
}
