#pragma once
// What the session says of each field, shown on the field itself: a warning mark when a note or
// a failure concerns it, with the messages as the mark's tooltip, and the value struck out when
// it is out of date. Both go into the field's accessible description, so a screen reader hears
// them with the field. A wide field carries its mark inside, at its end; a narrow one, which has
// no room for it, just below its corner.

#include <QString>
#include <vector>

#include "logic/Fields.h"
#include "logic/Session.h"
#include "ui/ControlFactory.h"

class QAction;
class QLabel;
class QWidget;

class FieldStates {
 public:
  explicit FieldStates(const FormHandles& form);

  void ShowMarks(const std::vector<Mark>& marks);
  void ShowStale(const std::vector<StaleField>& stale);

  // For the tests and the screenshots: the mark's messages, empty without a mark.
  QString MarkText(Field f) const { return marks_[f]; }
  bool IsStale(Field f) const { return !stale_[f].isEmpty(); }

 private:
  void Describe(Field f);
  void ShowMark(Field f, const QString& text);

  PerField<QWidget*> controls_;
  PerField<QLineEdit*> boxes_;
  PerField<QAction*> inside_;
  PerField<QLabel*> beside_;
  PerField<QString> marks_;
  PerField<QString> stale_;
};
