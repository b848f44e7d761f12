#include "ui/GasBox.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

GasBox::GasBox(QWidget* parent) : QComboBox(parent) {}

// The list would open at the entry last chosen; choosing the typed gas there instead changes
// neither the text nor the choice until the user picks.
void GasBox::showPopup() {
  opening_ = true;
  QComboBox::showPopup();
  opening_ = false;
  if (!typed_ || *typed_ == currentIndex() || *typed_ >= count()) return;
  const QModelIndex entry = model()->index(*typed_, modelColumn(), rootModelIndex());
  view()->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
  view()->scrollTo(entry);
}
