#pragma once
// The accessible faces of the form's text boxes. A caption box is a disabled text box only to
// look like one; to assistive technology it is the label of the controls its row or unit names.
// A field keeps everything Qt's own line edit interface offers and adds the captions that label
// it. An edit made from outside goes to the window as the text it makes, with whether the field
// has the focus: without it, the edit counts as typing the text and leaving the field.

#include <QAccessibleWidget>
#include <QStringList>
#include <functional>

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
  // `captions` names the caption boxes beside the field that label it.
  TextBoxAccessible(QLineEdit* box, QStringList captions);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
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

  QStringList captions_;
};

// The control a text box stands for: the combo box whose text part it is, or the box itself.
QWidget* ControlOf(QLineEdit* box);

// The control named `name` beside `control` (in the same frame or on the same form); for an
// editable combo box its text part, which has the text and the focus.
QWidget* Beside(const QWidget* control, const QString& name);
