#pragma once
// The Edit menu's Undo, Redo, Cut, Copy, Paste and Select All, with the platform's keys, acting
// on the text field of the window that has the focus (a line edit, or the text of an editable
// list). Each entry is enabled only where it applies, following the focus, the selection and
// the text. A field takes its own keys before the window's shortcuts see them, so the entries
// are how the mouse and the menu's letters reach the same.

#include <QObject>
#include <QPointer>

class QAction;
class QEvent;
class QLineEdit;
class QMenu;
class QWidget;

class FieldEditing : public QObject {
  Q_OBJECT

 public:
  // Adds the entries to `menu`, for the fields of `window`.
  FieldEditing(QWidget& window, QMenu& menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* Add(QMenu& menu, const char* name, const char* text, int keys,
               void (*edit)(QLineEdit& field));
  void FocusChanged(QWidget* now);
  void Update();
  void MenuShown();

  QWidget& window_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* selectAll_ = nullptr;
  QPointer<QLineEdit> field_;            // the text field the entries act on
  QPointer<QWidget> focused_;            // the control that holds it: the field or its list
  int keptStart_ = -1, keptLength_ = 0;  // its selection as the menu bar took the keys
};
