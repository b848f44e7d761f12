#include "ui/FieldWatch.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

FieldWatch::FieldWatch(Field field, QWidget* control, QLineEdit* box)
    : QObject(control), field_(field) {
  control->installEventFilter(this);
  if (box == nullptr) return;
  connect(box, &QLineEdit::textEdited, this,
          [this](const QString& text) { emit Edited(field_, text); });
  connect(box, &QLineEdit::returnPressed, this, [this] { emit ReturnPressed(field_); });
}

bool FieldWatch::eventFilter(QObject* /*watched*/, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
  if (!EntersOrLeaves(static_cast<QFocusEvent*>(event)->reason())) return false;
  if (type == QEvent::FocusIn) {
    emit Entered(field_);
  } else {
    emit Left(field_);
  }
  return false;
}
