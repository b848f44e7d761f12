// The menu bar on the real window: what each entry puts on the clipboard or into a file, when
// it can be used, and that menus neither take the keys of the fields nor leave them.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "core/NumberText.h"
#include "driver/WindowDriver.h"
#include "logic/ChartData.h"
#include "ui/ChartBox.h"
#include "ui/MainWindow.h"
#include "ui/ResultMenus.h"

namespace {

constexpr double PsiPerAtm = 14.6959;
constexpr double R = 0.08206;

const QStringList ChartEntries{"actionSaveChartImage", "actionExportChartData",
                               "actionCopyChartImage", "actionCopyChartData"};

// The Beattie-Bridgeman pressure of nitrogen in atm, written out here from the equation.
double NitrogenAtm(double tempK, double v) {
  const double A = 1.3445 * (1 - 0.02617 / v);
  const double B = 0.05046 * (1 - -0.00691 / v);
  const double eps = 4.2e4 / (v * tempK * tempK * tempK);
  return R * tempK * (1 - eps) * (v + B) / (v * v) - A / (v * v);
}

// The summary's value cell of the row with this quantity and unit.
QString Cell(const QString& summary, const QString& quantity, const QString& unit) {
  for (const QString& line : summary.split('\n')) {
    const QStringList cells = line.split('\t');
    if (cells.size() == 3 && cells[0] == quantity && cells[2] == unit) return cells[1];
  }
  return "no row " + quantity + " [" + unit + "]";
}

int RedPixels(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == Qt::red ? 1 : 0;
  }
  return red;
}

}  // namespace

class ResultMenusTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void entriesSitInTheirMenus();
  void entriesAreEnabledOnlyWithSomethingToActOn();
  void copyResultsHoldsTheWorkedExample();
  void copyResultsKeepsWhatWasComputed();
  void ctrlCStaysTheFieldsCopy();
  void openingAMenuDoesNotLeaveTheField_data();
  void openingAMenuDoesNotLeaveTheField();
  void pngIsTheChartAtOneOrTwoTimesItsSize_data();
  void pngIsTheChartAtOneOrTwoTimesItsSize();
  void svgLoadsAndCarriesTheChartTexts();
  void chartImageAndDataGoOnTheClipboard();
  void csvFileIsThePlanAndReplacesAnOldFileWhole();
  void failedWriteSaysWhyAndLeavesNoFile_data();
  void failedWriteSaysWhyAndLeavesNoFile();
  void cancelledDialogChangesNothing();
  void aboutAndShortcutsShowWithoutBlocking();
  void quitClosesTheWindow();

 private:
  template <typename T>
  T* Find(const QString& name) const {
    T* w = window->findChild<T*>(name);
    if (w == nullptr) qFatal("no object %s", qPrintable(name));
    return w;
  }
  QAction* Action(const QString& name) const { return Find<QAction>(name); }
  QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
  QString Status() const { return Find<QLabel>("Status")->text(); }
  QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
  ChartBox* Chart() const { return Find<ChartBox>("Picture1"); }
  QStringList Files() const {
    return QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  }

  void Do(const QString& error) { QVERIFY2(error.isEmpty(), qPrintable(error)); }
  void WorkedExample();
  void DrawChart();
  // The dialog answers with this path inside the folder (or as given when absolute).
  void Answer(const QString& path, const QString& filter = {});
  QLabel* NotesLabel();

  std::unique_ptr<MainWindow> window;
  std::unique_ptr<WindowDriver> drive;
  std::unique_ptr<QTemporaryDir> folder;
  QString offeredName;
  QString offeredFilters;
  QString answer;
  QString answerFilter;
};

void ResultMenusTest::init() {
  window = std::make_unique<MainWindow>();
  window->show();
  drive = std::make_unique<WindowDriver>(*window);
  QVERIFY2(drive->StartError().isEmpty(), qPrintable(drive->StartError()));
  folder = std::make_unique<QTemporaryDir>();
  QVERIFY(folder->isValid());
  Find<ResultMenus>("ResultMenus")
      ->SetSaveDialog(
          [this](const QString&, const QString& name, const QString& filters, QString* chosen) {
            offeredName = name;
            offeredFilters = filters;
            if (!answerFilter.isEmpty()) *chosen = answerFilter;
            return answer;
          });
}

