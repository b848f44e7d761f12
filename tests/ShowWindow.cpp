// gaseos-show: the window as the pictures in docs/ show it, left open for a screenshot of the
// whole screen. It follows the desktop palette like the program does (QT_QPA_PLATFORMTHEME,
// qt6ct), and its language (LANGUAGE). Options:
//   --example   the worked example calculated and its chart from 32 to 192 °F drawn
//   --doubts    then the results made out of date, a doubt in Notes and a failure in Status
//   --focus N   the focus on control N, reached with the Tab key as a keyboard user does
//   --restored  the window at its restored size rather than maximised
//   --act A     then the actions A, separated by ';': "type NAME TEXT", "tab", "click NAME",
//               "choose NAME ENTRY", "slide NAME VALUE"
//   --sheet F   then File > Export Calculation Sheet as PDF into the file F, and quit

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <cstdio>

#include "driver/WindowDriver.h"
#include "ui/MainWindow.h"
#include "ui/ResultMenus.h"
#include "ui/Translations.h"

namespace {

bool Failed(const QString& error) {
  if (error.isEmpty()) return false;
  std::fprintf(stderr, "gaseos-show: %s\n", qUtf8Printable(error));
  return true;
}

bool Example(WindowDriver& drive) {
  return !(Failed(drive.Type("Gaz", "Nitrogen")) || Failed(drive.Type("Farenheit", "70")) ||
           Failed(drive.Type("Litre", "10")) || Failed(drive.Type("Gram", "100")) ||
           Failed(drive.Click("Calcul")) || Failed(drive.Type("Start_F", "32")) ||
           Failed(drive.Choose("Stop_F", "192")) || Failed(drive.Click("calcul_range")));
}

bool Doubts(WindowDriver& drive) {
  return !(Failed(drive.Type("Litre", "12 L")) || Failed(drive.Type("Start_F", "490")) ||
           Failed(drive.Tab()));
}

bool Act(WindowDriver& drive, const QString& actions) {
  for (const QString& action : actions.split(u';', Qt::SkipEmptyParts)) {
    const QString step = action.trimmed();
    const QString verb = step.section(u' ', 0, 0);
    const QString name = step.section(u' ', 1, 1);
    const QString rest = step.section(u' ', 2);
    QString error = "unknown action: " + step;
    if (verb == "type") error = drive.Type(name, rest);
    if (verb == "tab") error = drive.Tab();
    if (verb == "click") error = drive.Click(name);
    if (verb == "choose") error = drive.Choose(name, rest);
    if (verb == "slide") error = drive.Slide(name, rest.toInt());
    if (Failed(error)) return false;
  }
  return true;
}

bool Focus(WindowDriver& drive, const QString& name) {
  for (int step = 0; step < 20 && drive.FocusName() != name; ++step) {
    if (Failed(drive.Tab())) return false;
  }
  return drive.FocusName() == name || !Failed(name + " is not on the Tab path");
}

// Through the menu entry itself, with the save dialog answered by `path`.
bool ExportSheet(MainWindow& window, const QString& path) {
  auto* menus = window.findChild<ResultMenus*>("ResultMenus");
  auto* entry = window.findChild<QAction*>("actionExportSheet");
  if (!menus || !entry || !entry->isEnabled()) return !Failed("no calculation sheet to export");
  menus->SetSaveDialog(
      [&path](const QString&, const QString&, const QString&, QString*) { return path; });
  const auto* status = window.findChild<QLabel*>("Status");
  const QString before = status ? status->text() : QString();
  entry->trigger();
  return !(status && status->text() != before && Failed(status->text()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  LoadTranslations(app);
  const QStringList args = QApplication::arguments();
  MainWindow window;
  if (args.contains("--restored")) {
    window.show();
  } else {
    window.showMaximized();
  }
  WindowDriver drive(window);
  if (Failed(drive.StartError())) return 1;
  if (args.contains("--example") && !Example(drive)) return 1;
  if (args.contains("--doubts") && !Doubts(drive)) return 1;
  if (const qsizetype at = args.indexOf("--act"); at > 0 && at + 1 < args.size()) {
    if (!Act(drive, args.at(at + 1))) return 1;
  }
  if (const qsizetype at = args.indexOf("--focus"); at > 0 && at + 1 < args.size()) {
    if (!Focus(drive, args.at(at + 1))) return 1;
  }
  if (const qsizetype at = args.indexOf("--sheet"); at > 0 && at + 1 < args.size()) {
    return ExportSheet(window, args.at(at + 1)) ? 0 : 1;
  }
  return QApplication::exec();
}
