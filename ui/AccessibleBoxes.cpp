#include "ui/AccessibleBoxes.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

void Relate(Relations& into, const QWidget* from, const QStringList& names,
            QAccessible::Relation relation) {
  for (const QString& name : names) {
    if (QWidget* other = Beside(from, name)) {
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(other)) {
        into.append({iface, relation});
      }
    }
  }
}

QHash<const QLineEdit*, OutsideEdit>& OutsideEdits() {
  static QHash<const QLineEdit*, OutsideEdit> edits;
  return edits;
}

}  // namespace

void TakeOutsideEdits(QLineEdit* box, OutsideEdit edit) {
  OutsideEdits().insert(box, std::move(edit));
  QObject::connect(box, &QObject::destroyed, QCoreApplication::instance(),
                   [box] { OutsideEdits().remove(box); });
}

QWidget* ControlOf(QLineEdit* box) {
  auto* combo = qobject_cast<QComboBox*>(box->parentWidget());
  if (combo != nullptr && combo->lineEdit() == box) return combo;
  return box;
}

QWidget* Beside(const QWidget* control, const QString& name) {
  const QWidget* parent = control->parentWidget();
  if (parent == nullptr) return nullptr;
  auto* other = parent->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  if (auto* combo = qobject_cast<QComboBox*>(other); combo != nullptr && combo->isEditable()) {
    return combo->lineEdit();
  }
  return other;
}

CaptionAccessible::CaptionAccessible(QLineEdit* caption, QStringList labelled)
    : QAccessibleWidget(caption, QAccessible::StaticText), labelled_(std::move(labelled)) {}

QString CaptionAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    return static_cast<const QLineEdit*>(widget())->text();
  }
  return QAccessibleWidget::text(t);
}

// The box is disabled only so that it never takes the focus or input; a label that reported
// itself unavailable would be read as a control that cannot be used yet.
QAccessible::State CaptionAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.disabled = false;
  return s;
}

Relations CaptionAccessible::relations(QAccessible::Relation match) const {
  Relations all = QAccessibleWidget::relations(match);
  if (match & QAccessible::Labelled) Relate(all, widget(), labelled_, QAccessible::Labelled);
  return all;
}

TextBoxAccessible::TextBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
  addControllingSignal(QStringLiteral("textChanged(QString)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* TextBoxAccessible::Box() const {
  return static_cast<QLineEdit*>(widget());
}

// A read-only box refuses edits from outside as it refuses typing. The edit goes to whoever
// took the box's edits, with the text it makes; without one, into the box itself.
void TextBoxAccessible::EditFromOutside(const QString& text) {
  if (Box()->isReadOnly() || !Box()->isEnabled()) return;
  const auto taken = OutsideEdits().constFind(Box());
  if (taken == OutsideEdits().constEnd()) return Box()->setText(text);
  (*taken)(text, ControlOf(Box())->hasFocus());
}

// An empty field says so before what it holds, where a screen reader would say nothing of its
// text at all.
QString TextBoxAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Box()->text();
  const QString own = QAccessibleWidget::text(t);
  if (t != QAccessible::Description || !Box()->text().isEmpty()) return own;
  const QString empty = QCoreApplication::translate("Form1", "empty");
  return own.isEmpty() ? empty : empty + QLatin1Char('\n') + own;
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
  EditFromOutside(text);
}

QAccessible::State TextBoxAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = Box()->isReadOnly();
  s.editable = !s.readOnly;
  s.selectableText = true;
  return s;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (t == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
  *startOffset = Box()->selectionStart();
  *endOffset = *startOffset + static_cast<int>(Box()->selectedText().size());
}

