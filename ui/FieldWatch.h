#pragma once
// One watch per input tells the window what the user does there: the focus arriving and
// leaving, an edit (typing, pasting, undoing) with the text as it then stands, and Return.
// Switching to another program, or opening a list or a menu (by mouse or by Alt), neither
// enters nor leaves the field that has the focus. Whether leaving changes anything is the
// session's rule, not the watch's.

#include <QObject>
#include <QString>

#include "logic/Fields.h"

class QLineEdit;
class QWidget;

inline bool EntersOrLeaves(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

class FieldWatch : public QObject {
  Q_OBJECT

 public:
  // Watches the focus of `control` and the edits of `box`: the control itself, or the text
  // part of an editable list, which hands the focus to its list.
  FieldWatch(Field field, QWidget* control, QLineEdit* box);

  Field Watched() const { return field_; }

 signals:
  void Entered(Field field);
  void Left(Field field);
  void Edited(Field field, const QString& text);
  void ReturnPressed(Field field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Field field_;
};
