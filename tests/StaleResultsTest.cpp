// Results that no longer belong to the inputs shown are marked out of date: struck out and so
// described to assistive technology, until the next calculation or until the user types into
// them. The marks change nothing else.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "WorkedExample.h"
#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "ui/MainWindow.h"

class StaleResultsTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void changingAnInputMarksTheResults_data();
  void changingAnInputMarksTheResults();
  void typingIntoAResultMakesItCurrent();
  void theNextCalculationClearsTheMarks();

 private:
  QLineEdit* Edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
  bool Stale(const char* name) const;
  void CalculateNitrogenPressure();
};

void StaleResultsTest::init() {
  OpenWindow();
}

void StaleResultsTest::cleanup() {
  CloseWindow();
}

// Struck out, and described as such; the one without the other is a fault. No field here
// carries a mark, so what describes a field is why it is out of date.
bool StaleResultsTest::Stale(const char* name) const {
  const QLineEdit* box = Edit(name);
  const bool struck = box->font().strikeOut();
  const bool described = !box->accessibleDescription().isEmpty();
  if (struck != described)
    qFatal("%s is struck out %d, described as out of date %d", name, struck, described);
  return struck;
}

void StaleResultsTest::CalculateNitrogenPressure() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Click("Calcul"));
  QCOMPARE(drive->Read("Psi").value, WorkedPsiText);
  QVERIFY(!Stale("Psi"));
  QVERIFY(!Stale("Pasc"));
}

void StaleResultsTest::changingAnInputMarksTheResults_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("marks");
  QTest::newRow("gas") << "Gaz"
                       << "Argon" << true;
  QTest::newRow("°F") << "Farenheit"
                      << "80" << true;
  QTest::newRow("°C") << "Celsius"
                      << "30" << true;
  QTest::newRow("liters") << "Litre"
                          << "20" << true;
  QTest::newRow("cu.in.") << "Po_cu"
                          << "500" << true;
  QTest::newRow("grams") << "Gram"
                         << "200" << true;
  QTest::newRow("lb") << "Lb"
                      << "1" << true;
  QTest::newRow("chart start") << "Start_F"
                               << "32" << false;
}

void StaleResultsTest::changingAnInputMarksTheResults() {
  QFETCH(QString, input);
  QFETCH(QString, text);
  QFETCH(bool, marks);
  CalculateNitrogenPressure();
  const QString calculShown = drive->Read("Calcul.shown").value;
  Do(drive->Type(input, text));
  QCOMPARE(Stale("Psi"), marks);
  QCOMPARE(Stale("Pasc"), marks);
  if (marks) {
    QCOMPARE(Edit("Psi")->accessibleDescription(),
             Says(MessageId::ComputedForPressure, {GasArg{4}, "70", "10", "100"}));
  }
  for (const char* given : {"Farenheit", "Litre", "Gram", "Lb", "Po_cu"}) QVERIFY(!Stale(given));
  QCOMPARE(drive->Read("Psi").value, WorkedPsiText);
  if (input != "Gaz") QCOMPARE(drive->Read("Calcul.shown").value, calculShown);
}

// Typing into a result makes it the user's own; its twin follows when the field is left.
void StaleResultsTest::typingIntoAResultMakesItCurrent() {
  CalculateNitrogenPressure();
  Do(drive->Type("Gram", "200"));
  QVERIFY(Stale("Psi"));
  Do(drive->Type("Psi", "50"));
  QVERIFY(!Stale("Psi"));
  QVERIFY(Stale("Pasc"));
  Do(drive->Tab());
  QVERIFY(!Stale("Pasc"));
  Do(drive->Type("Gram", "300"));
  QVERIFY(!Stale("Psi"));
}

// The marks are the last calculation's only: a volume calculation marks its own results, and
// the pressure it read is current again.
void StaleResultsTest::theNextCalculationClearsTheMarks() {
  CalculateNitrogenPressure();
  Do(drive->Type("Gram", "200"));
  QVERIFY(Stale("Psi"));
  Do(drive->Type("Litre", "0"));
  Do(drive->Click("Calcul"));
  QVERIFY(drive->Read("Litre").value != "0");
  for (const char* name : {"Psi", "Pasc", "Litre", "Po_cu", "Newton"}) QVERIFY2(!Stale(name), name);
  Do(drive->Type("Farenheit", "90"));
  for (const char* name : {"Litre", "Po_cu", "Newton"}) QVERIFY2(Stale(name), name);
  QVERIFY(!Stale("Psi"));
  QCOMPARE(Edit("Litre")->accessibleDescription(),
           Says(MessageId::ComputedForVolume, {GasArg{4}, "70", WorkedPsiText, "200"}));
}

QTEST_MAIN(StaleResultsTest)
#include "StaleResultsTest.moc"
