/*
 * Turns steps on named widgets into mouse and key events and ends the process when a checked one
 * does not land. Type leaves the keyboard focus in the box it filled, and Tab goes to whichever
 * widget holds it, so the order of calls matters. ShowActive has to run before them.
 */
#include "WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "PanelLogic.h"

void Abandon(const char* why) {
  std::fprintf(stderr, "window not as expected: %s\n", why);
  std::exit(EXIT_FAILURE);
}

void ShowActive(Form1& window) {
  window.showMaximized();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) Abandon("the window never became active");
  PaintPending();
}

void PaintPending() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void WindowDriver::Type(const char* name, const QString& text) {
  QWidget* control = &Find<QWidget>(name);
  QWidget* target = control;
  if (auto* box = qobject_cast<QComboBox*>(control)) target = box->lineEdit();
  QTest::mouseClick(target, Qt::LeftButton);
  QWidget* focus = QApplication::focusWidget();
  // An editable combo box may report itself as the focus instead of its line edit.
  if (focus != target && focus != control) Abandon(name);
  // Typing replaces this selection; an empty text sends no key and keeps the old one.
  QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(focus, text);
}

void WindowDriver::Click(const char* name) {
  QTest::mouseClick(&Find<QWidget>(name), Qt::LeftButton);
}

void WindowDriver::Tab() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void WindowDriver::EnterNitrogenPressureRow() {
  Type("Gaz", "Nitrogen");
  Type("Farenheit", "70");
  Type("Litre", "10");
  Type("Gram", "100");
  if (Find<QPushButton>("Calcul").isHidden() || window_.CalculTop() != PressureRowTop) {
    Abandon("Calcul is not on the pressure row");
  }
}

void WindowDriver::EnterRange(const char* stop) {
  Type("Start_F", "32");
  // Leaving Start_F fills the stop list, so this must precede the choice.
  Tab();
  ChooseStop(stop);
}

void WindowDriver::ChooseStop(const char* stop) {
  auto& list = Find<QComboBox>("Stop_F");
  const int at = list.findText(QLatin1String(stop));
  if (at < 0) Abandon("the stop temperature is not offered");
  list.setCurrentIndex(at);
}
