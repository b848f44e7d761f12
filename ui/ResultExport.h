#pragma once
// The ways results leave the window: the summary of the last calculation, the chart as a picture
// and the chart's numbers, onto the clipboard or into a file, and the calculation sheet on paper
// or as PDF. A file is written whole or not at all; a failure says why in the status line and
// changes nothing else, a success says so for a few seconds beside it. The dialogs start in the
// folder last saved to.

#include <QCoreApplication>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "logic/ChartPlan.h"
#include "logic/ResultSummary.h"

class Session;
class ChartBox;
class FeedbackLine;
class QMainWindow;
class QPrinter;
class SheetPrinter;
class QTimer;
struct CalculationSheet;

class ResultExport : public QObject {
  Q_OBJECT

 public:
  // Asks where to save: the caption, the proposed file name as a path in the folder to start in,
  // and the filters; gives the chosen path (empty when cancelled) and sets the chosen filter.
  using SaveDialog = std::function<QString(const QString& caption, const QString& name,
                                           const QString& filters, QString* chosenFilter)>;
  // Lets the user set up the printer; true to print.
  using PrintDialog = std::function<bool(QPrinter& printer)>;

  // The summary, the sheet and the chart data come from the session's records of the last
  // calculation and the last chart, never from the window's fields.
  ResultExport(QMainWindow& window, ChartBox& chart, FeedbackLine& status, const Session& session);
  ~ResultExport() override;

  void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }
  void SetPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }
  // Where the print module is looked for: beside the program, unless a test says otherwise.
  void SetPrintModuleFolder(const QString& folder) { printModuleFolder_ = folder; }

  // The summary Copy Results puts on the clipboard: data, in English in every language.
  QString ResultsText() const;

  // Each does nothing while there is nothing for it to act on.
  void Print();
  void ExportSheet();
  void SaveImage();
  void ExportData();
  void CopyResults();
  void CopyImage();
  void CopyData();

 private:
  // The summary rows of the last calculation in the user's language, as the sheet shows them.
  std::vector<SummaryRow> SheetRows() const;
  CalculationSheet SheetData() const;
  QString ChartCaption(const ChartPlan& plan, const CalculationRecord& r) const;
  QString SheetStem() const;
  SheetPrinter* Printer();
  void PrintSheet();

  QString StartFolder(QStandardPaths::StandardLocation usual) const;
  void RememberFolder(const QString& path);
  QString AskPath(const QString& caption, const QString& name, const QString& filters,
                  QString* chosenFilter, QStandardPaths::StandardLocation usual);
  void Write(const QString& path, const QByteArray& bytes);
  void Confirm(const QString& text);

  QMainWindow& window_;
  ChartBox& chart_;
  FeedbackLine& status_;
  const Session& session_;
  SaveDialog saveDialog_;
  PrintDialog printDialog_;
  QString printModuleFolder_ = QCoreApplication::applicationDirPath();
  QString lastFolder_;  // the folder last chosen in this session
  std::unique_ptr<SheetPrinter> printer_;
  FeedbackLine* done_ = nullptr;
  QTimer* doneTimer_ = nullptr;
};
