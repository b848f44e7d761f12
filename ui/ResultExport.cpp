#include "ui/ResultExport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "core/NumberText.h"
#include "logic/ChartData.h"
#include "logic/Panel.h"
#include "logic/Session.h"
#include "ui/CalculationSheet.h"
#include "ui/ChartBox.h"
#include "ui/ChartExport.h"
#include "ui/FeedbackLine.h"
#include "ui/FormLayout.h"
#include "ui/MessageText.h"
#include "ui/SheetPrinter.h"

namespace {

constexpr int ConfirmationMs = 5000;

QString QNumber(double x) {
  return QText(TextOf(x));
}

std::string Translated(const std::string& text) {
  return QCoreApplication::translate("ResultSummary", text.c_str()).toStdString();
}

// The suffixes in a filter such as "JPEG image (*.jpg *.jpeg)", the first one the filter's own.
QStringList FilterSuffixes(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  QStringList suffixes;
  for (const QRegularExpressionMatch& m : pattern.globalMatch(filter)) suffixes << m.captured(1);
  return suffixes;
}

// A name whose suffix none of the filters writes gets the chosen filter's own.
QString WithSuffix(QString path, const QString& filter, const QStringList& filters) {
  const QString suffix = QFileInfo(path).suffix();
  for (const QString& f : filters) {
    if (FilterSuffixes(f).contains(suffix, Qt::CaseInsensitive)) return path;
  }
  if (path.endsWith(QLatin1Char('.'))) path.chop(1);
  return path + QLatin1Char('.') + FilterSuffixes(filter).value(0);
}

// Whether a chart read `charted` for the calculation's value of this field: the value itself, as
// it was typed, or the solved one as its field shows it, cut to the field's decimals.
bool ChartedFor(double charted, const CalculationRecord& r, Field field) {
  const GasState& s = r.state;
  if (charted == (field == Field::Grams ? s.MassG : s.VolumeL)) return true;
  GasState shown = r.state;
  const Outcome<std::vector<FieldText>> texts = ShowResults(shown, r.solved, {});
  if (!texts) return false;
  return std::any_of(texts->begin(), texts->end(), [&](const FieldText& t) {
    return t.field == field && ValueOf(t.text) == charted;
  });
}

}  // namespace

ResultExport::ResultExport(QMainWindow& window, ChartBox& chart, FeedbackLine& status,
                           const Session& session)
    : QObject(&window), window_(window), chart_(chart), status_(status), session_(session) {}

ResultExport::~ResultExport() = default;

std::vector<SummaryRow> ResultExport::SheetRows() const {
  const std::optional<CalculationRecord>& record = session_.LastCalculation();
  if (!record) return {};
  std::vector<SummaryRow> rows =
      SummarizeResult(*record, [](const Message& note) { return MessageText(note).toStdString(); });
  for (SummaryRow& row : rows) {
    if (row.quantity == "Gas") row.value = GasText({record->GasRow(), false}).toStdString();
    row.quantity = Translated(row.quantity);
    if (!row.unit.empty()) row.unit = Translated(row.unit);
    if (row.wordValue) row.value = Translated(row.value);
  }
  return rows;
}

// Data for other programs, in English whatever the window's language.
QString ResultExport::ResultsText() const {
  if (!session_.LastCalculation()) return {};
  return QText(JoinTabbed(SummarizeResult(*session_.LastCalculation())));
}

// Everything the sheet shows comes from here: the calculation's summary, the table row of its
// gas and the chart as it stands.
CalculationSheet ResultExport::SheetData() const {
  CalculationSheet sheet;
  const CalculationRecord& record = *session_.LastCalculation();
  const GasTable& table = session_.Table();
  const GasState& s = record.state;
  const std::size_t k = record.GasRow();
  sheet.program = tr("Gas EOS Calculator %1").arg(QStringLiteral(GASEOS_VERSION));
  sheet.made = QDateTime::currentDateTime();
  sheet.gas = GasText({k, false});
  sheet.subject = tr("%1, by the Beattie–Bridgeman equation of state").arg(sheet.gas);
  for (const SummaryRow& row : SheetRows()) {
    sheet.rows << SheetRow{QText(row.quantity), QText(row.value), QText(row.unit), row.solvedFor};
  }
  sheet.constants = {
      {QStringLiteral("A₀"), QNumber(table.A0[k]), tr("atm·L²/mol²")},
      {QStringLiteral("a"), QNumber(table.a[k]), tr("L/mol")},
      {QStringLiteral("B₀"), QNumber(table.B0[k]), tr("L/mol")},
      {QStringLiteral("b"), QNumber(table.b[k]), tr("L/mol")},
      {QStringLiteral("c"), QNumber(table.c[k]), tr("L·K³/mol")},
      {QStringLiteral("M"), QNumber(table.M[k]), tr("g/mol (molar mass)")},
  };
  sheet.legend = tr("P absolute pressure in atm (1 atm = %1 psi); v molar volume in L/mol; T "
                    "temperature in K (0 °C = %2 K); R = %3 L·atm/(mol·K).")
                     .arg(QNumber(s.Patm), QStringLiteral("273.16"), QNumber(s.Rgas));
  if (const std::optional<ChartPlan>& plan = session_.Chart()) {
    sheet.drawChart = [&chart = chart_](QPainter& painter) { chart.Render(painter); };
    sheet.chartSize = chart_.size();
    sheet.chartCaption = ChartCaption(*plan, record);
  }
  sheet.warning = QCoreApplication::translate("Form1", form::DisclaimerText);
  return sheet;
}