void ResultMenusTest::cleanup() {
  drive.reset();
  window.reset();
  folder.reset();
  answer.clear();
  answerFilter.clear();
}

void ResultMenusTest::WorkedExample() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Click("Calcul"));
  QCOMPARE(Text("Psi").left(7), "111.701");
}

void ResultMenusTest::DrawChart() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Start_F", "32"));
  Do(drive->Tab());
  Do(drive->Choose("Stop_F", "192"));
  Do(drive->Click("calcul_range"));
  QVERIFY(Chart()->Plan().has_value());
}

void ResultMenusTest::Answer(const QString& path, const QString& filter) {
  answer = QDir::isAbsolutePath(path) ? path : folder->filePath(path);
  answerFilter = filter;
}

// Another part of the window may already own the notes; the test only writes into them.
QLabel* ResultMenusTest::NotesLabel() {
  auto* notes = window->findChild<QLabel*>("Notes");
  if (!notes) qFatal("the window has no Notes line");
  return notes;
}

void ResultMenusTest::entriesSitInTheirMenus() {
  struct Entry {
    const char* menu;
    const char* action;
    const char* text;
    QKeySequence keys;
  };
  const Entry entries[] = {
      {"menuFile", "actionSaveChartImage", "Save Chart as Image…", {}},
      {"menuFile", "actionExportChartData", "Export Chart Data…", {}},
      {"menuFile", "actionQuit", "Quit", QKeySequence("Ctrl+Q")},
      {"menuEdit", "actionCopyResults", "Copy Results", QKeySequence("Ctrl+Shift+C")},
      {"menuEdit", "actionCopyChartImage", "Copy Chart Image", {}},
      {"menuEdit", "actionCopyChartData", "Copy Chart Data", {}},
      {"menuHelp", "actionAbout", "About", {}},
      {"menuHelp", "actionShortcuts", "Keyboard Shortcuts", {}},
  };
  for (const Entry& e : entries) {
    QAction* action = Action(e.action);
    QVERIFY2(Find<QMenu>(e.menu)->actions().contains(action), e.action);
    QCOMPARE(action->text(), QString(e.text));
    QCOMPARE(action->shortcut(), e.keys);
  }
  QCOMPARE(window->menuBar()->actions().size(), 3);
  // The form keeps its place inside the central area, below the bar.
  QVERIFY(window->centralWidget()->y() >= window->menuBar()->geometry().bottom());
  QCOMPARE(drive->Read("Picture1.top").value, "3450");
}

void ResultMenusTest::entriesAreEnabledOnlyWithSomethingToActOn() {
  const auto enabled = [this](const QStringList& names) {
    QStringList states;
    for (const QString& name : names) states << (Action(name)->isEnabled() ? "on" : "off");
    return states.join(' ');
  };
  QCOMPARE(enabled({"actionQuit", "actionAbout", "actionShortcuts"}), "on on on");
  QCOMPARE(enabled(ChartEntries), "off off off off");
  QCOMPARE(enabled({"actionCopyResults"}), "off");

  // A chart that fails and a calculation that fails give nothing to act on.
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Click("calcul_range"));
  QVERIFY(!Status().isEmpty());
  Do(drive->Type("Farenheit", "-300"));
  Do(drive->Type("Gram", "0"));
  Do(drive->Type("Psi", "200"));
  Do(drive->Tab());
  Do(drive->Click("Calcul"));
  QVERIFY(!Status().isEmpty());
  QCOMPARE(enabled(ChartEntries), "off off off off");
  QCOMPARE(enabled({"actionCopyResults"}), "off");

  Do(drive->Type("Psi", "0"));
  Do(drive->Tab());
  WorkedExample();
  QCOMPARE(enabled({"actionCopyResults"}), "on");
  QCOMPARE(enabled(ChartEntries), "off off off off");
  DrawChart();
  QCOMPARE(enabled(ChartEntries), "on on on on");
}

