#include "ui/ResultMenus.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>

#include "logic/Calculator.h"
#include "logic/ChartData.h"
#include "logic/ResultSummary.h"
#include "ui/ChartBox.h"
#include "ui/ChartExport.h"
#include "ui/FeedbackLine.h"
#include "ui/MessageText.h"

namespace {

QString QText(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Translated(const std::string& text) {
  return QCoreApplication::translate("ResultSummary", text.c_str()).toStdString();
}

QString Keys(QKeyCombination keys) {
  return QKeySequence(keys).toString(QKeySequence::NativeText);
}

}  // namespace

ResultMenus::ResultMenus(QMainWindow& window, ChartBox& chart, FeedbackLine& status,
                         const Calculator& session)
    : QObject(&window), window_(window), chart_(chart), status_(status), session_(session) {
  setObjectName(QStringLiteral("ResultMenus"));
  QMenuBar* bar = window.menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  BuildFile(bar->addMenu(tr("&File")));
  BuildEdit(bar->addMenu(tr("&Edit")));
  BuildHelp(bar->addMenu(tr("&Help")));
  for (QAction* action : chartActions_) action->setEnabled(false);
  copyResults_->setEnabled(false);
  connect(&chart_, &ChartBox::Drawn, this, &ResultMenus::ChartDrawn);
}

QAction* ResultMenus::Add(QMenu* menu, const char* name, const char* text,
                          void (ResultMenus::*run)()) {
  QAction* action = menu->addAction(tr(text));
  action->setObjectName(QLatin1String(name));
  connect(action, &QAction::triggered, this, run);
  return action;
}

void ResultMenus::BuildFile(QMenu* menu) {
  menu->setObjectName(QStringLiteral("menuFile"));
  chartActions_ << Add(menu, "actionSaveChartImage", QT_TR_NOOP("Save Chart as Image…"),
                       &ResultMenus::SaveImage);
  chartActions_ << Add(menu, "actionExportChartData", QT_TR_NOOP("Export Chart Data…"),
                       &ResultMenus::ExportData);
  menu->addSeparator();
  Add(menu, "actionQuit", QT_TR_NOOP("Quit"), &ResultMenus::Quit)
      ->setShortcut(Qt::CTRL | Qt::Key_Q);
}

void ResultMenus::BuildEdit(QMenu* menu) {
  menu->setObjectName(QStringLiteral("menuEdit"));
  // Ctrl+C stays the fields' own copy.
  copyResults_ =
      Add(menu, "actionCopyResults", QT_TR_NOOP("Copy Results"), &ResultMenus::CopyResults);
  copyResults_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  chartActions_ << Add(menu, "actionCopyChartImage", QT_TR_NOOP("Copy Chart Image"),
                       &ResultMenus::CopyImage);
  chartActions_ << Add(menu, "actionCopyChartData", QT_TR_NOOP("Copy Chart Data"),
                       &ResultMenus::CopyData);
}

void ResultMenus::BuildHelp(QMenu* menu) {
  menu->setObjectName(QStringLiteral("menuHelp"));
  Add(menu, "actionAbout", QT_TR_NOOP("About"), &ResultMenus::About);
  Add(menu, "actionShortcuts", QT_TR_NOOP("Keyboard Shortcuts"), &ResultMenus::Shortcuts);
}

void ResultMenus::ChartDrawn() {
  for (QAction* action : chartActions_) action->setEnabled(true);
}

void ResultMenus::Calculated() {
  copyResults_->setEnabled(true);
}

QString ResultMenus::ResultsText() const {
  const std::optional<CalculationRecord>& record = session_.LastCalculation();
  if (!record) return {};
  std::vector<SummaryRow> rows =
      SummarizeResult(*record, [](const Message& note) { return MessageText(note).toStdString(); });
  for (SummaryRow& row : rows) {
    row.quantity = Translated(row.quantity);
    if (!row.unit.empty()) row.unit = Translated(row.unit);
    if (row.wordValue) row.value = Translated(row.value);
  }
  return QText(JoinTabbed(rows));
}

// The text is itself tab-separated rows, so a spreadsheet takes it as cells and anything else
// as plain lines; the second type names it for programs that ask.
void ResultMenus::CopyResults() {
  if (!session_.LastCalculation()) return;
  const QString text = ResultsText();
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(QStringLiteral("text/tab-separated-values"), text.toUtf8());
  QGuiApplication::clipboard()->setMimeData(data);
}

void ResultMenus::CopyImage() {
  if (!chart_.Plan()) return;
  QGuiApplication::clipboard()->setImage(ChartImage(chart_, 1));
}

void ResultMenus::CopyData() {
  if (!chart_.Plan()) return;
  QGuiApplication::clipboard()->setText(QText(ChartTable(*chart_.Plan(), '\t')));
}

QString ResultMenus::AskPath(const QString& caption, const QString& name, const QString& filters,
                             QString* chosenFilter) const {
  if (saveDialog_) return saveDialog_(caption, name, filters, chosenFilter);
  return QFileDialog::getSaveFileName(&window_, caption, name, filters, chosenFilter);
}

// The extension chooses the format; a PNG comes at twice the size from its filter or from a
// name ending in "@2x".
void ResultMenus::SaveImage() {
  if (!chart_.Plan()) return;
  const QString png = tr("PNG image (*.png)");
  const QString png2 = tr("PNG image at twice the size (*.png)");
  const QString svg = tr("SVG drawing (*.svg)");
  QString filter = png;
  const QString stem = QText(ChartFileStem(*chart_.Plan()));
  QString path = AskPath(tr("Save Chart as Image"), stem + ".png",
                         QStringList{png, png2, svg}.join(";;"), &filter);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += filter == svg ? ".svg" : ".png";
  const QFileInfo file(path);
  if (file.suffix().compare("svg", Qt::CaseInsensitive) == 0) {
    return Write(path, ChartSvg(chart_, QText(chart_.Plan()->title)));
  }
  const bool twice = filter == png2 || file.completeBaseName().endsWith("@2x");
  Write(path, ChartPng(chart_, twice ? 2 : 1));
}

void ResultMenus::ExportData() {
  if (!chart_.Plan()) return;
  QString filter = tr("CSV table (*.csv)");
  const QString stem = QText(ChartFileStem(*chart_.Plan()));
  QString path = AskPath(tr("Export Chart Data"), stem + ".csv", filter, &filter);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += ".csv";
  Write(path, QByteArray::fromStdString(ChartTable(*chart_.Plan(), ',')));
}

void ResultMenus::Write(const QString& path, const QByteArray& bytes) {
  const QString why = WriteWhole(path, bytes);
  if (why.isEmpty()) return status_.Show({});
  status_.Show(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), why));
}

