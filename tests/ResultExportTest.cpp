// What the menu entries put on the clipboard, into a file or on paper, on the real window: the
// files whole or not at all, the dialogs' folders, the calculation sheet and the printer.

#include "MenuWindowFixture.h"
#include "WorkedExample.h"

namespace {

constexpr double PsiPerAtm = 14.6959;
constexpr double R = 0.08206;

// The Beattie-Bridgeman pressure of nitrogen in atm, written out here from the equation.
double NitrogenAtm(double tempK, double v) {
  const double A = 1.3445 * (1 - 0.02617 / v);
  const double B = 0.05046 * (1 - -0.00691 / v);
  const double eps = 4.2e4 / (v * tempK * tempK * tempK);
  return R * tempK * (1 - eps) * (v + B) / (v * v) - A / (v * v);
}

int CountPixels(const QImage& image, const std::function<bool(QColor)>& which) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += which(image.pixelColor(x, y)) ? 1 : 0;
  }
  return count;
}

int RedPixels(const QImage& image) {
  return CountPixels(image, [](QColor c) { return c == Qt::red; });
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    return "FAILED: " + program + " " + QString::fromUtf8(process.readAllStandardError());
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF as poppler reads it, laid out in lines as on the page.
QString PdfText(const QString& path) {
  return Run(PDFTOTEXT, {"-layout", path, "-"});
}

// The first page of a PDF as poppler renders it, at 72 pixels per inch.
QImage PdfPage(const QString& path) {
  const QString png = path + ".page";
  const QString out = Run(PDFTOPPM, {"-r", "72", "-png", "-singlefile", path, png});
  if (out.startsWith("FAILED")) qWarning("%s", qPrintable(out));
  return QImage(png + ".png");
}

struct Word {
  QString text;
  QRectF box;  // in points from the page's top left corner
};

// The words of a PDF in reading order, each with its box as poppler finds it.
QList<Word> PdfWords(const QString& path) {
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  QList<Word> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(Run(PDFTOTEXT, {"-bbox", path, "-"}))) {
    const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
    words.append({m.captured(5), QRectF(from, to)});
  }
  return words;
}

QByteArray FileStart(const QString& path, int size) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(size);
}

// The page's size in points as the PDF states it.
QSizeF MediaBox(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  static const QRegularExpression box(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
  const QRegularExpressionMatch m = box.match(QString::fromLatin1(file.readAll()));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Sets LC_ALL for as long as it lives.
class LocaleForTest {
 public:
  explicit LocaleForTest(const QByteArray& name)
      : old_(qgetenv("LC_ALL")), had_(qEnvironmentVariableIsSet("LC_ALL")) {
    qputenv("LC_ALL", name);
  }
  ~LocaleForTest() {
    if (had_) {
      qputenv("LC_ALL", old_);
    } else {
      qunsetenv("LC_ALL");
    }
  }

 private:
  QByteArray old_;
  bool had_;
};

}  // namespace

class ResultExportTest : public QObject, protected MenuWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { MakeHome(); }
  void init() { OpenWithDialog(); }
  void cleanup() { CloseWithDialog(); }

  void copyResultsHoldsTheWorkedExample();
  void copyResultsKeepsWhatWasComputed();
  void pngIsTheChartAtOneOrTwoTimesItsSize_data();
  void pngIsTheChartAtOneOrTwoTimesItsSize();
  void svgLoadsAndCarriesTheChartTexts();
  void chartImageAndDataGoOnTheClipboard();
  void csvFileIsThePlanAndReplacesAnOldFileWhole();
  void failedWriteSaysWhyAndLeavesNoFile_data();
  void failedWriteSaysWhyAndLeavesNoFile();
  void cancelledDialogChangesNothing();
  void savedFormatFollowsTheSuffixThenTheFilter_data();
  void savedFormatFollowsTheSuffixThenTheFilter();
  void chartPdfIsTheChartAsLinesAndText();
  void dialogsStartInTheLastFolderElseTheUsualOne();
  void successSaysSoForAWhileAndLeavesAFailure();
  void sheetHoldsTheCalculationAndTheGasConstants();
  void sheetPageShowsTheChartWhenOneIsDrawn_data();
  void sheetPageShowsTheChartWhenOneIsDrawn();
  void sheetDrawsTheChartAsTheWindowDoes_data();
  void sheetDrawsTheChartAsTheWindowDoes();
  void paperFollowsTheLocale_data();
  void paperFollowsTheLocale();
  void printSendsTheSheetToThePrinterSetUp();
  void printAsksThroughThePrintDialog();
  void printWithoutItsModuleSaysWhy();
};

