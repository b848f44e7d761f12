#pragma once
// Data flow: the fields hold every quantity only as text. Typing raises Change, which runs
// CheckReady to put Calcul on the row of the one missing quantity; leaving a field writes its
// converted value into its twin. A click on Calcul hands the field texts to the calculation
// (PanelLogic), which runs the model's solver on GasState and returns the texts to write back
// into the fields; the range frame and the slider hand them to the chart functions, whose plan
// the chart box Picture1 shows.

#include <QMainWindow>
#include <array>
#include <string>
#include <vector>

#include "GasState.h"
#include "GasTable.h"
#include "Outcome.h"
#include "PanelLogic.h"

class ChartBox;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// Replaces every entry of a combo box without raising any of its signals; afterwards no entry
// is chosen and its text is empty.
void ReplaceEntries(QComboBox& box, const std::vector<std::string>& entries);

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  const GasState& State() const { return state_; }
  // The Top of Calcul in twips, read back from its position.
  int CalculTop() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildQuantityRows(QWidget* area);
  void BuildRangeFrame(QWidget* area);
  void BuildReadoutAndChart(QWidget* area);
  void BuildInformation(QWidget* area);
  void SetTabOrder();
  void Connect();

  void Form_Load();
  void Gaz_Change();
  void Gaz_Click();
  void CheckReady();
  void LinkedField_LostFocus(Field left);
  void Calcul_Click();
  void Command2_Click();
  void Start_F_LostFocus();
  void calcul_range_Click();
  void HScroll1_Change();

  void Fail(Fault fault);
  void Succeed();
  QLineEdit* Box(Field f) const;
  std::array<QLineEdit*, 9> LostFocusBoxes() const;

  GasTable table_;
  GasState state_;

  std::array<QLineEdit*, 20> Text1{};  // caption boxes; 13 and 16 are not used
  QComboBox* Gaz = nullptr;
  QLineEdit* Celsius = nullptr;
  QLineEdit* Farenheit = nullptr;
  QLineEdit* Pasc = nullptr;
  QLineEdit* Psi = nullptr;
  QLineEdit* Litre = nullptr;
  QLineEdit* Po_cu = nullptr;
  QLineEdit* Gram = nullptr;
  QLineEdit* Lb = nullptr;
  QPushButton* Calcul = nullptr;
  QLineEdit* Newton = nullptr;

  QGroupBox* Frame1 = nullptr;
  QLineEdit* Start_F = nullptr;
  QComboBox* Stop_F = nullptr;
  QPushButton* calcul_range = nullptr;

  std::array<QLabel*, 3> Label10{};
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  ChartBox* Picture1 = nullptr;

  std::array<QLabel*, 47> Label1{};  // 23 to 25 and 46
  QPushButton* Command2 = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::array<QLabel*, 5> Label2{};  // 2 is not used

  QLabel* Status = nullptr;
};
