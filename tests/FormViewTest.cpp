// How the window shows its form: scroll bars that reach every control of a window smaller than
// the form, and text boxes that show a long number from its first digit with the whole number in
// the tooltip.

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "ui/FormLayout.h"
#include "ui/MainWindow.h"
#include "ui/Twips.h"

namespace {

const QString Long = "739734.228271212";

}  // namespace

class FormViewTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void smallWindowScrollsToEveryControl();
  void scrollBarsFollowTheWindowSizeInTheSameFrame();
  void tabScrollsTheFocusIntoView();
  void longTextShowsFromItsStartAfterAnyFocusChange_data();
  void longTextShowsFromItsStartAfterAnyFocusChange();
  void tooltipCarriesATextWiderThanItsBox();
  void tooltipFollowsTheRoomOfItsBox();

 private:
  QScrollArea* Scroll() const { return window->findChild<QScrollArea*>("FormScroll"); }
  QLineEdit* Edit(const QString& name) const { return window->findChild<QLineEdit*>(name); }
  bool InView(const QWidget* w) const;
  bool CornerReached(const QWidget* w, QPoint corner) const;
  // The position of the character at the left edge of the box's text, as it is painted.
  static int FirstShown(QLineEdit* box);
};

void FormViewTest::init() {
  OpenWindow();  // at the restored size, which is smaller than the form
}

void FormViewTest::cleanup() {
  CloseWindow();
}

bool FormViewTest::InView(const QWidget* w) const {
  const QWidget* viewport = Scroll()->viewport();
  const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size());
  return viewport->rect().contains(shown);
}

// Scrolls to one corner of the control and tells whether that corner is then on the screen.
bool FormViewTest::CornerReached(const QWidget* w, QPoint corner) const {
  const QWidget* area = Scroll()->widget();
  const QPoint at = w->mapTo(area, corner);
  Scroll()->ensureVisible(at.x(), at.y(), 1, 1);
  return Scroll()->viewport()->rect().contains(w->mapTo(Scroll()->viewport(), corner));
}

int FormViewTest::FirstShown(QLineEdit* box) {
  box->grab();  // a text box works out which part of its text it shows as it paints
  return box->cursorPositionAt(QPoint(box->contentsRect().left() + 4, box->height() / 2));
}

void FormViewTest::smallWindowScrollsToEveryControl() {
  QVERIFY(Scroll()->horizontalScrollBar()->isVisible());
  QVERIFY(Scroll()->verticalScrollBar()->isVisible());
  for (const form::Control& c : form::Controls) {
    if (c.parent != nullptr) continue;
    auto* w = window->findChild<QWidget*>(c.name);
    QVERIFY2(CornerReached(w, w->rect().topLeft()), c.name);
    QVERIFY2(CornerReached(w, w->rect().bottomRight()), c.name);
    const QRect designed(Px(c.at.left), Px(c.at.top), Px(c.at.width), Px(c.at.height));
    QCOMPARE(w->geometry(), designed);
  }
}

// A window grown to hold the whole form, as maximising does, paints its next frame without scroll
// bars, and one shrunk again with them: no frame shows the bars of the size before.
void FormViewTest::scrollBarsFollowTheWindowSizeInTheSameFrame() {
  const QSize restored = window->size();
  window->resize(restored + Scroll()->widget()->size());
  QVERIFY(!Scroll()->horizontalScrollBar()->isVisible());
  QVERIFY(!Scroll()->verticalScrollBar()->isVisible());
  window->resize(restored);
  QVERIFY(Scroll()->horizontalScrollBar()->isVisible());
  QVERIFY(Scroll()->verticalScrollBar()->isVisible());
}

void FormViewTest::tabScrollsTheFocusIntoView() {
  auto* exit = window->findChild<QWidget*>("Command2");
  QVERIFY(!InView(exit));
  Do(drive->Click("Start_F"));
  Do(drive->Tab());  // calcul_range
  Do(drive->Tab());
  QVERIFY(exit->hasFocus());
  QVERIFY(InView(exit));
}

void FormViewTest::longTextShowsFromItsStartAfterAnyFocusChange_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<bool>("tabIn");
  QTest::newRow("Litre, left") << "Litre" << false;
  QTest::newRow("Litre, entered by Tab") << "Litre" << true;
  QTest::newRow("Start_F, left") << "Start_F" << false;
}

// Typing leaves the view at the end of the text; leaving the box, or coming back to it with the
// Tab key, shows its first digits again.
void FormViewTest::longTextShowsFromItsStartAfterAnyFocusChange() {
  QFETCH(QString, field);
  QFETCH(bool, tabIn);
  QLineEdit* box = Edit(field);
  Do(drive->Type(field, Long));
  QVERIFY(FirstShown(box) > 0);
  Do(drive->Tab());
  QVERIFY(!box->hasFocus());
  QCOMPARE(FirstShown(box), 0);
  if (tabIn) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), Long);
    QCOMPARE(FirstShown(box), 0);
  }
  QCOMPARE(box->text(), Long);
}

void FormViewTest::tooltipCarriesATextWiderThanItsBox() {
  QLineEdit* box = Edit("Litre");
  const QString tip = box->toolTip();
  QVERIFY(!tip.isEmpty());
  Do(drive->Type("Litre", "10"));
  QCOMPARE(box->toolTip(), tip);
  Do(drive->Type("Litre", Long));
  QCOMPARE(box->toolTip(), Long + "\n" + tip);
  Do(drive->Type("Litre", "12"));
  QCOMPARE(box->toolTip(), tip);
}

// The room is measured once per size, not per keystroke: a box made narrower or wider again
// carries its text in its tooltip exactly while the text is wider than the box.
void FormViewTest::tooltipFollowsTheRoomOfItsBox() {
  QLineEdit* box = Edit("Litre");
  Do(drive->Type("Litre", "12345"));
  const QString tip = box->toolTip();
  QVERIFY(!tip.startsWith("12345"));
  const QSize designed = box->size();
  box->resize(designed.width() / 4, designed.height());
  QCOMPARE(box->toolTip(), "12345\n" + tip);
  box->resize(designed);
  QCOMPARE(box->toolTip(), tip);
}

QTEST_MAIN(FormViewTest)
#include "FormViewTest.moc"