void ResultExportTest::copyResultsHoldsTheWorkedExample() {
  // The notes copied are the calculation's own: those in force when it was computed, not a
  // doubt raised after it.
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100 g"));
  Do(drive->Tab());
  Do(drive->Click("Calcul"));
  const Message readInPart{MessageId::ReadInPart, {Field::Grams, "'100 g'", "100"}};
  QCOMPARE(NotesLabel()->text(), MessageText(readInPart));
  Do(drive->Type("Start_F", "32F"));
  Do(drive->Tab());
  QCOMPARE(NotesLabel()->text(), MessageText(readInPart));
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
  QVERIFY2(qAbs(psi.toDouble() - WorkedPsi) < 1e-5, qPrintable(psi));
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
  QCOMPARE(Cell(summary, "Notes", ""), QString::fromStdString(EnglishText(readInPart)));
}

// The chart and the slider rework the window's record; the summary is still the calculation.
void ResultExportTest::copyResultsKeepsWhatWasComputed() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Psi", WorkedPsiText));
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

void ResultExportTest::pngIsTheChartAtOneOrTwoTimesItsSize_data() {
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

void ResultExportTest::pngIsTheChartAtOneOrTwoTimesItsSize() {
  QFETCH(QString, name);
  QFETCH(QString, filter);
  QFETCH(QString, saved);
  QFETCH(int, scale);
  DrawChart();
  Answer(name, filter);
  Action("actionSaveChartImage")->trigger();
  QCOMPARE(QFileInfo(offeredName).fileName(), "Nitrogen 100 g 10 L 32-192 F.png");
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

void ResultExportTest::svgLoadsAndCarriesTheChartTexts() {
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
  for (const QString& shown :
       {ChartTitle(), QString("Temp."), QString(">190<"), QString(">172<")}) {
    QVERIFY2(text.contains(shown), qPrintable(shown));
  }
}

void ResultExportTest::chartImageAndDataGoOnTheClipboard() {
  DrawChart();
  Action("actionCopyChartImage")->trigger();
  const QImage image = QGuiApplication::clipboard()->image();
  QCOMPARE(image.size(), Chart()->size());
  QVERIFY(RedPixels(image) > 67 * 2);
  Action("actionCopyChartData")->trigger();
  const QStringList lines = Clipboard().split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 4 + PointCount + 1);
  QCOMPARE(lines[0], "gas\tNitrogen");
  // The last row is the stop; nitrogen has no vapour pressure there, and is a gas.
  const ChartPoint& stop = Chart()->Plan()->stopPoint;
  QVERIFY2(lines.back().startsWith(QString::fromStdString(TextOf(stop.tempF) + '\t' +
                                                          TextOf(stop.psiGauge) + "\t\tgas\t")),
           qPrintable(lines.back()));
  QVERIFY(lines.back().endsWith("\tgas"));
}

void ResultExportTest::csvFileIsThePlanAndReplacesAnOldFileWhole() {
  DrawChart();
  Answer("data.csv");
  QFile old(answer);
  QVERIFY(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(20000, 'x'));
  old.close();
  Action("actionExportChartData")->trigger();
  QCOMPARE(QFileInfo(offeredName).fileName(), "Nitrogen 100 g 10 L 32-192 F.csv");
  QFile file(answer);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray csv = file.readAll();
  QCOMPARE(csv, QByteArray::fromStdString(ChartTable(*Chart()->Plan(), ',')));
  QCOMPARE(csv.count('\n'), 4 + PointCount + 1);
  QVERIFY(
      csv.startsWith("gas,Nitrogen\nmass_g,100\nvolume_l,10\n"
                     "temperature_f,pressure_psi_gauge,vapour_pressure_psi_gauge,state,"
                     "reference_pressure_psi_gauge,reference_state\n32,"));
  QCOMPARE(Files(), QStringList{"data.csv"});
}

void ResultExportTest::failedWriteSaysWhyAndLeavesNoFile_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("path");
  QTest::newRow("no such folder") << "actionSaveChartImage"
                                  << "missing/chart.png";
  QTest::newRow("a folder's name") << "actionSaveChartImage"
                                   << "taken.png";
  QTest::newRow("no files in /proc") << "actionExportChartData"
                                     << "/proc/gaseos-test.csv";
  QTest::newRow("csv onto a folder") << "actionExportChartData"
                                     << "taken.csv";
  QTest::newRow("sheet onto a folder") << "actionExportSheet"
                                       << "taken.pdf";
}

