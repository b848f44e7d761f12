// The window on real widgets: layout, focus, the toolkit's traps and the wiring of each event.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/NumberText.h"
#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "logic/Message.h"
#include "model/Solvers.h"
#include "ui/ChartBox.h"
#include "ui/FormLayout.h"
#include "ui/MainWindow.h"
#include "ui/Twips.h"

// Counts how often a widget is hidden and shown.
class ShowHideCounter : public QObject {
 public:
  explicit ShowHideCounter(QWidget* w) { w->installEventFilter(this); }
  int hides = 0;
  int shows = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    hides += event->type() == QEvent::Hide ? 1 : 0;
    shows += event->type() == QEvent::Show ? 1 : 0;
    return false;
  }
};

class MainWindowTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensWithItsInitialState();
  void layout_data();
  void layout();
  void colours_data();
  void colours();
  void fonts();
  void tabOrder_data();
  void tabOrder();
  void captionBoxesAndLabelsNeverTakeTheFocus();
  void newtonIsReadOnlyButFocusable();

  void replacingEntriesRaisesNoSignal_data();
  void replacingEntriesRaisesNoSignal();
  void gasBoxDoesNotCompleteInline();
  void enterInsertsNoGasEntry();
  void openingTheListKeepsTheGasTyped_data();
  void openingTheListKeepsTheGasTyped();
  void lostFocusIgnoresSwitchingWindowsAndMenus_data();
  void lostFocusIgnoresSwitchingWindowsAndMenus();
  void editingLbThenClickingCalculStillCalculates();
  void clickOnCalculHiddenByLeavingTheFieldSolvesNothing();
  void hiddenFocusedCalculPassesTheFocusToTheResult();
  void clickingTheSliderFocusesItAndLeavesTheField();

  void failedCalculationChangesNoFieldAndKeepsItsMessage();
  void conversionOutOfRangeWritesNoTwin();
  void leavingStartFFillsTheStopList();
  void chartSetsTheSliderAndAlwaysReadsTheNewStart();
  void failedChartLeavesChartAndSliderAlone();
  void readoutFailureEmptiesThePressure();
  void axisEndLabelsShowTheNumbersFirstDigits();
  void longMessagesShowWhole_data();
  void longMessagesShowWhole();
  void exitClosesTheWindow();

 private:
  template <typename T>
  T* Find(const QString& name) const {
    T* w = window->findChild<T*>(name);
    if (w == nullptr) qFatal("no control %s", qPrintable(name));
    return w;
  }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(QLatin1String(name)); }
  QString Text(const char* name) const { return Edit(name)->text(); }
  QString StatusText() const { return Find<QLabel>("Status")->text(); }
  QPushButton* Calcul() const { return Find<QPushButton>("Calcul"); }

  // As a person does it: click into the box, select its text, type the new one.
  void Type(const char* name, const QString& text);
  void Tab();
  void Click(const char* name);
  void EnterNitrogenPressureRow();
};

void MainWindowTest::init() {
  OpenWindow();
}

void MainWindowTest::cleanup() {
  CloseWindow();
}

