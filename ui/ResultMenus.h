#pragma once
// The menu bar and the ways results leave the window: the summary of the last calculation, the
// chart as a picture and the chart's numbers, onto the clipboard or into a file, and the
// calculation sheet on paper or as PDF; the Edit entries of the focused field; the manual and
// the keys. An entry stays disabled while there is nothing for it to act on. A file is written
// whole or not at all; a failure says why in the status line and changes nothing else, a
// success says so for a few seconds beside it.

#include <QObject>
#include <QPointer>
#include <QStandardPaths>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "logic/ChartPlan.h"
#include "logic/ResultSummary.h"

class Session;
class ChartBox;
class FeedbackLine;
class QAction;
class QDialog;
class QLabel;
class QMainWindow;
class QMenu;
class QPrinter;
class QTimer;
struct CalculationSheet;

class ResultMenus : public QObject {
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
  ResultMenus(QMainWindow& window, ChartBox& chart, FeedbackLine& status, const Session& session);
  ~ResultMenus() override;

  void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }
  void SetPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }

  // A calculation succeeded: there is something to copy and to print.
  void Calculated();

  // The summary Copy Results puts on the clipboard: data, in English in every language.
  QString ResultsText() const;

 private:
  QAction* Add(QMenu* menu, const char* name, const char* text, void (ResultMenus::*run)());
  void BuildFile(QMenu* menu);
  void BuildEdit(QMenu* menu);
  void BuildHelp(QMenu* menu);
  void ChartDrawn();

  void Print();
  void PrintSheet();
  void ExportSheet();
  void SaveImage();
  void ExportData();
  void CopyResults();
  void CopyImage();
  void CopyData();
  void Manual();
  void About();
  void Shortcuts();
  void Quit();

  // The summary rows of the last calculation in the user's language, as the sheet shows them.
  std::vector<SummaryRow> SheetRows() const;
  CalculationSheet SheetData() const;
  QString ChartCaption(const ChartPlan& plan, const CalculationRecord& r) const;
  QString SheetStem() const;
  QPrinter& Printer();

  QString StartFolder(QStandardPaths::StandardLocation usual) const;
  void RememberFolder(const QString& path);
  QString AskPath(const QString& caption, const QString& name, const QString& filters,
                  QString* chosenFilter, QStandardPaths::StandardLocation usual);
  void Write(const QString& path, const QByteArray& bytes);
  void Confirm(const QString& text);
  void Inform(const char* name, const QString& title, const QString& text, Qt::TextFormat format);

  QMainWindow& window_;
  ChartBox& chart_;
  FeedbackLine& status_;
  const Session& session_;
  SaveDialog saveDialog_;
  PrintDialog printDialog_;
  QList<QAction*> resultActions_;
  QList<QAction*> chartActions_;
  QString lastFolder_;  // the folder last chosen in this session
  std::unique_ptr<QPrinter> printer_;
  QPointer<QDialog> manual_;
  FeedbackLine* done_ = nullptr;
  QTimer* doneTimer_ = nullptr;
};
