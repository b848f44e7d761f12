#pragma once
// The real window with its menu bar for the menu and the export tests: a home of the test's own,
// a save dialog that answers as the test says, and the worked example and a chart to act on.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <memory>

#include "WorkedExample.h"
#include "core/NumberText.h"
#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "logic/ChartData.h"
#include "ui/CalculationSheet.h"
#include "ui/ChartBox.h"
#include "ui/MainWindow.h"
#include "ui/ResultMenus.h"

inline const QStringList ChartEntries{"actionSaveChartImage", "actionExportChartData",
                                      "actionCopyChartImage", "actionCopyChartData"};
inline const QStringList ResultEntries{"actionPrint", "actionExportSheet", "actionCopyResults"};
inline const QStringList EditEntries{"actionUndo", "actionRedo",  "actionCut",
                                     "actionCopy", "actionPaste", "actionSelectAll"};

// The summary's value cell of the row with this quantity and unit.
inline QString Cell(const QString& summary, const QString& quantity, const QString& unit) {
  for (const QString& line : summary.split('\n')) {
    const QStringList cells = line.split('\t');
    if (cells.size() == 3 && cells[0] == quantity && cells[2] == unit) return cells[1];
  }
  return "no row " + quantity + " [" + unit + "]";
}

class MenuWindowFixture : protected WindowFixture {
 protected:
  // A home of the test's own, with the folders a desktop has, so that where a dialog starts is
  // known and nothing lands in the real one.
  void MakeHome();
  // The window, with a fresh folder to save into and the save dialog answered by the test.
  void OpenWithDialog();
  void CloseWithDialog();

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
  ResultMenus* Menus() const { return Find<ResultMenus>("ResultMenus"); }
  QLabel* Done() const { return window->findChild<QLabel*>("Done"); }
  QString States(const QStringList& names) const {
    QStringList states;
    for (const QString& name : names) states << (Action(name)->isEnabled() ? "on" : "off");
    return states.join(' ');
  }

  void WorkedExample();
  void DrawChart();
  // The title of the chart DrawChart draws.
  static QString ChartTitle() { return Says(MessageId::ChartTitle, {"100", "Nitrogen", "10"}); }
  // The dialog answers with this path inside the folder (or as given when absolute; an empty one
  // cancels).
  void Answer(const QString& path, const QString& filter = {});
  QLabel* NotesLabel();

  std::unique_ptr<QTemporaryDir> folder;
  QTemporaryDir home;
  QString offeredName;
  QString offeredFilters;
  QString answer;
  QString answerFilter;
};

inline void MenuWindowFixture::MakeHome() {
  QVERIFY(home.isValid());
  QVERIFY(QDir(home.path()).mkpath("Pictures"));
  QVERIFY(QDir(home.path()).mkpath("Documents"));
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
}

inline void MenuWindowFixture::OpenWithDialog() {
  OpenWindow();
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

inline void MenuWindowFixture::CloseWithDialog() {
  CloseWindow();
  folder.reset();
  answer.clear();
  answerFilter.clear();
}

inline void MenuWindowFixture::WorkedExample() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Click("Calcul"));
  QCOMPARE(Text("Psi").left(7), QString(WorkedPsiText).left(7));
}

inline void MenuWindowFixture::DrawChart() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Start_F", "32"));
  Do(drive->Tab());
  Do(drive->Choose("Stop_F", "192"));
  Do(drive->Click("calcul_range"));
  QVERIFY(Chart()->Plan().has_value());
}

inline void MenuWindowFixture::Answer(const QString& path, const QString& filter) {
  answer = path.isEmpty() || QDir::isAbsolutePath(path) ? path : folder->filePath(path);
  answerFilter = filter;
}

// Another part of the window may already own the notes; the test only writes into them.
inline QLabel* MenuWindowFixture::NotesLabel() {
  auto* notes = window->findChild<QLabel*>("Notes");
  if (!notes) qFatal("the window has no Notes line");
  return notes;
}