// Tests run as root, whom no permission stops; these paths fail for root too.
void ResultExportTest::failedWriteSaysWhyAndLeavesNoFile() {
  QFETCH(QString, action);
  QFETCH(QString, path);
  WorkedExample();
  DrawChart();
  const QString taken = QFileInfo(path).fileName().startsWith("taken") ? path : "taken.png";
  QVERIFY(QDir(folder->path()).mkdir(taken));
  const QString title = Find<QLabel>("Label9")->text();
  Answer(path);
  Action(action)->trigger();
  QVERIFY2(Status().startsWith("Could not write " + answer + ": "), qPrintable(Status()));
  QVERIFY2(Status().size() > QString("Could not write " + answer + ": ").size() + 3,
           qPrintable(Status()));
  QCOMPARE(Files(), QStringList{taken});
  QVERIFY(QFileInfo(folder->filePath(taken)).isDir());
  QVERIFY(!QFileInfo::exists(answer) || QFileInfo(answer).isDir());
  QCOMPARE(Find<QLabel>("Label9")->text(), title);
  QVERIFY(Action("actionSaveChartImage")->isEnabled());
}

void ResultExportTest::cancelledDialogChangesNothing() {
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

void ResultExportTest::savedFormatFollowsTheSuffixThenTheFilter_data() {
  const QByteArray png("\x89PNG\r\n\x1a\n"), jpeg("\xFF\xD8\xFF"), svg("<?xml"), pdf("%PDF-");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QByteArray>("magic");
  QTest::newRow("png") << "chart.png"
                       << ""
                       << "chart.png" << png;
  QTest::newRow("jpg") << "chart.jpg"
                       << ""
                       << "chart.jpg" << jpeg;
  QTest::newRow("JPEG in capitals") << "chart.JPEG"
                                    << ""
                                    << "chart.JPEG" << jpeg;
  QTest::newRow("svg") << "chart.svg"
                       << ""
                       << "chart.svg" << svg;
  QTest::newRow("pdf") << "chart.pdf"
                       << ""
                       << "chart.pdf" << pdf;
  QTest::newRow("the suffix over the filter") << "chart.png"
                                              << "SVG drawing (*.svg)"
                                              << "chart.png" << png;
  QTest::newRow("an unknown suffix keeps it and adds the filter's") << "chart.xyz"
                                                                    << ""
                                                                    << "chart.xyz.png" << png;
  QTest::newRow("no suffix, JPEG filter") << "chart"
                                          << "JPEG image (*.jpg *.jpeg)"
                                          << "chart.jpg" << jpeg;
  QTest::newRow("no suffix, PDF filter") << "chart"
                                         << "PDF document (*.pdf)"
                                         << "chart.pdf" << pdf;
}

void ResultExportTest::savedFormatFollowsTheSuffixThenTheFilter() {
  QFETCH(QString, name);
  QFETCH(QString, filter);
  QFETCH(QString, saved);
  QFETCH(QByteArray, magic);
  DrawChart();
  Answer(name, filter);
  Action("actionSaveChartImage")->trigger();
  QVERIFY2(Status().isEmpty(), qPrintable(Status()));
  QCOMPARE(Files(), QStringList{saved});
  QCOMPARE(FileStart(folder->filePath(saved), static_cast<int>(magic.size())), magic);
  if (magic.startsWith("\xFF")) {
    const QImage image(folder->filePath(saved));
    QCOMPARE(image.size(), Chart()->size());
    // The dashes keep their red through the compression.
    QVERIFY(CountPixels(image, [](QColor c) { return c.red() > 200 && c.green() < 60; }) > 67);
  }
}

// Text stays text and the page is the box's shape: a drawing, not a picture of one.
void ResultExportTest::chartPdfIsTheChartAsLinesAndText() {
  DrawChart();
  Answer("chart.pdf");
  Action("actionSaveChartImage")->trigger();
  const QString text = PdfText(folder->filePath("chart.pdf"));
  for (const QString& shown :
       {ChartTitle(), QString("Temp."), QString("192"), QString("190"), QString("psi")}) {
    QVERIFY2(text.contains(shown), qPrintable(shown + " not in\n" + text));
  }
  const QSizeF page = MediaBox(folder->filePath("chart.pdf"));
  QVERIFY(qAbs(page.width() - Chart()->width() * 0.75) < 1);
  QVERIFY(qAbs(page.height() - Chart()->height() * 0.75) < 1);
  const QImage image = PdfPage(folder->filePath("chart.pdf"));
  QVERIFY(CountPixels(image, [](QColor c) { return c.red() > 200 && c.green() < 60; }) > 67);
}

void ResultExportTest::dialogsStartInTheLastFolderElseTheUsualOne() {
  WorkedExample();
  DrawChart();
  const auto offeredFolder = [this](const char* entry) {
    Action(entry)->trigger();
    return QFileInfo(offeredName).absolutePath();
  };
  Answer("");  // cancelled: the folder stays unknown
  QCOMPARE(offeredFolder("actionSaveChartImage"), home.filePath("Pictures"));
  QCOMPARE(offeredFolder("actionExportChartData"), home.filePath("Documents"));
  QCOMPARE(offeredFolder("actionExportSheet"), home.filePath("Documents"));
  QCOMPARE(QFileInfo(offeredName).fileName(), "Nitrogen 70 F 10 L 100 g.pdf");

  QVERIFY(QDir(folder->path()).mkdir("reports"));
  Answer("reports/chart.png");
  Action("actionSaveChartImage")->trigger();
  QCOMPARE(Files(), QStringList{"reports"});
  answer.clear();
  for (const char* entry : {"actionExportChartData", "actionExportSheet", "actionSaveChartImage"}) {
    QCOMPARE(offeredFolder(entry), folder->filePath("reports"));
  }
}

void ResultExportTest::successSaysSoForAWhileAndLeavesAFailure() {
  DrawChart();
  Answer("missing/chart.png");
  Action("actionSaveChartImage")->trigger();
  const QString failure = Status();
  QVERIFY(!failure.isEmpty());
  QVERIFY(Done() == nullptr || !Done()->isVisible());

  answer.clear();
  Menus()->SetSaveDialog([](const QString&, const QString& name, const QString&, QString*) {
    return name;  // the name proposed, in the folder proposed
  });
  QElapsedTimer shown;
  Action("actionSaveChartImage")->trigger();
  shown.start();
  QVERIFY(QFileInfo::exists(home.filePath("Pictures/Nitrogen 100 g 10 L 32-192 F.png")));
  QVERIFY(Done() != nullptr);
  QVERIFY(Done()->isVisible());
  QCOMPARE(Done()->text(), "Saved Nitrogen 100 g 10 L 32-192 F.png");
  QCOMPARE(Status(), failure);
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Done());
  QCOMPARE(line->role(), QAccessible::Notification);
  QCOMPARE(line->text(QAccessible::Name), Done()->text());

  QTRY_VERIFY_WITH_TIMEOUT(!Done()->isVisible(), 8000);
  QVERIFY2(shown.elapsed() >= 4500, qPrintable(QString::number(shown.elapsed())));
  QCOMPARE(Done()->text(), "");
  QCOMPARE(Status(), failure);
}