int TextBoxAccessible::selectionCount() const {
  return Box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const {
  return Box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
  Box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset) return {};
  return Box()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const {
  return static_cast<int>(Box()->text().size());
}

// Measured from the caret, the one place of the text a line edit reports.
QRect TextBoxAccessible::characterRect(int offset) const {
  const QString all = Box()->text();
  if (offset < 0 || offset >= all.size()) return {};
  const QFontMetrics metrics(Box()->font());
  const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                metrics.horizontalAdvance(all.left(Box()->cursorPosition()));
  const QRect local(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
  return local.translated(Box()->mapToGlobal(QPoint(0, 0)));
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
  return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
  Box()->setCursorPosition(endIndex);
  Box()->setCursorPosition(startIndex);
}

// A line edit has one format for all of its text: one run from its start to its end. An empty
// run at each offset would have a reader join the runs from the first start to the last end,
// which is one short of the text's end, and drop the last character.
QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int count = characterCount();
  if (offset < 0 || offset >= count) {
    *startOffset = *endOffset = offset;
  } else {
    *startOffset = 0;
    *endOffset = count;
  }
  return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
  EditFromOutside(Box()->text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
  EditFromOutside(Box()->text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  EditFromOutside(Box()->text().replace(startOffset, endOffset - startOffset, text));
}

ListBoxAccessible::ListBoxAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* ListBoxAccessible::Box() const {
  return static_cast<QComboBox*>(widget());
}

QString ListBoxAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Box()->currentText();
  return QAccessibleWidget::text(t);
}

QAccessible::State ListBoxAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.expandable = true;
  s.expanded = Box()->view()->isVisible();
  s.editable = Box()->isEditable();
  return s;
}

int ListBoxAccessible::childCount() const {
  return Box()->isEditable() ? 2 : 1;
}

QAccessibleInterface* ListBoxAccessible::child(int index) const {
  if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
  if (index == 1 && Box()->isEditable()) {
    return QAccessible::queryAccessibleInterface(Box()->lineEdit());
  }
  return nullptr;
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  if (child->object() == Box()->view()) return 0;
  if (Box()->isEditable() && child->object() == Box()->lineEdit()) return 1;
  return -1;
}

QStringList ListBoxAccessible::actionNames() const {
  return QStringList{QAccessibleActionInterface::showMenuAction(),
                     QAccessibleActionInterface::pressAction()} +
         QAccessibleWidget::actionNames();
}

void* ListBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface && !Box()->isEditable()) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(t);
}

void ListBoxAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
}

QString ListBoxAccessible::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset) return {};
  return Box()->currentText().mid(startOffset, endOffset - startOffset);
}

int ListBoxAccessible::characterCount() const {
  return static_cast<int>(Box()->currentText().size());
}

QRect ListBoxAccessible::characterRect(int /*offset*/) const {
  return rect();
}

int ListBoxAccessible::offsetAtPoint(const QPoint& /*point*/) const {
  return 0;
}

// One format for the whole entry, as for a field.
QString ListBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int count = characterCount();
  *startOffset = offset < 0 || offset >= count ? offset : 0;
  *endOffset = offset < 0 || offset >= count ? offset : count;
  return {};
}

void ListBoxAccessible::doAction(const QString& actionName) {
  if (actionName != QAccessibleActionInterface::showMenuAction() &&
      actionName != QAccessibleActionInterface::pressAction()) {
    return QAccessibleWidget::doAction(actionName);
  }
  if (Box()->view()->isVisible()) return Box()->hidePopup();
  Box()->showPopup();
}

SliderAccessible::SliderAccessible(QAbstractSlider* slider, int offset)
    : QAccessibleWidget(slider, QAccessible::Slider), offset_(offset) {}

QAbstractSlider* SliderAccessible::Slider() const {
  return static_cast<QAbstractSlider*>(widget());
}

QString SliderAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return widget()->accessibleDescription();
  return QAccessibleWidget::text(t);
}

void* SliderAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QVariant SliderAccessible::currentValue() const {
  return Slider()->value() - offset_;
}

void SliderAccessible::setCurrentValue(const QVariant& value) {
  Slider()->setValue(value.toInt() + offset_);
}

QVariant SliderAccessible::maximumValue() const {
  return Slider()->maximum() - offset_;
}

QVariant SliderAccessible::minimumValue() const {
  return Slider()->minimum() - offset_;
}

QVariant SliderAccessible::minimumStepSize() const {
  return Slider()->singleStep();
}

NotificationAccessible::NotificationAccessible(QWidget* label)
    : QAccessibleWidget(label, QAccessible::Notification) {}

QString NotificationAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
  return QAccessibleWidget::text(t);
}