// The chart is drawn from the fields as they stood at Calculate range, which need not be the
// calculation's; a sheet filed with both must say when they differ.
QString ResultExport::ChartCaption(const ChartPlan& plan, const CalculationRecord& r) const {
  QString caption =
      tr("Gauge pressure of %1 g of %2 in %3 L from %4 °F to %5 °F: %6 psi to %7 psi.")
          .arg(QNumber(plan.gram), GasText({plan.gasRow, false}), QNumber(plan.litre),
               QNumber(plan.start), QNumber(plan.stop), QText(plan.endPressures[0]),
               QText(plan.endPressures[1]));
  if (plan.gasRow != r.GasRow() || !ChartedFor(plan.gram, r, Field::Grams) ||
      !ChartedFor(plan.litre, r, Field::Litres)) {
    caption +=
        ' ' + tr("The chart was drawn for another gas, mass or volume than the calculation.");
  }
  return caption;
}

// "Nitrogen 70 F 10 L 100 g": the gas, the temperature and the two quantities given.
QString ResultExport::SheetStem() const {
  const CalculationRecord& r = *session_.LastCalculation();
  const GasState& s = r.state;
  QStringList parts{QText(std::string(GasName(r.GasRow()))),
                    QNumber(s.TempF) + QStringLiteral(" F")};
  if (r.solved != Unknown::Pressure) parts << QNumber(s.PsiGauge) + QStringLiteral(" psi");
  if (r.solved != Unknown::Volume) parts << QNumber(s.VolumeL) + QStringLiteral(" L");
  if (r.solved != Unknown::Mass) parts << QNumber(s.MassG) + QStringLiteral(" g");
  return parts.join(QLatin1Char(' '));
}

// The text is itself tab-separated rows, so a spreadsheet takes it as cells and anything else
// as plain lines; the second type names it for programs that ask.
void ResultExport::CopyResults() {
  if (!session_.LastCalculation()) return;
  const QString text = ResultsText();
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(QStringLiteral("text/tab-separated-values"), text.toUtf8());
  QGuiApplication::clipboard()->setMimeData(data);
}

void ResultExport::CopyImage() {
  if (!session_.Chart()) return;
  QGuiApplication::clipboard()->setImage(ChartImage(chart_, 1));
}

void ResultExport::CopyData() {
  if (!session_.Chart()) return;
  QGuiApplication::clipboard()->setText(QText(ChartTable(*session_.Chart(), '\t')));
}

// Made on first use: finding the printers can take a while.
SheetPrinter* ResultExport::Printer() {
  if (printer_) return printer_.get();
  QString error;
  printer_ = LoadSheetPrinter(printModuleFolder_, &error);
  if (!printer_) {
    status_.Show(tr("Could not start printing: %1").arg(error));
    return nullptr;
  }
  QPagedPaintDevice& device = printer_->Device();
  // With no printer to ask, the paper is the one the user's locale names.
  if (printer_->IntoFile()) device.setPageSize(LocalePaper());
  device.setPageMargins(SheetLayout(device.pageLayout().pageSize()).margins(),
                        QPageLayout::Millimeter);
  printer_->SetDocName(tr("Calculation sheet"));
  return printer_.get();
}

void ResultExport::Print() {
  if (!session_.LastCalculation()) return;
  SheetPrinter* printer = Printer();
  if (printer == nullptr) return;
  // Printing into a file proposes the sheet's name where sheets are saved; naming a file makes a
  // printer print into it, so a real printer is left as it is.
  if (printer->IntoFile()) {
    printer->SetFileName(
        QDir(StartFolder(QStandardPaths::DocumentsLocation)).filePath(SheetStem() + ".pdf"));
  }
  if (printDialog_) {
    if (printDialog_(printer->Printer())) PrintSheet();
    return;
  }
  printer->Ask(&window_, [this] { PrintSheet(); });
}

// Printing into a file is saving one, whole or not at all like every other file.
void ResultExport::PrintSheet() {
  SheetPrinter& printer = *printer_;
  if (printer.IntoFile()) {
    RememberFolder(printer.FileName());
    return Write(printer.FileName(),
                 CalculationSheetPdf(SheetData(), printer.Device().pageLayout()));
  }
  if (!PrintCalculationSheet(printer.Device(), SheetData()) || printer.Failed()) {
    return status_.Show(tr("Could not print on %1").arg(printer.Name()));
  }
  Confirm(tr("Sent the calculation sheet to %1").arg(printer.Name()));
}