void MainWindowTest::Type(const char* name, const QString& text) {
  const QString error = drive->Type(QLatin1String(name), text);
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

void MainWindowTest::Tab() {
  const QString error = drive->Tab();
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

void MainWindowTest::Click(const char* name) {
  const QString error = drive->Click(QLatin1String(name));
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

void MainWindowTest::EnterNitrogenPressureRow() {
  Type("Gaz", "Nitrogen");
  Type("Farenheit", "70");
  Type("Litre", "10");
  Type("Gram", "100");
  QVERIFY(!Calcul()->isHidden());
  QCOMPARE(window->CalculateButtonTop(), form::PressureRowTop);
}

void MainWindowTest::opensWithItsInitialState() {
  QCOMPARE(window->windowTitle(),
           QString(">>>GAS EQUATION OF STATE CODE<<<") + QString(17, ' ') + "Ver. Beta test");
  QVERIFY(window->windowIcon().availableSizes().contains(QSize(32, 32)));
  QCOMPARE(window->size(), QSize(Px(7620), Px(6390)));
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Gaz"));
  QVERIFY(Calcul()->isHidden());
  QCOMPARE(window->CalculateButtonTop(), form::MassRowTop);
  for (const char* zero : {"Pasc", "Psi", "Litre", "Po_cu", "Gram", "Lb"})
    QCOMPARE(Text(zero), "0");
  for (const char* empty : {"Celsius", "Farenheit", "Start_F", "Newton"})
    QVERIFY(Text(empty).isEmpty());
  QVERIFY(Find<QLabel>("Label11")->text().isEmpty());
  QVERIFY(Find<QLabel>("Label12")->text().isEmpty());
  QVERIFY(StatusText().isEmpty());
  QCOMPARE(Find<QComboBox>("Stop_F")->count(), 0);
  QCOMPARE(window->Session().State().GasIndex, 0.0f);
  QCOMPARE(window->Session().State().Patm, 14.6959);
}

void MainWindowTest::layout_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("twips");
  const auto row = [](const char* name, const char* parent, QRect twips) {
    QTest::newRow(name) << QString(parent) << twips;
  };
  row("Gaz", "Area", {900, 75, 1890, 315});
  row("Text1(8)", "Area", {450, 75, 465, 315});
  row("Celsius", "Area", {4050, 75, 765, 315});
  row("Text1(0)", "Area", {6000, 75, 315, 315});
  row("Pasc", "Area", {1350, 600, 1140, 315});
  row("Po_cu", "Area", {3225, 1125, 1140, 315});
  row("Text1(11)", "Area", {4350, 1650, 690, 315});
  row("Calcul", "Area", {5100, 1650, 1215, 315});
  row("Text1(19)", "Area", {6375, 2025, 2415, 315});
  row("Newton", "Area", {8850, 2025, 2040, 315});
  row("Frame1", "Area", {75, 2250, 11790, 690});
  row("Start_F", "Frame1", {1500, 225, 765, 315});
  row("Text1(17)", "Frame1", {2625, 225, 1440, 315});
  row("Stop_F", "Frame1", {4050, 225, 1065, 315});
  row("calcul_range", "Area", {5475, 2475, 1515, 315});
  row("Label10(0)", "Area", {75, 3000, 1665, 240});
  row("Label12", "Area", {3675, 3000, 1065, 240});
  row("HScroll1", "Area", {75, 3225, 4965, 240});
  row("Picture1", "Area", {75, 3450, 7965, 5115});
  row("Label1(23)", "Area", {6375, 0, 5475, 1980});
  row("Label1(25)", "Area", {8100, 6900, 3750, 1275});
  row("Command2", "Area", {10800, 8250, 1065, 315});
  row("Frame4", "Area", {8100, 3000, 3765, 2940});
  row("Label2(4)", "Frame4", {150, 2175, 3465, 690});
}

void MainWindowTest::layout() {
  QFETCH(QString, parent);
  QFETCH(QRect, twips);
  const QWidget* w = Find<QWidget>(QTest::currentDataTag());
  QCOMPARE(w->parentWidget()->objectName(), parent);
  QCOMPARE(w->geometry(),
           QRect(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height())));
}

void MainWindowTest::colours_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("role");
  QTest::addColumn<QColor>("colour");
  const auto row = [](const char* tag, const char* name, QPalette::ColorRole role, QRgb rgb) {
    QTest::newRow(tag) << QString(name) << static_cast<int>(role) << QColor(rgb);
  };
  row("Celsius", "Celsius", QPalette::Base, 0xC0FFC0);
  row("Farenheit", "Farenheit", QPalette::Base, 0xFFC0C0);
  row("Text1(10)", "Text1(10)", QPalette::Base, 0xC0FFC0);
  row("Text1(1)", "Text1(1)", QPalette::Base, 0xFFC0C0);
  row("Lb", "Lb", QPalette::Base, 0xFFC0C0);
  row("Start_F", "Start_F", QPalette::Base, 0xFFC0C0);
  row("Text1(18)", "Text1(18)", QPalette::Base, 0xFFC0C0);
  row("Newton", "Newton", QPalette::Base, 0xFFFFFF);
  row("Label11", "Label11", QPalette::Window, 0xFFFF00);
  row("Label10(2)", "Label10(2)", QPalette::Window, 0xFFFF00);
  row("Label1(23) ground", "Label1(23)", QPalette::Window, 0xFFC0C0);
  row("Label1(23) ink", "Label1(23)", QPalette::WindowText, 0x0000FF);
  row("Label1(46) ground", "Label1(46)", QPalette::Window, 0xFFFF00);
  // A darker red than #FF0000, which reads at only 3.7:1 on the yellow.
  row("Label1(46) ink", "Label1(46)", QPalette::WindowText, 0xC00000);
  row("Label2(0)", "Label2(0)", QPalette::Window, 0xFFFFFF);
  row("Label2(1) ink", "Label2(1)", QPalette::WindowText, 0x0000FF);
  row("Frame4", "Frame4", QPalette::Window, 0xC0C0C0);
}