// The numbers as Copy Results gives them; the constants as the published table gives them.
void ResultExportTest::sheetHoldsTheCalculationAndTheGasConstants() {
  WorkedExample();
  DrawChart();
  Action("actionCopyResults")->trigger();
  const QString summary = Clipboard();
  Answer("sheet.pdf");
  {
    const LocaleForTest us("en_US.UTF-8");
    Action("actionExportSheet")->trigger();
  }
  QVERIFY2(Status().isEmpty(), qPrintable(Status()));
  const QString path = folder->filePath("sheet.pdf");
  QCOMPARE(MediaBox(path), QSizeF(612, 792));  // Letter
  const QString text = PdfText(path);
  for (const char* part : {"Calculation sheet", "Gas EOS Calculator 0.", "Nitrogen",
                           "THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK", "Chart"}) {
    QVERIFY2(text.contains(part), part);
  }
  // A long cell (the reference's citation) may wrap onto a second line of the sheet.
  const QString flowing = text.simplified();
  for (const QString& line : summary.split('\n', Qt::SkipEmptyParts)) {
    for (const QString& cell : line.split('\t', Qt::SkipEmptyParts)) {
      QVERIFY2(flowing.contains(cell.simplified()),
               qPrintable(cell + " not in the sheet\n" + text));
    }
  }
  QVERIFY(text.contains(WorkedPsiDigits));

  struct Constant {
    double value;
    const char* unit;
  };
  const Constant nitrogen[] = {{1.3445, "atm·L²/mol²"}, {0.02617, "L/mol"},  {0.05046, "L/mol"},
                               {-0.00691, "L/mol"},     {4.2e4, "L·K³/mol"}, {28.0134, "g/mol"}};
  static const QRegularExpression number(R"((?<![\w.])-?\d+(\.\d+)?(e[-+]?\d+)?)");
  for (const Constant& c : nitrogen) {
    bool found = false;
    for (const QString& line : text.split('\n')) {
      for (const QRegularExpressionMatch& m : number.globalMatch(line)) {
        const qsizetype after = m.capturedEnd();
        const QString rest = line.mid(after).trimmed();
        found = found || (m.captured().toDouble() == c.value && rest.startsWith(c.unit));
      }
    }
    QVERIFY2(found, qPrintable(QString::number(c.value) + " " + c.unit + " not in\n" + text));
  }
}

