#pragma once
// The window is a thin controller over logic/. The fields hold every quantity only as text.
// Typing raises a change, which runs the readiness test (MissingQuantity) to put Calculate on
// the row of the one missing quantity; leaving a field writes its converted value into its twin
// (TwinText). A click on Calculate hands the field texts to Calculate and ShowResults, which run
// the model's solver on GasState and return the texts to write back. The range frame and the
// slider hand their texts to the chart functions, whose plan the chart box shows. Failures show
// in the status line, doubts (logic/Notes) in the notes beside it.

#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "logic/LoopCounter.h"
#include "logic/Notes.h"
#include "logic/Panel.h"
#include "model/GasState.h"
#include "model/GasTable.h"
#include "ui/ControlFactory.h"
#include "ui/StartingTexts.h"

class ChartBox;
class FeedbackLine;
class StaleResults;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class ResultMenus;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  const GasState& State() const { return state_; }
  const LoopCounter& Loops() const { return loops_; }
  // The Top of Calculate in twips, read back from its position.
  int CalculTop() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindControls(const FormControls& controls);
  void Connect();
  void ConnectEnter();

  void GasChanged();
  void GasLeft();
  void CheckReady();
  void LeaveField(QLineEdit* box);
  void FieldLeft(Field left);
  void EnterPressed(QLineEdit* box);
  void CalculateClicked();
  void ExitClicked();
  void StartLeft();
  void RangeClicked();
  void SliderChanged();

  void Fail(Fault fault);
  void Succeed();
  void ShowNotes();
  void Write(QLineEdit* box, const std::string& text);
  void MarkResults(Unknown unknown, const CalcTexts& in, const std::vector<FieldText>& writes,
                   bool newtonWritten);
  QLineEdit* FieldBox(Field f) const;

  GasTable table_;
  GasState state_;
  LoopCounter loops_;
  std::optional<Unknown> missing_;
  StartingTexts startingTexts_;
  NoteBoard notes_;

  QComboBox* gasBox = nullptr;
  QLineEdit* celsiusField = nullptr;
  QLineEdit* fahrenheitField = nullptr;
  QLineEdit* pascalField = nullptr;
  QLineEdit* psiField = nullptr;
  QLineEdit* litreField = nullptr;
  QLineEdit* cubicInchField = nullptr;
  QLineEdit* gramField = nullptr;
  QLineEdit* poundField = nullptr;
  QPushButton* calculateButton = nullptr;
  QLineEdit* newtonField = nullptr;
  QLineEdit* startField = nullptr;
  QComboBox* stopList = nullptr;
  QPushButton* rangeButton = nullptr;
  QLabel* readoutTemperature = nullptr;
  QLabel* readoutPressure = nullptr;
  QScrollBar* temperatureSlider = nullptr;
  ChartBox* chartBox = nullptr;
  QPushButton* exitButton = nullptr;
  FeedbackLine* statusLine = nullptr;
  FeedbackLine* notesLine = nullptr;
  StaleResults* staleResults = nullptr;
  ResultMenus* menus_ = nullptr;
};