void ResultMenusTest::copyResultsHoldsTheWorkedExample() {
  // The notes copied are the calculation's own: those in force when it was computed, not a
  // doubt raised after it.
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100 g"));
  Do(drive->Tab());
  Do(drive->Click("Calcul"));
  QCOMPARE(NotesLabel()->text(), "grams: '100 g' is read as 100");
  Do(drive->Type("Start_F", "32F"));
  Do(drive->Tab());
  QCOMPARE(NotesLabel()->text(), "grams: '100 g' is read as 100");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QString summary = Clipboard();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  QCOMPARE(QString::fromUtf8(mime->data("text/tab-separated-values")), summary);

  const double tempK = (70.0 - 32) / 1.8 + 273.16;
  const double v = 10 / (100 / 28.0134);
  const double p = NitrogenAtm(tempK, v);
  const auto number = [&summary](const char* quantity, const char* unit) {
    return Cell(summary, quantity, unit).toDouble();
  };
  QCOMPARE(Cell(summary, "Gas", ""), "Nitrogen");
  QCOMPARE(Cell(summary, "Temperature", "°F"), "70");
  QVERIFY(qAbs(number("Temperature", "K (0 °C = 273.16 K)") - tempK) < 1e-9);
  const QString psi = Cell(summary, "Pressure", "psi gauge");
  QVERIFY2(qAbs(psi.toDouble() - 111.70184) < 1e-5, qPrintable(psi));
  QCOMPARE(QString::fromStdString(TextOf(TruncDec(psi.toDouble(), 6))), Text("Psi"));
  QVERIFY(qAbs(number("Pressure", "psi absolute") - p * PsiPerAtm) < 1e-8);
  const double z = number("Compressibility factor Z = P·v/(R·T)", "");
  QVERIFY2(qAbs(z - p * v / (R * tempK)) < 1e-9, qPrintable(QString::number(z, 'g', 17)));
  const double ideal = R * tempK / v;
  QVERIFY(qAbs(number("Ideal-gas pressure at the same T and v", "psi gauge") -
               (ideal - 1) * PsiPerAtm) < 1e-8);
  QVERIFY(qAbs(number("Density", "kg/m³") - 10) < 1e-12);
  QCOMPARE(Cell(summary, "Volume", "cu.in."), "610.237");
  QCOMPARE(Cell(summary, "Computed", ""), "pressure");
  QCOMPARE(Cell(summary, "Notes", ""), "grams: '100 g' is read as 100");
}

// The chart and the slider rework the window's record; the summary is still the calculation.
void ResultMenusTest::copyResultsKeepsWhatWasComputed() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Psi", "111.70184"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Litre", "0"));
  Do(drive->Tab());
  Do(drive->Click("Calcul"));
  const QString newton = Text("Newton");
  QVERIFY(!newton.isEmpty());
  Action("actionCopyResults")->trigger();
  const QString before = Clipboard();
  QCOMPARE(Cell(before, "Computed", ""), "volume");
  QCOMPARE(Cell(before, "Last Newton step", "L/mol"), newton);
  QVERIFY(qAbs(Cell(before, "Volume", "L").toDouble() - 10) < 1e-4);

  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Start_F", "32"));
  Do(drive->Tab());
  Do(drive->Choose("Stop_F", "192"));
  Do(drive->Click("calcul_range"));
  Do(drive->Slide("HScroll1", 200));
  QGuiApplication::clipboard()->clear();
  Action("actionCopyResults")->trigger();
  QCOMPARE(Clipboard(), before);
}

void ResultMenusTest::ctrlCStaysTheFieldsCopy() {
  WorkedExample();
  Do(drive->Click("Psi"));
  QWidget* psi = QApplication::focusWidget();
  QTest::keyClick(psi, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(psi, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(), Text("Psi"));
  QTest::keyClick(psi, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Cell(Clipboard(), "Gas", ""), "Nitrogen");
  QCOMPARE(Text("Psi").left(7), "111.701");  // the field kept its text
}

void ResultMenusTest::openingAMenuDoesNotLeaveTheField_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("mouse") << "mouse";
  QTest::newRow("Alt+F") << "Alt+F";
  QTest::newRow("Alt alone") << "Alt";
}

