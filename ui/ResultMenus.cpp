/*
 * Builds the window's File, Edit and Help menus and connects the entries made here to the exporter
 * or to this object's own methods. Entries that need a result or a chart are gathered in two lists
 * during the building and start disabled. Calculated(), called from outside, enables the first
 * list, and the chart's Drawn signal the second. The shortcut table is read back from the finished
 * menus, so a key set on an entry appears there by itself.
 */
#include "ui/ResultMenus.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "ui/ChartBox.h"
#include "ui/FieldEditing.h"
#include "ui/ManualWindow.h"
#include "ui/ResultExport.h"

namespace {

// One action can have several key sequences; they are joined into one string in the desktop's
// notation.
QString KeysOf(const QAction* action) {
  QStringList keys;
  for (const QKeySequence& k : action->shortcuts()) keys << k.toString(QKeySequence::NativeText);
  return keys.join(QStringLiteral(", "));
}

}  // namespace

// The window is the parent and so deletes this object. export_ is created before the Build methods
// run because they connect entries to it, and the disabling loop follows them because they fill
// its lists.
ResultMenus::ResultMenus(QMainWindow& window, ChartBox& chart, FeedbackLine& status,
                         const Session& session)
    : QObject(&window), window_(window), export_(new ResultExport(window, chart, status, session)) {
  setObjectName(QStringLiteral("ResultMenus"));
  QMenuBar* bar = window.menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  BuildFile(bar->addMenu(tr("&File")));
  BuildEdit(bar->addMenu(tr("&Edit")));
  BuildHelp(bar->addMenu(tr("&Help")));
  for (QAction* action : chartActions_ + resultActions_) action->setEnabled(false);
  connect(&chart, &ChartBox::Drawn, this, &ResultMenus::ChartDrawn);
}

ResultMenus::~ResultMenus() = default;

// tr() gets a variable here, which the translation tools cannot read, so callers mark each literal
// with QT_TR_NOOP. An entry the caller puts in neither list, such as Quit, is not disabled here.
template <class Target>
QAction* ResultMenus::Add(QMenu* menu, const char* name, const char* text, Target* target,
                          void (Target::*run)()) {
  QAction* action = menu->addAction(tr(text));
  action->setObjectName(QLatin1String(name));
  connect(action, &QAction::triggered, target, run);
  return action;
}

void ResultMenus::SetSaveDialog(SaveDialog dialog) {
  export_->SetSaveDialog(std::move(dialog));
}

void ResultMenus::SetPrintDialog(PrintDialog dialog) {
  export_->SetPrintDialog(std::move(dialog));
}

void ResultMenus::SetPrintModuleFolder(const QString& folder) {
  export_->SetPrintModuleFolder(folder);
}

QString ResultMenus::ResultsText() const {
  return export_->ResultsText();
}

void ResultMenus::BuildFile(QMenu* menu) {
  menu->setObjectName(QStringLiteral("menuFile"));
  resultActions_ << Add(menu, "actionPrint", QT_TR_NOOP("&Print…"), export_, &ResultExport::Print);
  // back() is the entry just added, so this line must directly follow its Add. setShortcuts()
  // takes all the platform's keys for printing, where setShortcut() sets one.
  resultActions_.back()->setShortcuts(QKeySequence::Print);
  resultActions_ << Add(menu, "actionExportSheet", QT_TR_NOOP("Export Calculation Sheet as P&DF…"),
                        export_, &ResultExport::ExportSheet);
  menu->addSeparator();
  chartActions_ << Add(menu, "actionSaveChartImage", QT_TR_NOOP("&Save Chart as Image…"), export_,
                       &ResultExport::SaveImage);
  chartActions_ << Add(menu, "actionExportChartData", QT_TR_NOOP("&Export Chart Data…"), export_,
                       &ResultExport::ExportData);
  menu->addSeparator();
  Add(menu, "actionQuit", QT_TR_NOOP("&Quit"), this, &ResultMenus::Quit)
      ->setShortcut(Qt::CTRL | Qt::Key_Q);
}

void ResultMenus::BuildEdit(QMenu* menu) {
  menu->setObjectName(QStringLiteral("menuEdit"));
  new FieldEditing(window_, *menu);
  menu->addSeparator();
  // Ctrl+C is the field's Copy.
  resultActions_ << Add(menu, "actionCopyResults", QT_TR_NOOP("Copy R&esults"), export_,
                        &ResultExport::CopyResults);
  resultActions_.back()->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  chartActions_ << Add(menu, "actionCopyChartImage", QT_TR_NOOP("Copy Chart &Image"), export_,
                       &ResultExport::CopyImage);
  chartActions_ << Add(menu, "actionCopyChartData", QT_TR_NOOP("Copy Chart &Data"), export_,
                       &ResultExport::CopyData);
}

