#include "driver/WindowDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <cstdlib>

#include "core/NumberText.h"
#include "ui/ChartBox.h"
#include "ui/FieldStates.h"
#include "ui/FormLayout.h"
#include "ui/MainWindow.h"
#include "ui/Twips.h"

namespace {

Reading Value(const QString& value) {
  return {value, {}};
}
Reading Error(const QString& error) {
  return {{}, error};
}
Reading YesNo(bool yes) {
  return Value(yes ? "yes" : "no");
}

QString NotUsable(const QWidget& w, const QString& name) {
  if (!w.isVisible()) return name + " is not shown";
  if (!w.isEnabled()) return name + " is disabled";
  return {};
}

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// QScrollBar keeps initStyleOption protected; a derived class may name it for us.
struct ScrollBarOption : QScrollBar {
  static QStyleOptionSlider Of(const QScrollBar& bar) {
    QStyleOptionSlider option;
    (bar.*&ScrollBarOption::initStyleOption)(&option);
    return option;
  }
};

QPoint HandleCentre(const QScrollBar& bar) {
  const QStyleOptionSlider option = ScrollBarOption::Of(bar);
  return bar.style()
      ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)
      .center();
}

Reading TextOfControl(const QWidget* w, const QString& name) {
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return Value(edit->text());
  if (auto* combo = qobject_cast<const QComboBox*>(w)) return Value(combo->currentText());
  if (auto* label = qobject_cast<const QLabel*>(w)) return Value(label->text());
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return Value(button->text());
  if (auto* slider = qobject_cast<const QAbstractSlider*>(w))
    return Value(QString::number(slider->value()));
  return Error(name + " has no text");
}

Reading ListOf(const QWidget* w, const QString& name) {
  auto* combo = qobject_cast<const QComboBox*>(w);
  if (!combo) return Error(name + " has no list");
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return Value(entries.join(u'|'));
}

Reading RangeEnd(const QWidget* w, const QString& name, bool maximum) {
  auto* slider = qobject_cast<const QAbstractSlider*>(w);
  if (!slider) return Error(name + " has no range");
  return Value(QString::number(maximum ? slider->maximum() : slider->minimum()));
}

// QTest has keys for printable ASCII only and asserts on any other character. Those are sent
// as a key the keyboard does not name, carrying the character as its text, which is how an
// input method or a foreign layout delivers them and how a field inserts them as typed; a
// character beyond 16 bits travels as its surrogate pair in one event.
void TypeKeys(QWidget* field, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7f)
      QTest::keyClick(field, static_cast<char>(c));
    else
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                          Qt::NoModifier);
  }
}

QString Twips(float x) {
  return QString::fromStdString(TextOf(static_cast<double>(x)));
}

}  // namespace

WindowDriver::WindowDriver() : form_(new MainWindow), owned_(true) {
  form_->showMaximized();
  if (!Activate()) startError_ = "the window did not become active";
}

WindowDriver::WindowDriver(MainWindow& window) : form_(&window) {
  if (!Activate()) startError_ = "the window did not become active";
}

// Focus events reach the controls only while their window is the active one.
bool WindowDriver::Activate() {
  if (form_->isActiveWindow()) return true;
  form_->activateWindow();
  return QTest::qWaitFor([this] { return form_->isActiveWindow(); });
}

WindowDriver::~WindowDriver() {
  if (owned_) delete form_.data();
}

QString WindowDriver::Type(const QString& name, const QString& text) {
  QString error;
  QWidget* field = Find<QWidget>(name, error);
  if (!field) return error;
  auto* combo = qobject_cast<QComboBox*>(field);
  QWidget* target = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
  if (!target) return name + " is not a text field";
  if (QString why = NotUsable(*field, name); !why.isEmpty()) return why;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
  if (!field->hasFocus()) return name + " did not take the focus";
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    TypeKeys(field, text);
  Settle();
  return {};
}

QString WindowDriver::Tab() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "no control has the focus";
  QTest::keyClick(focus, Qt::Key_Tab);
  Settle();
  return {};
}

QString WindowDriver::Click(const QString& name) {
  QString error;
  auto* control = Find<QWidget>(name, error);
  if (!control) return error;
  if (QString why = NotUsable(*control, name); !why.isEmpty()) return why;
  auto* combo = qobject_cast<QComboBox*>(control);
  QWidget* target = combo && combo->isEditable() ? combo->lineEdit() : control;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
  Settle();
  return {};
}

// A click on the box (its text part when it is editable) takes the focus and, for a plain
// list, opens it; F4 opens it otherwise. The list is read only then, since leaving the field
// before may refill it. The entry is picked with the keyboard, which raises activated as a
// mouse pick does.
QString WindowDriver::Choose(const QString& name, const QString& entry) {
  QString error;
  auto* combo = Find<QComboBox>(name, error);
  if (!combo) return error;
  if (QString why = NotUsable(*combo, name); !why.isEmpty()) return why;
  QWidget* target = combo->isEditable() ? static_cast<QWidget*>(combo->lineEdit()) : combo;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
  QAbstractItemView* view = combo->view();
  if (!view->isVisible()) QTest::keyClick(combo, Qt::Key_F4);
  if (combo->count() == 0)
    return '"' + entry + "\" is not in the list of " + name + " (it is empty)";
  if (!view->isVisible()) return "the list of " + name + " did not open";
  int row = 0;
  while (row < combo->count() && combo->itemText(row) != entry) ++row;
  const bool listed = row < combo->count();
  if (listed) {
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(view, Qt::Key_Down);
  }
  QTest::keyClick(view, listed ? Qt::Key_Return : Qt::Key_Escape);
  Settle();
  // The offscreen platform leaves the closed list active; a desktop gives the window back.
  if (!Activate()) return "the window did not become active again";
  if (!listed) return '"' + entry + "\" is not in the list of " + name;
  if (view->isVisible()) return "the list of " + name + " did not close";
  if (combo->currentIndex() != row) return "could not pick \"" + entry + '"';
  if (!combo->hasFocus()) return name + " did not keep the focus";
  return {};
}