void ResultMenusTest::openingAMenuDoesNotLeaveTheField() {
  QFETCH(QString, how);
  Do(drive->Type("Celsius", "37"));
  QWidget* celsius = QApplication::focusWidget();
  QMenuBar* bar = window->menuBar();
  if (how == "mouse") {
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(Find<QMenu>("menuFile")->menuAction()).center());
  } else if (how == "Alt+F") {
    QTest::keyClick(celsius, Qt::Key_F, Qt::AltModifier);
  } else {
    QTest::keyPress(celsius, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(celsius, Qt::Key_Alt);
  }
  if (how != "Alt") {
    QTRY_COMPARE(QApplication::activePopupWidget(), Find<QMenu>("menuFile"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  } else {
    QTRY_VERIFY(bar->hasFocus());
  }
  QCOMPARE(Text("Farenheit"), "");
  // The bar may still hold the keyboard after its menu closed; Escape hands it back.
  if (QApplication::focusWidget() == bar) QTest::keyClick(bar, Qt::Key_Escape);
  // The offscreen platform leaves the closed menu active; a desktop gives the window back.
  window->activateWindow();
  QTRY_VERIFY(window->isActiveWindow());
  QTRY_COMPARE(QApplication::focusWidget(), celsius);
  QCOMPARE(Text("Farenheit"), "");
  Do(drive->Tab());
  QCOMPARE(Text("Farenheit"), "98.6");
}

void ResultMenusTest::pngIsTheChartAtOneOrTwoTimesItsSize_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<int>("scale");
  QTest::newRow("png") << "chart.png"
                       << ""
                       << "chart.png" << 1;
  QTest::newRow("@2x name") << "chart@2x.png"
                            << ""
                            << "chart@2x.png" << 2;
  QTest::newRow("2x filter, no extension") << "chart"
                                           << "PNG image at twice the size (*.png)"
                                           << "chart.png" << 2;
}

void ResultMenusTest::pngIsTheChartAtOneOrTwoTimesItsSize() {
  QFETCH(QString, name);
  QFETCH(QString, filter);
  QFETCH(QString, saved);
  QFETCH(int, scale);
  DrawChart();
  Answer(name, filter);
  Action("actionSaveChartImage")->trigger();
  QCOMPARE(offeredName, "Nitrogen 100 g 10 L 32-192 F.png");
  QVERIFY(offeredFilters.contains(filter));
  QCOMPARE(Files(), QStringList{saved});
  const QImage image(folder->filePath(saved));
  QCOMPARE(image.size(), Chart()->size() * scale);
  // The 67 dashes, 3 pixels wide, and the title drawn in the ground of its label.
  QVERIFY2(RedPixels(image) > 67 * 2 * scale * scale,
           qPrintable(QString::number(RedPixels(image))));
  const QRect title = Find<QLabel>("Label9")->geometry();
  const QImage titleArea = image.copy(QRect(title.topLeft() * scale, title.size() * scale));
  int ink = 0;
  for (int y = 0; y < titleArea.height(); ++y) {
    for (int x = 0; x < titleArea.width(); ++x) ink += qGray(titleArea.pixel(x, y)) < 96 ? 1 : 0;
  }
  QVERIFY2(ink > 100 * scale, qPrintable(QString::number(ink)));
  QVERIFY(Status().isEmpty());
}

void ResultMenusTest::svgLoadsAndCarriesTheChartTexts() {
  DrawChart();
  Answer("chart", "SVG drawing (*.svg)");
  Action("actionSaveChartImage")->trigger();
  QCOMPARE(Files(), QStringList{"chart.svg"});
  QSvgRenderer svg(folder->filePath("chart.svg"));
  QVERIFY(svg.isValid());
  QCOMPARE(svg.viewBox(), Chart()->rect());
  QFile file(folder->filePath("chart.svg"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  for (const char* shown : {"Pressure vs. Temperature for 100 grams of Nitrogen in a 10 liter",
                            "Temp.", ">190<", ">172<"}) {
    QVERIFY2(text.contains(shown), shown);
  }
}

void ResultMenusTest::chartImageAndDataGoOnTheClipboard() {
  DrawChart();
  Action("actionCopyChartImage")->trigger();
  const QImage image = QGuiApplication::clipboard()->image();
  QCOMPARE(image.size(), Chart()->size());
  QVERIFY(RedPixels(image) > 67 * 2);
  Action("actionCopyChartData")->trigger();
  const QStringList lines = Clipboard().split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 4 + PointCount + 1);
  QCOMPARE(lines[0], "gas\tNitrogen");
  // The last row is the stop; nitrogen has no vapour pressure there.
  const ChartPoint& stop = Chart()->Plan()->stopPoint;
  QCOMPARE(lines.back(),
           QString::fromStdString(TextOf(stop.tempF) + '\t' + TextOf(stop.psiGauge) + '\t'));
}

void ResultMenusTest::csvFileIsThePlanAndReplacesAnOldFileWhole() {
  DrawChart();
  Answer("data.csv");
  QFile old(answer);
  QVERIFY(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(20000, 'x'));
  old.close();
  Action("actionExportChartData")->trigger();
  QCOMPARE(offeredName, "Nitrogen 100 g 10 L 32-192 F.csv");
  QFile file(answer);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray csv = file.readAll();
  QCOMPARE(csv, QByteArray::fromStdString(ChartTable(*Chart()->Plan(), ',')));
  QCOMPARE(csv.count('\n'), 4 + PointCount + 1);
  QVERIFY(
      csv.startsWith("gas,Nitrogen\nmass_g,100\nvolume_l,10\n"
                     "temperature_f,pressure_psi_gauge,vapour_pressure_psi_gauge\n32,"));
  QCOMPARE(Files(), QStringList{"data.csv"});
}

void ResultMenusTest::failedWriteSaysWhyAndLeavesNoFile_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("path");
  QTest::newRow("no such folder") << "actionSaveChartImage"
                                  << "missing/chart.png";
  QTest::newRow("a folder's name") << "actionSaveChartImage"
                                   << "taken.png";
  QTest::newRow("no files in /proc") << "actionExportChartData"
                                     << "/proc/gaseos-test.csv";
  QTest::newRow("csv onto a folder") << "actionExportChartData"
                                     << "taken.png";
}

// Tests run as root, whom no permission stops; these paths fail for root too.
void ResultMenusTest::failedWriteSaysWhyAndLeavesNoFile() {
  QFETCH(QString, action);
  QFETCH(QString, path);
  DrawChart();
  QVERIFY(QDir(folder->path()).mkdir("taken.png"));
  const QString title = Find<QLabel>("Label9")->text();
  Answer(path);
  Action(action)->trigger();
  QVERIFY2(Status().startsWith("Could not write " + answer + ": "), qPrintable(Status()));
  QVERIFY2(Status().size() > QString("Could not write " + answer + ": ").size() + 3,
           qPrintable(Status()));
  QCOMPARE(Files(), QStringList{"taken.png"});
  QVERIFY(QFileInfo(folder->filePath("taken.png")).isDir());
  QVERIFY(!QFileInfo::exists(answer) || QFileInfo(answer).isDir());
  QCOMPARE(Find<QLabel>("Label9")->text(), title);
  QVERIFY(Action("actionSaveChartImage")->isEnabled());
}

void ResultMenusTest::cancelledDialogChangesNothing() {
  DrawChart();
  Answer("missing/chart.png");
  Action("actionSaveChartImage")->trigger();
  const QString failure = Status();
  QVERIFY(!failure.isEmpty());
  answer.clear();
  Action("actionSaveChartImage")->trigger();
  Action("actionExportChartData")->trigger();
  QCOMPARE(Status(), failure);
  QVERIFY(Files().isEmpty());
}

void ResultMenusTest::aboutAndShortcutsShowWithoutBlocking() {
  Action("actionAbout")->trigger();
  auto* about = Find<QMessageBox>("AboutBox");
  QVERIFY(about->isVisible());
  for (const char* part : {"Gas EOS Calculator 0.", "Beattie–Bridgeman", "−60 °F to 500 °F",
                           "P = R·T·(1 − ε)·(v + B)/v² − A/v²", "Licence: MIT"}) {
    QVERIFY2(about->text().contains(part), part);
  }
  about->close();
  Action("actionShortcuts")->trigger();
  auto* keys = Find<QMessageBox>("ShortcutsBox");
  QVERIFY(keys->isVisible());
  QVERIFY(keys->text().contains("Ctrl+Shift+C: Copy Results"));
  QVERIFY(keys->text().contains("Ctrl+Q: Quit"));
  keys->close();
}

void ResultMenusTest::quitClosesTheWindow() {
  Do(drive->Type("Gram", "5"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!window->isVisible());
}

QTEST_MAIN(ResultMenusTest)
#include "ResultMenusTest.moc"