void ResultExport::ExportSheet() {
  if (!session_.LastCalculation()) return;
  QString filter = tr("PDF document (*.pdf)");
  const QString path = AskPath(tr("Export Calculation Sheet as PDF"), SheetStem() + ".pdf", filter,
                               &filter, QStandardPaths::DocumentsLocation);
  if (path.isEmpty()) return;
  Write(WithSuffix(path, filter, {filter}),
        CalculationSheetPdf(SheetData(), SheetLayout(LocalePaper())));
}

// The folder last saved to in this session, else the user's usual folder for the kind of file.
QString ResultExport::StartFolder(QStandardPaths::StandardLocation usual) const {
  QString folder = lastFolder_;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(usual);
  return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void ResultExport::RememberFolder(const QString& path) {
  if (!path.isEmpty() && QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
    lastFolder_ = QFileInfo(path).absolutePath();
  }
}

QString ResultExport::AskPath(const QString& caption, const QString& name, const QString& filters,
                              QString* chosenFilter, QStandardPaths::StandardLocation usual) {
  const QString proposed = QDir(StartFolder(usual)).filePath(name);
  const QString path = saveDialog_ ? saveDialog_(caption, proposed, filters, chosenFilter)
                                   : QFileDialog::getSaveFileName(&window_, caption, proposed,
                                                                  filters, chosenFilter);
  RememberFolder(path);
  return path;
}

// The name's suffix chooses the format, else the chosen filter; a PNG or JPEG comes at twice
// the size from its filter or from a name ending in "@2x".
void ResultExport::SaveImage() {
  if (!session_.Chart()) return;
  const QString png = tr("PNG image (*.png)");
  const QString png2 = tr("PNG image at twice the size (*.png)");
  const QString jpeg = tr("JPEG image (*.jpg *.jpeg)");
  const QString svg = tr("SVG drawing (*.svg)");
  const QString pdf = tr("PDF document (*.pdf)");
  const QStringList filters{png, png2, jpeg, svg, pdf};
  QString filter = png;
  const QString stem = QText(ChartFileStem(*session_.Chart()));
  QString path = AskPath(tr("Save Chart as Image"), stem + ".png", filters.join(";;"), &filter,
                         QStandardPaths::PicturesLocation);
  if (path.isEmpty()) return;
  path = WithSuffix(path, filter, filters);
  const QFileInfo file(path);
  const QString title = MessageText(session_.Chart()->title);
  const auto is = [&file](const QString& format) {
    return FilterSuffixes(format).contains(file.suffix(), Qt::CaseInsensitive);
  };
  if (is(svg)) return Write(path, ChartSvg(chart_, title));
  if (is(pdf)) return Write(path, ChartPdf(chart_, title));
  const int scale = filter == png2 || file.completeBaseName().endsWith("@2x") ? 2 : 1;
  Write(path, is(jpeg) ? ChartJpeg(chart_, scale) : ChartPng(chart_, scale));
}

void ResultExport::ExportData() {
  if (!session_.Chart()) return;
  QString filter = tr("CSV table (*.csv)");
  const QString stem = QText(ChartFileStem(*session_.Chart()));
  const QString path = AskPath(tr("Export Chart Data"), stem + ".csv", filter, &filter,
                               QStandardPaths::DocumentsLocation);
  if (path.isEmpty()) return;
  Write(WithSuffix(path, filter, {filter}),
        QByteArray::fromStdString(ChartTable(*session_.Chart(), ',')));
}

// A failure shown stays: a save that works does not answer it.
void ResultExport::Write(const QString& path, const QByteArray& bytes) {
  const QString shown = QDir::toNativeSeparators(path);
  if (bytes.isEmpty()) return status_.Show(tr("Could not make the file %1").arg(shown));
  const QString why = WriteWhole(path, bytes);
  if (!why.isEmpty()) return status_.Show(tr("Could not write %1: %2").arg(shown, why));
  Confirm(tr("Saved %1").arg(QFileInfo(path).fileName()));
}

// Made on first use; each confirmation starts its few seconds anew.
void ResultExport::Confirm(const QString& text) {
  if (!done_) {
    done_ = new FeedbackLine(window_.statusBar(), QStringLiteral("Done"),
                             FeedbackLine::Tone::Information);
    doneTimer_ = new QTimer(this);
    doneTimer_->setSingleShot(true);
    doneTimer_->setInterval(ConfirmationMs);
    connect(doneTimer_, &QTimer::timeout, done_, [this] { done_->Show({}); });
  }
  done_->Show(text);
  doneTimer_->start();
}
