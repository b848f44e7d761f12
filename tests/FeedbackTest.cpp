// The status line, the notes and the line that confirms a save: how a failure and a doubt look,
// what assistive technology hears of them, and the message of a stop list that comes out empty.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/ResultMenus.h"

namespace {

struct Heard {
  QObject* object;
  QAccessible::Event type;
};

// What the window tells assistive technology, in the order it tells it.
QList<Heard> heard;

void Listen(QAccessibleEvent* event) {
  heard << Heard{event->object(), event->type()};
}

int Count(const QObject* object, QAccessible::Event type) {
  return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
    return h.object == object && h.type == type;
  }));
}

}  // namespace

class FeedbackTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void linesLookAndAreAnnounced_data();
  void linesLookAndAreAnnounced();
  void anErrorAgainIsAnnouncedAgainANoteAgainIsNot();
  void aClearedLineLosesItsLookQuietly();
  void emptyStopListSaysWhyThereIsNoStop();
  void everySaveIsAnnounced();

 private:
  QLabel* Line(const QString& name) const { return window->findChild<QLabel*>(name); }
  QWidget* Box(const QString& name) const { return window->findChild<QWidget*>(name + "Line"); }
  QWidget* Icon(const QString& name) const { return window->findChild<QWidget*>(name + "Icon"); }
  void Cause(const QString& line);
  // The note on "100 g" in the grams field.
  static QString ReadInPart() {
    return Says(MessageId::ReadInPart, {Field::Grams, "'100 g'", "100"});
  }
};

void FeedbackTest::initTestCase() {
  QAccessible::installUpdateHandler(Listen);
}

void FeedbackTest::init() {
  OpenWindow();
  heard.clear();
}

void FeedbackTest::cleanup() {
  CloseWindow();
}

// A start that is not a number fails; a mass read only in part is a doubt.
void FeedbackTest::Cause(const QString& line) {
  if (line == "Status") {
    Do(drive->Type("Start_F", "abc"));
  } else {
    Do(drive->Type("Gram", "100 g"));
  }
  Do(drive->Tab());
}

void FeedbackTest::linesLookAndAreAnnounced_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("icon");
  QTest::addColumn<QString>("message");
  QTest::newRow("Status") << "Status" << int{QStyle::SP_MessageBoxCritical}
                          << Says(MessageId::StartNotANumber);
  QTest::newRow("Notes") << "Notes" << int{QStyle::SP_MessageBoxWarning} << ReadInPart();
}

void FeedbackTest::linesLookAndAreAnnounced() {
  QFETCH(QString, line);
  QFETCH(int, icon);
  QFETCH(QString, message);
  QLabel* text = Line(line);
  QVERIFY(text != nullptr);
  const QColor windowGround = window->palette().color(QPalette::Window);
  QVERIFY(!Icon(line)->isVisible());
  Cause(line);
  QCOMPARE(text->text(), message);

  auto* shownIcon = qobject_cast<QLabel*>(Icon(line));
  QVERIFY(shownIcon->isVisible());
  const QImage expected = window->style()
                              ->standardIcon(static_cast<QStyle::StandardPixmap>(icon))
                              .pixmap(shownIcon->pixmap().size())
                              .toImage();
  QCOMPARE(shownIcon->pixmap().toImage(), expected);
  QVERIFY(Box(line)->autoFillBackground());
  QVERIFY(Box(line)->palette().color(QPalette::Window) != windowGround);

  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text);
  QCOMPARE(iface->role(), QAccessible::Notification);
  QCOMPARE(iface->text(QAccessible::Name), message);
  QVERIFY(Count(text, QAccessible::NameChanged) >= 1);
  QCOMPARE(Count(text, QAccessible::ObjectShow), 1);
}

// Failing again is a new answer to the user; leaving a field again with the same doubt is not.
void FeedbackTest::anErrorAgainIsAnnouncedAgainANoteAgainIsNot() {
  Cause("Status");
  Do(drive->Click("calcul_range"));
  QCOMPARE(Count(Line("Status"), QAccessible::ObjectShow), 2);
  Cause("Notes");
  const int before = Count(Line("Notes"), QAccessible::ObjectShow);
  Do(drive->Click("Gram"));
  Do(drive->Tab());
  QCOMPARE(Line("Notes")->text(), ReadInPart());
  QCOMPARE(Count(Line("Notes"), QAccessible::ObjectShow), before);
}

void FeedbackTest::aClearedLineLosesItsLookQuietly() {
  Cause("Status");
  heard.clear();
  Do(drive->Type("Start_F", "32"));
  Do(drive->Tab());
  QVERIFY(Line("Status")->text().isEmpty());
  QVERIFY(!Icon("Status")->isVisible());
  QVERIFY(!Box("Status")->autoFillBackground());
  QVERIFY(Count(Line("Status"), QAccessible::NameChanged) >= 1);
  QCOMPARE(Count(Line("Status"), QAccessible::ObjectShow), 0);
}

// From a start of 485 on no stop lies below 501 °F: leaving the start says so, and so does the
// chart, which has no stop to draw to.
void FeedbackTest::emptyStopListSaysWhyThereIsNoStop() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Start_F", "490"));
  Do(drive->Tab());
  QCOMPARE(window->findChild<QComboBox*>("Stop_F")->count(), 0);
  QCOMPARE(Line("Status")->text(), Says(MessageId::NoStopPossible));
  Do(drive->Type("Start_F", "100"));
  Do(drive->Tab());
  QVERIFY(Line("Status")->text().isEmpty());
  Do(drive->Type("Start_F", "490"));
  Do(drive->Click("calcul_range"));
  QCOMPARE(Line("Status")->text(), Says(MessageId::NoStopPossible));
  Do(drive->Type("Start_F", "484"));
  Do(drive->Click("calcul_range"));
  QCOMPARE(Line("Status")->text(), Says(MessageId::NoStopChosen));
}

// Saving the same file again is a new answer, heard again.
void FeedbackTest::everySaveIsAnnounced() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  window->findChild<ResultMenus*>("ResultMenus")
      ->SetSaveDialog([&folder](const QString&, const QString&, const QString&, QString*) {
        return folder.filePath("chart.png");
      });
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Start_F", "32"));
  Do(drive->Tab());
  Do(drive->Choose("Stop_F", "192"));
  Do(drive->Click("calcul_range"));
  auto* save = window->findChild<QAction*>("actionSaveChartImage");
  save->trigger();
  QCOMPARE(Count(Line("Done"), QAccessible::ObjectShow), 1);
  save->trigger();
  QCOMPARE(Line("Done")->text(), "Saved chart.png");
  QCOMPARE(Count(Line("Done"), QAccessible::ObjectShow), 2);
  QCOMPARE(QAccessible::queryAccessibleInterface(Line("Done"))->role(), QAccessible::Notification);
}

QTEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"
