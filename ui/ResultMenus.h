#pragma once
// The menu bar and the ways results leave the window: the summary of the last calculation, the
// chart as a picture and the chart's numbers, onto the clipboard or into a file. An entry stays
// disabled while there is nothing for it to act on. A file is written whole or not at all; a
// failure says why in the status line and changes nothing else.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class Calculator;
class ChartBox;
class FeedbackLine;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;

class ResultMenus : public QObject {
  Q_OBJECT

 public:
  // Asks where to save: the caption, the proposed file name and the filters; gives the chosen
  // path (empty when cancelled) and sets the chosen filter.
  using SaveDialog = std::function<QString(const QString& caption, const QString& name,
                                           const QString& filters, QString* chosenFilter)>;

  // The summary and the sheet come from the session's record of the last calculation, never
  // from the window's fields.
  ResultMenus(QMainWindow& window, ChartBox& chart, FeedbackLine& status,
              const Calculator& session);

  void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

  // A calculation succeeded: there is something to copy.
  void Calculated();

  // The summary Copy Results puts on the clipboard.
  QString ResultsText() const;

 private:
  QAction* Add(QMenu* menu, const char* name, const char* text, void (ResultMenus::*run)());
  void BuildFile(QMenu* menu);
  void BuildEdit(QMenu* menu);
  void BuildHelp(QMenu* menu);
  void ChartDrawn();

  void SaveImage();
  void ExportData();
  void CopyResults();
  void CopyImage();
  void CopyData();
  void About();
  void Shortcuts();
  void Quit();

  QString AskPath(const QString& caption, const QString& name, const QString& filters,
                  QString* chosenFilter) const;
  void Write(const QString& path, const QByteArray& bytes);
  void Inform(const char* name, const QString& title, const QString& text);

  QMainWindow& window_;
  ChartBox& chart_;
  FeedbackLine& status_;
  const Calculator& session_;
  SaveDialog saveDialog_;
  QAction* copyResults_ = nullptr;
  QList<QAction*> chartActions_;
};
