#pragma once
// The accessible faces of the form's text boxes. A caption box is a disabled text box only to
// look like one; to assistive technology it is the label of the controls its row or unit names.
// A field keeps everything Qt's own line edit interface offers; an empty one says so. An edit made
// from outside goes to the window as the text it makes, with whether the field has the focus:
// without it, the edit counts as typing the text and leaving the field.

#include <QAccessibleWidget>
#include <QStringList>
#include <functional>

class QAbstractSlider;
class QComboBox;
class QLineEdit;

// Receives an edit made from outside: the box's new text, and whether its control has the focus.
using OutsideEdit = std::function<void(const QString& text, bool focused)>;

// The edits made from outside to `box` go to `edit` instead of into the box.
void TakeOutsideEdits(QLineEdit* box, OutsideEdit edit);

class CaptionAccessible : public QAccessibleWidget {
 public:
  // `labelled` names the controls beside the caption that it labels.
  CaptionAccessible(QLineEdit* caption, QStringList labelled);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

 private:
  QStringList labelled_;
};

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  // The captions beside a field label it, but the field leaves them out of its own relations:
  // a screen reader would read the first of them, the row's caption alone ("Pressure :"), in
  // place of the field's name, which says the quantity and its unit.
  explicit TextBoxAccessible(QLineEdit* box);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  // Its warning mark is no child of its own: the field carries the mark's message and state.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* Box() const;
  void EditFromOutside(const QString& text);
};

// A drop-down list is called by what it chooses, not by the entry it holds: that entry is its
// value, and for a list that only allows a choice its text too, which is where a screen reader
// reads a list's value. Its children are Qt's: the list of entries and, for an editable list,
// its text part, which has the text.
class ListBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ListBoxAccessible(QComboBox* box);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTextInterface: the entry chosen, read-only.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QComboBox* Box() const;
};

// The chart's slider as the temperature it reads, in °F, rather than the scroll bar's position;
// its value text is the readout sentence, which it holds as its description too.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // The scroll bar's position is the temperature plus `offset`.
  SliderAccessible(QAbstractSlider* slider, int offset);

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  QAbstractSlider* Slider() const;
  int offset_;
};

// A label that a screen reader presents as a notification whose name is the label's text.
class NotificationAccessible : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(QWidget* label);
  QString text(QAccessible::Text t) const override;
};

// The control a text box stands for: the combo box whose text part it is, or the box itself.
QWidget* ControlOf(QLineEdit* box);

// The control named `name` beside `control` (in the same frame or on the same form); for an
// editable combo box its text part, which has the text and the focus.
QWidget* Beside(const QWidget* control, const QString& name);
