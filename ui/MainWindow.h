#pragma once
// The window shows the session (logic/Session) and forwards the user's events to it: each
// field's watch reports the focus arriving and leaving, edits and Return; the buttons, the lists
// and the slider report clicks, choices and moves. Every answer says what to show: texts to
// write, where Calculate stands, the status and the notes, the marks and what is out of date,
// a new chart and readout. The window holds no state of the calculation and reads nothing back
// from a widget that the session knows.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <optional>

#include "logic/Session.h"
#include "ui/ControlFactory.h"

class FeedbackLine;
class FieldStates;
class ResultMenus;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  const ::Session& Session() const { return session_; }
  const FieldStates& States() const { return *states_; }
  // The Top of Calculate in twips, read back from its position.
  int CalculateButtonTop() const;

 private:
  void Connect();
  void ConnectField(Field f);
  void TakeScreenReaderEdits();

  void Show(const Answer& a);
  void Write(const FieldText& w);
  void PlaceCalculate(std::optional<Unknown> unknown);
  void ShowNotes(const std::vector<NoteLine>& notes);
  void ShowChart();
  void ShowReadout(const ReadoutView& readout);
  void SayResult();

  ::Session session_;
  FormHandles form_;
  FeedbackLine* statusLine_ = nullptr;
  FeedbackLine* notesLine_ = nullptr;
  FieldStates* states_ = nullptr;
  ResultMenus* menus_ = nullptr;
  std::optional<Unknown> calculateAt_;
  QStringList said_;  // what the answer being shown tells a screen reader, said at its end
};
