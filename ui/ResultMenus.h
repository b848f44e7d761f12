#pragma once
// The menu bar: the ways results leave the window (ui/ResultExport), the Edit entries of the
// focused field, the manual, the keys and the about box. An entry stays disabled while there is
// nothing for it to act on.

#include <QObject>
#include <QPointer>
#include <QString>

#include "ui/ResultExport.h"

class Session;
class ChartBox;
class FeedbackLine;
class QAction;
class QDialog;
class QMainWindow;
class QMenu;

class ResultMenus : public QObject {
  Q_OBJECT

 public:
  using SaveDialog = ResultExport::SaveDialog;
  using PrintDialog = ResultExport::PrintDialog;

  ResultMenus(QMainWindow& window, ChartBox& chart, FeedbackLine& status, const Session& session);
  ~ResultMenus() override;

  // The dialogs the exporter asks through, in place of Qt's own.
  void SetSaveDialog(SaveDialog dialog);
  void SetPrintDialog(PrintDialog dialog);
  void SetPrintModuleFolder(const QString& folder);

  // A calculation succeeded: there is something to copy and to print.
  void Calculated();

  // The summary Copy Results puts on the clipboard: data, in English in every language.
  QString ResultsText() const;

 private:
  template <class Target>
  QAction* Add(QMenu* menu, const char* name, const char* text, Target* target,
               void (Target::*run)());
  void BuildFile(QMenu* menu);
  void BuildEdit(QMenu* menu);
  void BuildHelp(QMenu* menu);
  void ChartDrawn();

  void Manual();
  void About();
  void Shortcuts();
  void Quit();
  void Inform(const char* name, const QString& title, const QString& text, Qt::TextFormat format);

  QMainWindow& window_;
  ResultExport* export_;
  QList<QAction*> resultActions_;
  QList<QAction*> chartActions_;
  QPointer<QDialog> manual_;
};
