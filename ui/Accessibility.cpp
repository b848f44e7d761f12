#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>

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

const char* SliderName() {
  for (const form::Control& c : form::Controls) {
    if (c.role.part == form::Part::Slider) return c.name;
  }
  return "";
}

// The chart plan sets the slider's position to the temperature in °F plus 100.
constexpr int SliderOffset = 100;

const char* const AnnouncementName = "Announcement";

// Every plain line edit of the program, the file dialogs' too, answers with the text interface
// of the form's fields; a hidden text is Qt's to tell.
QAccessibleInterface* FormBoxes(const QString& /*className*/, QObject* object) {
  if (auto* box = qobject_cast<QLineEdit*>(object)) {
    if (const form::Control* row = CaptionNamed(ControlOf(box)->objectName())) {
      return new CaptionAccessible(box, Labelled(*row));
    }
    if (box->echoMode() != QLineEdit::Normal) return nullptr;
    return new TextBoxAccessible(box);
  }
  if (auto* box = qobject_cast<QComboBox*>(object)) return new ListBoxAccessible(box);
  auto* slider = qobject_cast<QAbstractSlider*>(object);
  if (slider != nullptr && slider->objectName() == QLatin1String(SliderName())) {
    return new SliderAccessible(slider, SliderOffset);
  }
  if (object->objectName() == QLatin1String(AnnouncementName) && object->isWidgetType()) {
    return new NotificationAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

QAccessible::UpdateHandler forwarded = nullptr;
QPointer<QObject> focusTold;  // the control whose focus was told last

// What a screen reader would mishear. The slider tells its moves by the readout sentence, which
// is announced; the bare value change that the scroll bar reports as well would be heard first,
// as a number. A line edit taking the focus moves its caret and selects its text before its
// focus is told: a reader takes the control as focused already then, and says nothing when the
// focus is told, which for an empty field is nothing at all. The focus says the text and what
// is selected of it.
bool Misheard(const QAccessibleEvent* event) {
  const QObject* object = event->object();
  if (object == nullptr) return false;
  switch (event->type()) {
    case QAccessible::Focus:
      focusTold = event->object();
      return false;
    case QAccessible::ValueChanged:
      return object->objectName() == QLatin1String(SliderName());
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
      return object != focusTold && object == QApplication::focusWidget();
    default:
      return false;
  }
}

void TellInOrder(QAccessibleEvent* event) {
  if (Misheard(event)) return;
  if (forwarded != nullptr) return forwarded(event);
  // Without a handler of its own, Qt hands the event to the platform's bridge.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(TellInOrder);
}

// While the form was being built its controls reported changes before they had their names, and
// any interface asked for then was built without them; dropping it lets the next question build
// the right one.
void ReplaceEarlyInterfaces(QWidget* form) {
  QList<QWidget*> controls;
  for (QLineEdit* box : form->findChildren<QLineEdit*>()) controls << box;
  for (QComboBox* box : form->findChildren<QComboBox*>()) controls << box;
  for (QAbstractSlider* slider : form->findChildren<QAbstractSlider*>()) controls << slider;
  for (QWidget* control : controls) {
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) {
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

// An arrow key on a closed list chooses the next entry with no other sign than the entry itself.
// An editable list's text part says its new text itself.
void SayArrowedEntries(QComboBox& box) {
  if (box.isEditable()) return;
  QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [&box](int row) {
    if (row < 0 || box.view()->isVisible() || !box.hasFocus()) return;
    Announce(&box, box.itemText(row));
  });
}

QString QuantityName(Unknown unknown) {
  switch (unknown) {
    case Unknown::Pressure:
      return Text(QT_TRANSLATE_NOOP("Form1", "Pressure %1 psi gauge, %2 pascals"));
    case Unknown::Volume:
      return Text(QT_TRANSLATE_NOOP("Form1", "Volume %1 liters, %2 cubic inches"));
    case Unknown::Mass:
      break;
  }
  return Text(QT_TRANSLATE_NOOP("Form1", "Mass %1 grams, %2 pounds"));
}

}  // namespace

void ExposeToAssistiveTechnology(QWidget* form) {
  static const bool installed = [] {
    QAccessible::installFactory(FormBoxes);
    forwarded = QAccessible::installUpdateHandler(TellInOrder);
    return true;
  }();
  Q_UNUSED(installed);
  ReplaceEarlyInterfaces(form);
  for (QComboBox* box : form->findChildren<QComboBox*>()) {
    ChooseBySelecting(*box);
    SayArrowedEntries(*box);
  }
}

// A notification in the status bar is the bar's news to a screen reader, which says it as it is
// rather than as "notification".
void Announce(QWidget* within, const QString& text) {
  QWidget* window = within->window();
  auto* line = window->findChild<QLabel*>(QLatin1String(AnnouncementName));
  if (line == nullptr) {
    auto* bar = window->findChild<QStatusBar*>();
    line = new QLabel(bar != nullptr ? static_cast<QWidget*>(bar) : window);
    line->setObjectName(QLatin1String(AnnouncementName));
    line->setTextFormat(Qt::PlainText);
    line->hide();
  }
  line->setText(text);
  QAccessibleEvent shown(line, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

QString ResultSaid(Unknown solved, const QString& first, const QString& second,
                   const QStringList& notes) {
  QString said = QuantityName(solved).arg(first, second);
  for (const QString& note : notes) said += QStringLiteral(". ") + note;
  return said;
}

QString ChartDrawnSaid(const ChartPlan& plan) {
  return Text(QT_TRANSLATE_NOOP("Form1", "Chart drawn: %1 to %2 °F, %3 to %4 psi"))
      .arg(QText(plan.tempLabels.front()), QText(plan.tempLabels.back()),
           QText(plan.endPressures[0]), QText(plan.endPressures[1]));
}

QString CalculateAvailableSaid(Unknown unknown) {
  return Text(QT_TRANSLATE_NOOP("Form1", "%1 available")).arg(CalculateName(unknown));
}

void NameStatusIcons(QWidget* bar) {
  const std::pair<const char*, const char*> icons[] = {
      {"StatusIcon", QT_TRANSLATE_NOOP("Form1", "Error")},
      {"NotesIcon", QT_TRANSLATE_NOOP("Form1", "Warning")},
  };
  for (const auto& [name, said] : icons) {
    if (auto* icon = bar->findChild<QWidget*>(QLatin1String(name)))
      icon->setAccessibleName(Text(said));
  }
  for (QWidget* icon : bar->findChildren<QWidget*>()) {
    if (icon->objectName().endsWith(QLatin1String("Icon")) && icon->accessibleName().isEmpty()) {
      icon->setAccessibleName(Text(QT_TRANSLATE_NOOP("Form1", "Information")));
    }
  }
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

QString SayReadout(const QLabel& temperature, QLabel& pressure, QWidget& slider,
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
  return sentence;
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