void ResultExportTest::sheetPageShowsTheChartWhenOneIsDrawn_data() {
  QTest::addColumn<bool>("chart");
  QTest::newRow("with a chart") << true;
  QTest::newRow("without") << false;
}

void ResultExportTest::sheetPageShowsTheChartWhenOneIsDrawn() {
  QFETCH(bool, chart);
  WorkedExample();
  if (chart) DrawChart();
  Answer("sheet.pdf");
  Action("actionExportSheet")->trigger();
  const QImage page = PdfPage(folder->filePath("sheet.pdf"));
  QVERIFY(!page.isNull());
  const int ink = CountPixels(page, [](QColor c) { return qGray(c.rgb()) < 128; });
  QVERIFY2(ink > 5000, qPrintable(QString::number(ink)));
  const int red = CountPixels(page, [](QColor c) { return c.red() > 200 && c.green() < 60; });
  if (chart) {
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
  } else {
    QCOMPARE(red, 0);
    QVERIFY(!PdfText(folder->filePath("sheet.pdf")).contains("Temp."));
  }
}

void ResultExportTest::sheetDrawsTheChartAsTheWindowDoes_data() {
  QTest::addColumn<QString>("chartedGrams");  // typed before the chart; empty: the solved mass
  QTest::addColumn<bool>("saysAnother");
  QTest::newRow("right after the calculation") << "" << false;
  QTest::newRow("for another mass") << "900" << true;
}

