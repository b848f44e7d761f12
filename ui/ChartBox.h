#pragma once
// Picture1: the chart box. It owns the fixed line shapes and labels of the chart, created once
// with the window, and paints the line shapes from their stored end points. It takes the
// focus, shows it with a frame, and hands the keys that move a slider to the readout's slider.

#include <QAbstractSlider>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>

#include "logic/ChartPlan.h"

class QLabel;

class ChartBox : public QWidget {
  Q_OBJECT

 public:
  explicit ChartBox(QWidget* parent = nullptr);

  // Writes a complete plan: title, axis labels, axis titles and the 67 dashes.
  void Show(const ChartPlan& plan);

  const LineShape& Line4(int s) const { return line4_.at(static_cast<std::size_t>(s)); }

  // The chart is light paper in every theme: the system colours it is drawn on where the
  // chart's inks read on them, else white.
  void Recolour();

  // The slider that the arrow, page, Home and End keys move while the chart has the focus.
  void SetSlider(QAbstractSlider* slider) { slider_ = slider; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildLines();
  void BuildLabels();
  QLabel* MakeLabel(const QString& name, QRect twips, Qt::Alignment align);

  std::array<LineShape, 19> line1_{};  // left border, vertical grid, right border
  std::array<LineShape, 12> line2_{};  // bottom border, horizontal grid, top border
  std::array<LineShape, Line4Count> line4_{};
  std::array<QLabel*, 10> label3_{};
  std::array<QLabel*, 9> label4_{};
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
  QLabel* label9_ = nullptr;
  QPointer<QAbstractSlider> slider_;
};