// The key that moves a horizontal bar's value towards the target by a page or by one step. A
// scroll bar inverts its controls by default: PageDown and Left then raise the value.
Qt::Key KeyTowards(const QScrollBar& bar, int gap) {
  const bool up = (gap > 0) != bar.invertedControls();
  if (std::abs(gap) >= bar.pageStep()) return up ? Qt::Key_PageUp : Qt::Key_PageDown;
  return up != bar.isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
}

// A click on the handle takes the focus without moving the value; page and arrow keys then
// move it, each press raising valueChanged as from the user.
QString WindowDriver::Slide(const QString& name, int value) {
  QString error;
  auto* bar = Find<QScrollBar>(name, error);
  if (!bar) return error;
  if (QString why = NotUsable(*bar, name); !why.isEmpty()) return why;
  if (value < bar->minimum() || value > bar->maximum())
    return QString("%1 lies outside %2..%3").arg(value).arg(bar->minimum()).arg(bar->maximum());
  const int before = bar->value();
  QTest::mouseClick(bar, Qt::LeftButton, {}, HandleCentre(*bar));
  if (!bar->hasFocus()) return name + " did not take the focus";
  if (bar->value() != before) return "the click on the handle moved " + name;
  while (bar->value() != value) {
    const int gap = value - bar->value();
    QTest::keyClick(bar, KeyTowards(*bar, gap));
    if (std::abs(value - bar->value()) >= std::abs(gap))
      return QString("the keys do not move %1 towards %2 (it stays at %3)")
          .arg(name)
          .arg(value)
          .arg(bar->value());
  }
  Settle();
  return {};
}

Reading WindowDriver::Read(const QString& name) const {
  if (name == "Form1.shown") return YesNo(form_ && form_->isVisible());
  static const QStringList parts{"shown", "top", "list", "min", "max", "mark", "stale", "tip"};
  const qsizetype dot = name.lastIndexOf(u'.');
  const bool hasPart = dot > 0 && parts.contains(name.mid(dot + 1));
  const QString base = hasPart ? name.left(dot) : name;
  const QString part = hasPart ? name.mid(dot + 1) : QString();
  if (base.startsWith("Line4(")) return ReadLine4(base, part);

  QString error;
  const QWidget* w = Find<QWidget>(base, error);
  if (!w) return Error(error);
  if (part == "shown") return YesNo(w->isVisible());
  if (part == "top") {
    // Tops are the form's own, whichever part of it the scroll area shows.
    const QWidget* area = form_->findChild<QWidget*>(QStringLiteral("Area"));
    const int y = w->mapTo(form_, QPoint()).y() - area->mapTo(form_, QPoint()).y();
    return Value(QString::number(y * TwipsPerPixel));
  }
  if (part == "list") return ListOf(w, base);
  if (part == "tip") return Value(w->toolTip());
  if (part == "mark" || part == "stale") return FieldState(base, part == "mark");
  if (part == "min" || part == "max") return RangeEnd(w, base, part == "max");
  return TextOfControl(w, base);
}

bool ScenarioApplication::notify(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::FocusOut || !receiver->isWidgetType())
    return QApplication::notify(receiver, event);
  // Switching windows and opening a list do not leave the control.
  const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
  const bool leaving = why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason;
  const QPointer<QWidget> left = static_cast<QWidget*>(receiver);
  ++focusOutDepth_;
  const bool handled = QApplication::notify(receiver, event);
  if (--focusOutDepth_ == 0 && leaving && AfterLeaving) AfterLeaving(left.data());
  return handled;
}

QString WindowDriver::FocusName() const {
  for (const QWidget* w = QApplication::focusWidget(); w && w != form_; w = w->parentWidget()) {
    if (!w->objectName().isEmpty()) return w->objectName();
  }
  return {};
}

// A field's warning mark (its messages, empty without one) or whether it is out of date.
Reading WindowDriver::FieldState(const QString& name, bool mark) const {
  for (const form::Control& c : form::Controls) {
    if (name != QLatin1String(c.name) || c.role.part != form::Part::Field) continue;
    const FieldStates& states = form_->States();
    // One message a line in the tooltip; on one line here, as the notes line joins them.
    if (mark) return Value(states.MarkText(c.role.field).replace(u'\n', QStringLiteral("; ")));
    return YesNo(states.IsStale(c.role.field));
  }
  return Error(name + " is no field");
}

Reading WindowDriver::ReadLine4(const QString& index, const QString& part) const {
  static const QRegularExpression form(R"(^Line4\((\d+)\)$)");
  const QRegularExpressionMatch match = form.match(index);
  const int s = match.hasMatch() ? match.captured(1).toInt() : -1;
  if (s < 0 || s >= DashShapeCount) return Error("no line shape named " + index);
  QString error;
  const ChartBox* chart = Find<ChartBox>("Picture1", error);
  if (!chart) return Error(error);
  const LineShape& line = chart->Dash(s);
  if (part == "shown") return YesNo(line.Visible);
  if (!part.isEmpty()) return Error(index + " has no " + part);
  return Value(
      QStringList{Twips(line.X1), Twips(line.Y1), Twips(line.X2), Twips(line.Y2)}.join(u' '));
}
