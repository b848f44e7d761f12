#pragma once
// The gas box: an editable list of the ten gases. A name typed in any letter case stands for
// its gas, so the list opens at that gas, not at the one last chosen, and Return in the open
// list keeps the gas typed.

#include <QComboBox>
#include <optional>

class GasBox : public QComboBox {
  Q_OBJECT

 public:
  explicit GasBox(QWidget* parent = nullptr);

  // The entry the typed text names, or none.
  void SetTypedEntry(std::optional<int> row) { typed_ = row; }

  void showPopup() override;

  // Whether the list is being opened: it then selects the entry last chosen, which chooses
  // nothing.
  bool Opening() const { return opening_; }

 private:
  std::optional<int> typed_;
  bool opening_ = false;
};
