#pragma once
// Picture1: the chart box. It owns the fixed line shapes and labels of the chart, created once
// with the window, and paints the line shapes from their stored end points. It keeps the plan
// it shows, so that the chart's numbers can leave the window with it.

#include <QPalette>
#include <QRect>
#include <QWidget>
#include <array>
#include <optional>

#include "logic/ChartPlan.h"

class QLabel;
class QPainter;

class ChartBox : public QWidget {
  Q_OBJECT

 public:
  explicit ChartBox(QWidget* parent = nullptr);

  // Writes a complete plan: title, axis labels, axis titles and the 67 dashes.
  void Show(const ChartPlan& plan);

  const LineShape& Line4(int s) const { return line4_.at(static_cast<std::size_t>(s)); }
  // The plan last shown, or none before the first chart.
  const std::optional<ChartPlan>& Plan() const { return plan_; }

  // The whole box as it shows on screen, ground, lines and labels, onto any painter in the
  // box's own pixel coordinates.
  void Render(QPainter& painter);

 signals:
  void Drawn();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawLines(QPainter& painter) const;
  void BuildLines();
  void BuildLabels();
  QLabel* MakeLabel(const QString& name, QRect twips, Qt::Alignment align, const QColor& ink,
                    QPalette::ColorRole ground);

  std::array<LineShape, 19> line1_{};  // left border, vertical grid, right border
  std::array<LineShape, 12> line2_{};  // bottom border, horizontal grid, top border
  std::array<LineShape, Line4Count> line4_{};
  std::array<QLabel*, 10> label3_{};
  std::array<QLabel*, 9> label4_{};
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
  QLabel* label9_ = nullptr;
  std::optional<ChartPlan> plan_;
};
