#pragma once
// Leaving a field acts only when the user changed it: its text now differs from the text it had
// when it received the focus, or from the text the program last wrote into it, whichever came
// later. Passing through a field therefore never changes data.

#include <QHash>
#include <QObject>
#include <QString>

// Switching to another program, or opening a list or a menu (by mouse or by Alt), neither
// enters nor leaves the field that has the focus.
inline bool EntersOrLeaves(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

class StartingTexts {
 public:
  void Remember(const QObject* field, const QString& text) { texts_[field] = text; }
  bool Changed(const QObject* field, const QString& text) const {
    return texts_.value(field) != text;
  }

 private:
  QHash<const QObject*, QString> texts_;
};