// Caption boxes are disabled, so the disabled group is the one they are painted with.
void MainWindowTest::colours() {
  QFETCH(QString, name);
  QFETCH(int, role);
  QFETCH(QColor, colour);
  const QWidget* w = Find<QWidget>(name);
  const auto r = static_cast<QPalette::ColorRole>(role);
  const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
  QCOMPARE(w->palette().color(group, r), colour);
  if (r == QPalette::Window) QVERIFY(w->autoFillBackground());
}

void MainWindowTest::fonts() {
  const auto check = [this](const char* name, qreal points, bool bold) {
    const QFont font = Find<QWidget>(name)->font();
    QCOMPARE(font.families().value(0), QString("MS Sans Serif"));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
  };
  check("Calcul", 8.25, true);
  check("calcul_range", 8.25, true);
  check("Command2", 8.25, true);
  check("Label1(46)", 12, true);
  check("Label1(24)", 13.5, true);
  check("Label2(0)", 9.75, true);
  check("Pasc", 8.25, false);
  QCOMPARE(Find<QLabel>("Label1(46)")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QCOMPARE(Edit("Text1(9)")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  QCOMPARE(Edit("Farenheit")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void MainWindowTest::tabOrder_data() {
  QTest::addColumn<bool>("calculShown");
  QTest::newRow("Calcul shown") << true;
  QTest::newRow("Calcul hidden") << false;
}

void MainWindowTest::tabOrder() {
  QFETCH(bool, calculShown);
  if (calculShown) EnterNitrogenPressureRow();
  QTest::mouseClick(Find<QComboBox>("Gaz")->lineEdit(), Qt::LeftButton);
  QStringList expected{"Psi",    "Litre",    "Gram",    "Farenheit",    "Pasc",     "Celsius",
                       "Lb",     "Po_cu",    "Start_F", "calcul_range", "Command2", "Calcul",
                       "Newton", "Picture1", "Stop_F",  "HScroll1",     "Gaz"};
  if (!calculShown) expected.removeOne("Calcul");
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    Tab();
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, expected);
}

void MainWindowTest::captionBoxesAndLabelsNeverTakeTheFocus() {
  const QList<QLineEdit*> captions =
      window->findChildren<QLineEdit*>(QRegularExpression(R"(^Text1\(\d+\)$)"));
  QCOMPARE(captions.size(), 18);
  Type("Pasc", "5");
  for (QLineEdit* caption : captions) {
    QVERIFY2(!caption->isEnabled() && caption->isReadOnly(), qPrintable(caption->objectName()));
    QCOMPARE(caption->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(caption, Qt::LeftButton);
  }
  for (const char* label : {"Label1(23)", "Label10(1)", "Label2(3)", "Frame4", "Frame1"}) {
    Click(label);
  }
  // The focus never left Pasc, so its conversion never ran.
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Pasc"));
  QCOMPARE(Text("Psi"), "0");
}

void MainWindowTest::newtonIsReadOnlyButFocusable() {
  QLineEdit* newton = Edit("Newton");
  Click("Newton");
  QCOMPARE(QApplication::focusWidget(), newton);
  QTest::keyClicks(newton, "12");
  QVERIFY(newton->text().isEmpty());
  QVERIFY(newton->isReadOnly());
}

void MainWindowTest::replacingEntriesRaisesNoSignal_data() {
  QTest::addColumn<bool>("editable");
  QTest::newRow("gas box") << true;
  QTest::newRow("stop list") << false;
}

void MainWindowTest::replacingEntriesRaisesNoSignal() {
  QFETCH(bool, editable);
  QComboBox box;
  box.setEditable(editable);
  ReplaceEntries(box, {"-44", "-28"});
  box.setCurrentIndex(1);  // a choice made before the list is built anew
  QSignalSpy edited(&box, &QComboBox::editTextChanged);
  QSignalSpy index(&box, &QComboBox::currentIndexChanged);
  QSignalSpy text(&box, &QComboBox::currentTextChanged);
  QSignalSpy activated(&box, &QComboBox::activated);
  ReplaceEntries(box, {"48", "64", "80"});
  QCOMPARE(box.count(), 3);
  QCOMPARE(box.itemText(0), "48");
  QCOMPARE(box.currentIndex(), -1);
  QVERIFY(box.currentText().isEmpty());
  QCOMPARE(edited.count() + index.count() + text.count() + activated.count(), 0);

  // The window's own fill at load: ten names, none chosen, no text.
  const auto* gaz = Find<QComboBox>("Gaz");
  QCOMPARE(gaz->count(), 10);
  QCOMPARE(gaz->itemText(0), "Helium");
  QCOMPARE(gaz->itemText(9), "Methane");
  QCOMPARE(gaz->currentIndex(), -1);
  QVERIFY(gaz->currentText().isEmpty());
  QCOMPARE(window->Session().Loops().LoopI, 10.0f);
}

void MainWindowTest::gasBoxDoesNotCompleteInline() {
  QVERIFY(Find<QComboBox>("Gaz")->completer() == nullptr);
  Type("Gaz", "A");
  QCOMPARE(Find<QComboBox>("Gaz")->currentText(), "A");
  QTest::keyClicks(QApplication::focusWidget(), "r");
  QCOMPARE(Find<QComboBox>("Gaz")->currentText(), "Ar");
  QCOMPARE(window->Session().State().GasIndex, 0.0f);
}

void MainWindowTest::enterInsertsNoGasEntry() {
  auto* gaz = Find<QComboBox>("Gaz");
  Type("Gaz", "Xenon");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(gaz->count(), 10);
  QCOMPARE(gaz->currentText(), "Xenon");
  Type("Gaz", "Air");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(gaz->count(), 10);
  QCOMPARE(window->Session().State().GasIndex, 6.0f);
}

void MainWindowTest::openingTheListKeepsTheGasTyped_data() {
  QTest::addColumn<int>("key");  // what closes the list
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// A gas chosen before, another typed over it in any letter case: the list opens at the one
// typed, and closing it keeps that one.
void MainWindowTest::openingTheListKeepsTheGasTyped() {
  QFETCH(int, key);
  auto* gaz = Find<QComboBox>("Gaz");
  Do(drive->Choose("Gaz", "Nitrogen"));
  Type("Gaz", "carbon dioxide");
  QTest::keyClick(gaz, Qt::Key_F4);
  QVERIFY(gaz->view()->isVisible());
  QCOMPARE(gaz->view()->currentIndex().row(), 7);
  QTest::keyClick(gaz->view(), static_cast<Qt::Key>(key));
  QCOMPARE(gaz->currentText().toLower(), "carbon dioxide");
  QCOMPARE(window->Session().State().GasIndex, 7.0f);
  QCOMPARE(window->Session().Text(Field::Gas), gaz->currentText().toStdString());
}

void MainWindowTest::lostFocusIgnoresSwitchingWindowsAndMenus_data() {
  QTest::addColumn<int>("reason");
  QTest::addColumn<QString>("farenheit");
  QTest::newRow("Tab") << int(Qt::TabFocusReason) << "98.6";
  QTest::newRow("mouse") << int(Qt::MouseFocusReason) << "98.6";
  QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason) << "";
  QTest::newRow("context menu") << int(Qt::PopupFocusReason) << "";
}

void MainWindowTest::lostFocusIgnoresSwitchingWindowsAndMenus() {
  QFETCH(int, reason);
  QFETCH(QString, farenheit);
  Type("Celsius", "37");
  QFocusEvent out(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
  QCoreApplication::sendEvent(Edit("Celsius"), &out);
  QCOMPARE(Text("Farenheit"), farenheit);
}

// Leaving Lb rewrites Gram, whose Change runs CheckReady while the click is on its way to the
// button; the button must still be there to take it.
void MainWindowTest::editingLbThenClickingCalculStillCalculates() {
  EnterNitrogenPressureRow();
  Type("Lb", "0.5");
  const ShowHideCounter calcul(Calcul());
  Click("Calcul");
  QCOMPARE(Text("Gram"), "226.796");
  // Hidden once, by the result that completes the inputs, and never under the click.
  QCOMPARE(calcul.hides, 1);
  QCOMPARE(calcul.shows, 0);
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Psi"));

  GasTable table;
  GasState expected;
  FillGasModel(table, expected);
  expected.GasIndex = 4;
  expected.TempF = 70;
  QVERIFY(CalcPressure(expected, table, 10, 226.796).ok());
  const double psi = (expected.PressAtm - 1) * expected.Patm;
  QCOMPARE(Text("Psi"), QString::fromStdString(TextOf(TruncDec(psi, 6))));
  QCOMPARE(Text("Pasc"), QString::fromStdString(TextOf(TruncDec(psi * 6894.757, 6))));
  QCOMPARE(Edit("Pasc")->cursorPosition(), 0);  // a long result shows its leading digits
  QCOMPARE(Text("Litre"), "10");
  QVERIFY(Calcul()->isHidden());
  QVERIFY(StatusText().isEmpty());
}

void MainWindowTest::clickOnCalculHiddenByLeavingTheFieldSolvesNothing() {
  Type("Gaz", "Nitrogen");
  Type("Farenheit", "70");
  Type("Litre", "10");
  Type("Pasc", "5");
  QCOMPARE(window->CalculateButtonTop(), form::MassRowTop);
  Type("Psi", "-14.6959");  // leaving it makes the pressure negative
  Click("Calcul");
  QVERIFY(Calcul()->isHidden());
  QCOMPARE(Text("Gram"), "0");
  QVERIFY(Text("Newton").isEmpty());
  QVERIFY(StatusText().isEmpty());
}

// The keyboard user goes on from the result, not from the empty Newton box that follows
// Calculate in the Tab order.
void MainWindowTest::hiddenFocusedCalculPassesTheFocusToTheResult() {
  EnterNitrogenPressureRow();
  Calcul()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Calcul(), Qt::Key_Space);
  QVERIFY(Text("Psi") != "0");
  QVERIFY(Calcul()->isHidden());
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Psi"));
}

void MainWindowTest::clickingTheSliderFocusesItAndLeavesTheField() {
  Type("Celsius", "37");
  QVERIFY(Text("Farenheit").isEmpty());
  Click("HScroll1");
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>("HScroll1"));
  QCOMPARE(Text("Farenheit"), "98.6");
  Type("Celsius", "100");
  Click("Picture1");
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>("Picture1"));
  QCOMPARE(Text("Farenheit"), "212");
}

void MainWindowTest::failedCalculationChangesNoFieldAndKeepsItsMessage() {
  // Nitrogen at -300 F and 200 psi has no molar volume: the mass cannot be solved.
  Type("Gaz", "Nitrogen");
  Type("Farenheit", "-300");
  Type("Psi", "200");
  Type("Litre", "10");
  Tab();
  QCOMPARE(window->CalculateButtonTop(), form::MassRowTop);
  const QString pasc = Text("Pasc");
  Click("Calcul");
  QCOMPARE(StatusText(), Says(MessageId::NoVolume));
  QCOMPARE(Text("Gram"), "0");
  QCOMPARE(Text("Lb"), "0");
  QCOMPARE(Text("Pasc"), pasc);
  QVERIFY(!Text("Newton").isEmpty());
  QVERIFY(!Calcul()->isHidden());

  // Typing and choosing a gas neither set nor clear the message; a conversion clears it.
  Type("Gaz", "Air");
  Type("Litre", "20");
  QCOMPARE(StatusText(), Says(MessageId::NoVolume));
  Tab();
  QVERIFY(StatusText().isEmpty());
}

void MainWindowTest::conversionOutOfRangeWritesNoTwin() {
  Type("Pasc", "1e400");
  Tab();
  QCOMPARE(Text("Pasc"), "1e400");
  QCOMPARE(Text("Psi"), "0");
  QCOMPARE(StatusText(), Says(MessageId::ConversionOutOfRange, {Field::Pascals, "'1e400'"}));
}

void MainWindowTest::leavingStartFFillsTheStopList() {
  auto* stop = Find<QComboBox>("Stop_F");
  Type("Start_F", "-75");
  Tab();
  QCOMPARE(Text("Start_F"), "-60");
  QCOMPARE(stop->count(), 35);
  QCOMPARE(stop->itemText(0), "-44");
  QCOMPARE(stop->itemText(34), "500");
  QCOMPARE(stop->currentIndex(), -1);

  // A non-number keeps its text and the list, and says why.
  Type("Start_F", "abc");
  Tab();
  QCOMPARE(Text("Start_F"), "abc");
  QCOMPARE(stop->count(), 35);
  QCOMPARE(StatusText(), Says(MessageId::StartNotANumber));

  // Entering the empty box and leaving it again is ordinary input: nothing runs.
  Type("Start_F", "");
  Tab();
  QCOMPARE(stop->count(), 35);
  QCOMPARE(StatusText(), Says(MessageId::StartNotANumber));

  // Passing through it changes nothing; a new start drops the chosen stop and builds anew.
  Type("Start_F", "32");
  Tab();
  QVERIFY(StatusText().isEmpty());
  stop->setCurrentIndex(3);
  Click("Start_F");
  Tab();
  QCOMPARE(stop->count(), 29);
  QCOMPARE(stop->currentIndex(), 3);
  Type("Start_F", "16");
  Tab();
  QCOMPARE(stop->count(), 30);
  QCOMPARE(stop->currentIndex(), -1);
  QVERIFY(stop->currentText().isEmpty());
}

void MainWindowTest::chartSetsTheSliderAndAlwaysReadsTheNewStart() {
  Type("Gaz", "Nitrogen");
  Type("Litre", "10");
  Type("Gram", "100");
  Type("Start_F", "32");
  Tab();
  auto* stop = Find<QComboBox>("Stop_F");
  stop->setCurrentIndex(stop->findText("192"));
  Click("calcul_range");
  auto* slider = Find<QScrollBar>("HScroll1");
  QCOMPARE(slider->minimum(), 132);
  QCOMPARE(slider->maximum(), 292);
  QCOMPARE(slider->value(), 132);
  QCOMPARE(Find<QLabel>("Label11")->text(), "32");
  const QString at100g = Find<QLabel>("Label12")->text();
  QVERIFY(qAbs(at100g.toDouble() - 102) < 1);
  QVERIFY(Find<ChartBox>("Picture1")->Dash(66).Visible);

  // The slider already stands at the start of the next chart: its value does not change, yet
  // the readout must show the new mass.
  Type("Gram", "200");
  Click("calcul_range");
  QCOMPARE(slider->value(), 132);
  const QString at200g = Find<QLabel>("Label12")->text();
  QVERIFY(at200g != at100g);

  // Moved away, the next chart brings it back to the start.
  slider->setValue(200);
  QCOMPARE(Find<QLabel>("Label11")->text(), "100");
  Click("calcul_range");
  QCOMPARE(slider->value(), 132);
  QCOMPARE(Find<QLabel>("Label11")->text(), "32");
  QCOMPARE(Find<QLabel>("Label12")->text(), at200g);
  QVERIFY(StatusText().isEmpty());
}

void MainWindowTest::failedChartLeavesChartAndSliderAlone() {
  Type("Gaz", "Nitrogen");
  Type("Litre", "10");
  Type("Gram", "100");
  Type("Start_F", "32");
  Tab();
  auto* stop = Find<QComboBox>("Stop_F");
  stop->setCurrentIndex(stop->findText("192"));
  Click("calcul_range");
  const QString title = Find<QLabel>("Label9")->text();
  const QString pressure = Find<QLabel>("Label12")->text();

  Type("Start_F", "48");
  Tab();  // drops the chosen stop
  Click("calcul_range");
  QCOMPARE(StatusText(), Says(MessageId::NoStopChosen));
  auto* slider = Find<QScrollBar>("HScroll1");
  QCOMPARE(slider->minimum(), 132);
  QCOMPARE(slider->maximum(), 292);
  QCOMPARE(slider->value(), 132);
  QCOMPARE(Find<QLabel>("Label9")->text(), title);
  QCOMPARE(Find<QLabel>("Label11")->text(), "32");
  QCOMPARE(Find<QLabel>("Label12")->text(), pressure);
}

void MainWindowTest::readoutFailureEmptiesThePressure() {
  Type("Gaz", "Nitrogen");
  Type("Litre", "10");
  Type("Gram", "100");
  auto* slider = Find<QScrollBar>("HScroll1");
  slider->setValue(50);
  QCOMPARE(Find<QLabel>("Label11")->text(), "-50");
  QVERIFY(!Find<QLabel>("Label12")->text().isEmpty());
  QVERIFY(StatusText().isEmpty());

  Type("Gram", "0");
  slider->setValue(51);
  QCOMPARE(Find<QLabel>("Label11")->text(), "-49");
  QVERIFY(Find<QLabel>("Label12")->text().isEmpty());
  QVERIFY(!StatusText().isEmpty());
}

// A start typed with more digits than its label holds shows the number rounded to fit, not its
// last digits.
void MainWindowTest::axisEndLabelsShowTheNumbersFirstDigits() {
  Type("Gaz", "Nitrogen");
  Type("Litre", "10");
  Type("Gram", "100");
  Type("Start_F", "32.123456789");
  Tab();
  Do(drive->Choose("Stop_F", "48.123456789"));
  Click("calcul_range");
  auto* start = Find<QLabel>("Label4(0)");
  QVERIFY2(start->text().startsWith("32.1"), qPrintable(start->text()));
  QVERIFY(start->fontMetrics().horizontalAdvance(start->text()) <= start->contentsRect().width());
  QCOMPARE(start->toolTip(), "32.123456789");
  QCOMPARE(Find<QLabel>("Label4(4)")->text(), "40");  // fits: shown whole, no tooltip
  QVERIFY(Find<QLabel>("Label4(4)")->toolTip().isEmpty());
}

void MainWindowTest::longMessagesShowWhole_data() {
  QTest::addColumn<QStringList>("typed");  // field, text, field, text, ...
  QTest::addColumn<QString>("then");       // the control clicked, or Tab when empty
  QTest::addColumn<int>("width");          // the window's, pixels
  QTest::addColumn<QString>("line");
  QTest::addColumn<bool>("wide");  // whether the message is wider than its line
  const QStringList partlyLiquid{"Gaz", "Carbon Dioxide", "Farenheit", "70", "Litre",
                                 "2",   "Gram",           "1000"};
  const int restored = Px(form::RestoredSize.width);
  QTest::newRow("two notes, 1600 wide") << partlyLiquid << "Calcul" << 1600 << "Notes" << true;
  QTest::newRow("two notes, restored") << partlyLiquid << "Calcul" << restored << "Notes" << true;
  QTest::newRow("decimal comma, restored")
      << QStringList{"Gram", "1,5"} << QString() << restored << "Status" << true;
  QTest::newRow("short note") << QStringList{"Litre", "12 L"} << QString() << 1600 << "Notes"
                              << false;
}

// The status bar grows to hold a message on as many lines as it takes, inside the window; a
// message that takes more than one line is whole in its tooltip and its accessible
// description too.
void MainWindowTest::longMessagesShowWhole() {
  QFETCH(QStringList, typed);
  QFETCH(QString, then);
  QFETCH(int, width);
  QFETCH(QString, line);
  QFETCH(bool, wide);
  window->resize(width, 1000);
  QTRY_COMPARE(window->width(), width);
  for (qsizetype i = 0; i + 1 < typed.size(); i += 2) Do(drive->Type(typed[i], typed[i + 1]));
  Do(then.isEmpty() ? drive->Tab() : drive->Click(then));
  auto* label = Find<QLabel>(line);
  const QString whole = label->text();
  QVERIFY(!whole.isEmpty());
  const auto needed = [label, &whole] {
    const QRect room = label->contentsRect();
    return label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                             whole);
  };
  QTRY_VERIFY2(needed().height() <= label->contentsRect().height(),
               qPrintable(QString("%1 of %2 pixels shown of \"%3\"")
                              .arg(label->contentsRect().height())
                              .arg(needed().height())
                              .arg(whole)));
  QVERIFY(needed().width() <= label->contentsRect().width());
  const QRect inWindow(label->mapTo(window.get(), QPoint()), label->size());
  QVERIFY(window->rect().contains(inWindow));
  QCOMPARE(label->toolTip(), wide ? whole : QString());
  const QString described =
      QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description);
  QCOMPARE(described == whole, wide);
}

void MainWindowTest::exitClosesTheWindow() {
  Type("Gram", "5");
  Click("Command2");
  QVERIFY(!window->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
