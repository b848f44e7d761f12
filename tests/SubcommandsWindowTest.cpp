// gaseos calc and gaseos chart against the window: the same inputs give, byte for byte, what
// Copy Results copies and what Export Chart Data writes. The command line runs without a
// display and under a German locale and language; its output is English all the same.

#include <QAction>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "driver/WindowDriver.h"
#include "ui/MainWindow.h"
#include "ui/ResultMenus.h"

namespace {

struct Output {
  int status = -1;
  QByteArray out, err;
};

Output RunCommandLine(const QStringList& args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  env.insert("LANGUAGE", "de");
  env.insert("LANG", "de_DE.UTF-8");
  env.insert("LC_ALL", "de_DE.UTF-8");
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(GASEOS_PROGRAM), args);
  if (!process.waitForFinished(10000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

class SubcommandsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void calcPrintsWhatCopyResultsCopies_data();
  void calcPrintsWhatCopyResultsCopies();
  void chartPrintsWhatExportChartDataWrites_data();
  void chartPrintsWhatExportChartDataWrites();

 private:
  void Do(const QString& error) { QVERIFY2(error.isEmpty(), qPrintable(error)); }
  ResultMenus& Menus() const { return *window->findChild<ResultMenus*>("ResultMenus"); }

  std::unique_ptr<MainWindow> window;
  std::unique_ptr<WindowDriver> drive;
};

void SubcommandsWindowTest::init() {
  window = std::make_unique<MainWindow>();
  window->show();
  drive = std::make_unique<WindowDriver>(*window);
  QVERIFY2(drive->StartError().isEmpty(), qPrintable(drive->StartError()));
}

void SubcommandsWindowTest::cleanup() {
  drive.reset();
  window.reset();
}

void SubcommandsWindowTest::calcPrintsWhatCopyResultsCopies_data() {
  QTest::addColumn<QString>("tempF");
  QTest::addColumn<QString>("psi");  // empty: the solved quantity
  QTest::addColumn<QString>("litre");
  QTest::addColumn<QString>("gram");
  QTest::addColumn<QStringList>("args");
  QTest::newRow("pressure, the worked example")
      << "70"
      << ""
      << "10"
      << "100" << QStringList{"--temperature", "70F", "--volume", "10L", "--mass", "100g"};
  QTest::newRow("volume, with its Newton step")
      << "70"
      << "100"
      << ""
      << "100"
      << QStringList{"--temperature", "21.1111111111111111C", "--pressure", "100psi", "--mass",
                     "0.1kg"};
  QTest::newRow("mass, with a note")
      << "600"
      << "100"
      << "10"
      << ""
      << QStringList{"--temperature", "600F", "--pressure", "114.6959psia", "--volume", "10L"};
}

void SubcommandsWindowTest::calcPrintsWhatCopyResultsCopies() {
  QFETCH(QString, tempF);
  QFETCH(QString, psi);
  QFETCH(QString, litre);
  QFETCH(QString, gram);
  QFETCH(QStringList, args);
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", tempF));
  if (!psi.isEmpty()) {
    Do(drive->Type("Psi", psi));
    Do(drive->Tab());  // the window reads the pascals field, which leaving psi writes
  }
  if (!litre.isEmpty()) Do(drive->Type("Litre", litre));
  if (!gram.isEmpty()) Do(drive->Type("Gram", gram));
  Do(drive->Click("Calcul"));
  const QString copied = Menus().ResultsText();
  QVERIFY(copied.startsWith("Gas\tNitrogen\t\n"));

  const Output printed = RunCommandLine(QStringList{"calc", "nitrogen"} + args);
  QCOMPARE(printed.err, QByteArray());
  QCOMPARE(printed.status, 0);
  QCOMPARE(printed.out, copied.toUtf8());
}

void SubcommandsWindowTest::chartPrintsWhatExportChartDataWrites_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("stop");
  QTest::addColumn<QStringList>("args");
  QTest::newRow("32 to 192 F") << "32"
                               << "192" << QStringList{"--from", "32F", "--to", "192F"};
  QTest::newRow("a start raised to -60 F")
      << "-100"
      << "-44" << QStringList{"--from", "-100F", "--to", "-44F"};
}

void SubcommandsWindowTest::chartPrintsWhatExportChartDataWrites() {
  QFETCH(QString, start);
  QFETCH(QString, stop);
  QFETCH(QStringList, args);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath("chart.csv");
  Menus().SetSaveDialog(
      [&path](const QString&, const QString&, const QString&, QString*) { return path; });
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Start_F", start));
  Do(drive->Tab());
  Do(drive->Choose("Stop_F", stop));
  Do(drive->Click("calcul_range"));
  window->findChild<QAction*>("actionExportChartData")->trigger();
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray exported = file.readAll();
  QVERIFY(exported.startsWith("gas,Nitrogen\n"));

  const QStringList common{"chart", "Nitrogen", "--mass", "100g", "--volume", "10L"};
  const Output printed = RunCommandLine(common + args);
  QCOMPARE(printed.err, QByteArray());
  QCOMPARE(printed.status, 0);
  QCOMPARE(printed.out, exported);
}

QTEST_MAIN(SubcommandsWindowTest)
#include "SubcommandsWindowTest.moc"