// Shown without blocking the window, which keeps running underneath.
void ResultMenus::Inform(const char* name, const QString& title, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Close, &window_);
  box->setObjectName(QLatin1String(name));
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ResultMenus::About() {
  Inform("AboutBox", tr("About"),
         tr("Gas EOS Calculator %1\n\n"
            "Pressure, volume or mass of ten gases by the Beattie–Bridgeman equation of state:\n"
            "P = R·T·(1 − ε)·(v + B)/v² − A/v²,\n"
            "A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).\n\n"
            "Reasonable from about −60 °F to 500 °F and not near a gas's triple point. The "
            "results are approximate: check them independently before you rely on them.\n\n"
            "Licence: MIT")
             .arg(QStringLiteral(GASEOS_VERSION)));
}

void ResultMenus::Shortcuts() {
  const QString lines =
      tr("%1: Copy Results\n"
         "%2: Quit\n"
         "Alt+F, Alt+E, Alt+H: the menus\n"
         "Tab, Shift+Tab: the next or previous control; leaving a field converts it into its "
         "twin\n"
         "Left, Right: the chart's slider by one degree\n"
         "Page Up, Page Down: the slider by five degrees\n"
         "%3, %4: copy and paste in a field");
  Inform("ShortcutsBox", tr("Keyboard Shortcuts"),
         lines.arg(Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C), Keys(Qt::CTRL | Qt::Key_Q),
                   QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
                   QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)));
}

// As the exit button does.
void ResultMenus::Quit() {
  window_.close();
  QCoreApplication::quit();
}