void ResultMenus::BuildHelp(QMenu* menu) {
  menu->setObjectName(QStringLiteral("menuHelp"));
  Add(menu, "actionManual", QT_TR_NOOP("&User Manual"), this, &ResultMenus::Manual)
      ->setShortcuts(QKeySequence::HelpContents);
  Add(menu, "actionShortcuts", QT_TR_NOOP("&Keyboard Shortcuts"), this, &ResultMenus::Shortcuts);
  menu->addSeparator();
  Add(menu, "actionAbout", QT_TR_NOOP("&About Gas EOS Calculator"), this, &ResultMenus::About);
}

// A repeated Drawn does no harm: enabling an enabled action changes nothing.
void ResultMenus::ChartDrawn() {
  for (QAction* action : chartActions_) action->setEnabled(true);
}

void ResultMenus::Calculated() {
  for (QAction* action : resultActions_) action->setEnabled(true);
}

// Shown without blocking the window, which keeps running underneath.
void ResultMenus::Inform(const char* name, const QString& title, const QString& text,
                         Qt::TextFormat format) {
  // open() returns at once, so the box lives on the heap and deletes itself when closed; a local
  // one would vanish as this method returns.
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Close, &window_);
  box->setObjectName(QLatin1String(name));
  // Stated by the caller, so that Qt does not guess it from the text.
  box->setTextFormat(format);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ResultMenus::Manual() {
  // A QPointer turns null when its window is destroyed, and then a new one is made. A window that
  // still exists is reused and brought to the front.
  if (!manual_) manual_ = MakeManualWindow(&window_);
  manual_->show();
  manual_->raise();
  manual_->activateWindow();
}

void ResultMenus::About() {
  Inform("AboutBox", tr("About Gas EOS Calculator"),
         tr("Gas EOS Calculator %1\n\n"
            "Pressure, volume or mass of ten gases by the Beattie–Bridgeman equation of state:\n"
            "P = R·T·(1 − ε)·(v + B)/v² − A/v²,\n"
            "A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).\n\n"
            "Reasonable from about −60 °F to 500 °F and not near a gas's triple point. The "
            "results are approximate: check them independently before you rely on them.\n\n"
            "Licence: MIT")
             .arg(QStringLiteral(GASEOS_VERSION)),
         Qt::PlainText);
}

// Every key the window answers: those of the form and its controls, then those of the menu
// entries, read from the entries themselves.
void ResultMenus::Shortcuts() {
  QList<std::pair<QString, QString>> lines{
      {tr("Tab, Shift+Tab"),
       tr("the next or previous control; leaving a field converts it into its twin")},
      {tr("Return, Enter"), tr("in a field: leave it and calculate, while Calculate is shown")},
      {tr("Space"), tr("press the button that has the focus")},
      {tr("Up, Down"), tr("in the gas list or the stop list: the previous or next entry")},
      {tr("Alt+Down, F4"), tr("open the gas list or the stop list")},
      {tr("Left, Right"), tr("on the slider or the chart: one degree")},
      {tr("Page Up, Page Down"), tr("on the slider or the chart: five degrees")},
      {tr("Home, End"), tr("on the slider or the chart: the ends of the chart")},
      {tr("Alt+F, Alt+E, Alt+H"),
       tr("open a menu; in an open menu the underlined letter chooses an entry")},
      {tr("Alt"), tr("the menu bar; Escape goes back to the form")},
      {tr("Escape"), tr("close a menu, a list or a dialog")},
  };
  // Drops every & and then one closing ellipsis: "Export Calculation Sheet as P&DF…" becomes
  // "Export Calculation Sheet as PDF". The text is taken by value, so the action keeps its own.
  const auto plain = [](QString text) {
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("…"))) text.chop(1);
    return text;
  };
  // Goes one level deep: each entry on the bar must have a menu, and the actions of a submenu
  // would not be listed. Separators have no keys and drop out. Quit gives "Ctrl+Q" and "File →
  // Quit".
  for (const QAction* entry : window_.menuBar()->actions()) {
    for (const QAction* action : entry->menu()->actions()) {
      if (action->shortcuts().isEmpty()) continue;
      lines.append(
          {KeysOf(action), tr("%1 → %2").arg(plain(entry->text()), plain(action->text()))});
    }
  }
  QString table = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"2\">");
  for (const auto& [keys, what] : lines) {
    // Both texts are escaped because a key or a translation may contain < or &. The two-argument
    // arg() fills both places in one pass, so a %2 inside the first text stays as it is.
    table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                 .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
  }
  Inform("ShortcutsBox", tr("Keyboard Shortcuts"), table + QStringLiteral("</table>"),
         Qt::RichText);
}

// As the exit button does.
void ResultMenus::Quit() {
  // The window gets its close event before the application is asked to quit.
  window_.close();
  QCoreApplication::quit();
}