// On a page of 1200 dots to the inch the chart keeps the proportions the window gives it: its
// legend, in the small face of the axis labels, stays smaller than the axis title and inside the
// chart. The solved mass stands in its field cut to six decimals, which is what the chart reads.
void ResultExportTest::sheetDrawsTheChartAsTheWindowDoes() {
  QFETCH(QString, chartedGrams);
  QFETCH(bool, saysAnother);
  Do(drive->Type("Gaz", "Air"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Psi", "3000"));
  Do(drive->Type("Litre", "11.1"));
  Do(drive->Click("Calcul"));
  QVERIFY2(Status().isEmpty(), qPrintable(Status()));
  QVERIFY2(Text("Gram").contains('.'), qPrintable(Text("Gram")));
  if (!chartedGrams.isEmpty()) Do(drive->Type("Gram", chartedGrams));
  Do(drive->Type("Start_F", "-40"));
  Do(drive->Tab());
  Do(drive->Choose("Stop_F", "120"));
  Do(drive->Click("calcul_range"));
  QVERIFY2(Status().isEmpty(), qPrintable(Status()));
  Answer("sheet.pdf");
  Action("actionExportSheet")->trigger();

  const QList<Word> words = PdfWords(folder->filePath("sheet.pdf"));
  QStringList texts;
  for (const Word& w : words) texts << w.text;
  QCOMPARE(texts.join(' ').contains("drawn for another gas, mass or volume"), saysAnother);
  // The first word of the text, followed by its second one when it has two.
  const auto at = [&words](const QString& first, const QString& second = {}) {
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
      if (words[i].text == first && (second.isEmpty() || words[i + 1].text == second)) return i;
    }
    return qsizetype{-1};
  };
  const qsizetype gauge = at("gauge", "pressure");
  const qsizetype temp = at("Temp.");
  QVERIFY(gauge >= 0 && temp >= 0);
  const QRectF legend = words[gauge].box.united(words[gauge + 1].box);
  const QRectF axis = words[temp].box;
  QVERIFY2(
      legend.height() < axis.height() && legend.height() > axis.height() / 2,
      qPrintable(
          QString("legend %1 pt high, axis title %2 pt").arg(legend.height()).arg(axis.height())));
  // The temperature labels share the axis title's line; the last one ends near the chart's edge.
  qreal axisEnd = 0;
  for (const Word& w : words) {
    if (qAbs(w.box.top() - axis.top()) < 1) axisEnd = std::max(axisEnd, w.box.right());
  }
  QVERIFY2(legend.left() > axis.left() && legend.right() < axisEnd && legend.bottom() < axis.top(),
           qPrintable(QString("legend from %1 to %2, axis from %3 to %4")
                          .arg(legend.left())
                          .arg(legend.right())
                          .arg(axis.left())
                          .arg(axisEnd)));
}

void ResultExportTest::paperFollowsTheLocale_data() {
  QTest::addColumn<QByteArray>("locale");
  QTest::addColumn<int>("paper");
  QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << int{QPageSize::Letter};
  QTest::newRow("en_CA") << QByteArray("en_CA.UTF-8") << int{QPageSize::Letter};
  QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << int{QPageSize::A4};
  QTest::newRow("C") << QByteArray("C") << int{QPageSize::A4};
}

void ResultExportTest::paperFollowsTheLocale() {
  QFETCH(QByteArray, locale);
  QFETCH(int, paper);
  const LocaleForTest set(locale);
  QCOMPARE(int{LocalePaper().id()}, paper);
}

// Printing into a file is one more file written whole.
void ResultExportTest::printSendsTheSheetToThePrinterSetUp() {
  WorkedExample();
  const QString path = folder->filePath("printed.pdf");
  int asked = 0;
  QString proposed;
  Menus()->SetPrintDialog([&](QPrinter& printer) {
    ++asked;
    proposed = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A5));
    return asked == 1;
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(asked, 1);
  QCOMPARE(proposed, home.filePath("Documents/Nitrogen 70 F 10 L 100 g.pdf"));
  QVERIFY2(Status().isEmpty(), qPrintable(Status()));
  QCOMPARE(FileStart(path, 5), QByteArray("%PDF-"));
  QCOMPARE(MediaBox(path), QPageSize(QPageSize::A5).size(QPageSize::Point));
  QVERIFY(PdfText(path).contains(WorkedPsiDigits));
  QCOMPARE(Done()->text(), "Saved printed.pdf");
  QVERIFY(QFile::remove(path));
  Action("actionPrint")->trigger();  // cancelled
  QCOMPARE(asked, 2);
  QVERIFY(Files().isEmpty());
}

void ResultExportTest::printAsksThroughThePrintDialog() {
  WorkedExample();
  Action("actionPrint")->trigger();
  QPrintDialog* dialog = nullptr;
  QTRY_VERIFY((dialog = window->findChild<QPrintDialog*>("PrintDialog")) && dialog->isVisible());
  QCOMPARE(dialog->windowModality(), Qt::WindowModal);
  dialog->reject();
  QVERIFY(Status().isEmpty());
  QVERIFY(Files().isEmpty());
}

// The printer is a module beside the program; where it is missing, Print says so and does
// nothing else, and the program goes on.
void ResultExportTest::printWithoutItsModuleSaysWhy() {
  WorkedExample();
  const QTemporaryDir empty;
  QVERIFY(empty.isValid());
  int asked = 0;
  Menus()->SetPrintModuleFolder(empty.path());
  Menus()->SetPrintDialog([&](QPrinter& /*printer*/) { return ++asked > 0; });
  Action("actionPrint")->trigger();
  QCOMPARE(asked, 0);
  QVERIFY2(Status().startsWith("Could not start printing: "), qPrintable(Status()));
  QVERIFY2(Status().contains("gaseos-print.so"), qPrintable(Status()));
  QVERIFY(Files().isEmpty());
  Menus()->SetPrintModuleFolder(QCoreApplication::applicationDirPath());
  Action("actionPrint")->trigger();
  QCOMPARE(asked, 1);
}

QTEST_MAIN(ResultExportTest)
#include "ResultExportTest.moc"
