#pragma once
// The readout's slider. The style draws no focus mark on a scroll bar, so this one draws its
// own frame while it has the focus, in the colour of the other controls' focus marks.

#include <QScrollBar>

class MarkedScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit MarkedScrollBar(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
