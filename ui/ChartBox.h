#pragma once
// The chart box. It builds its labels from the chart's layout table once, with the window, and
// paints the table's grid under the dashes of the chart it shows. It keeps the plan
// it shows, so that the chart's numbers can leave the window with it. It takes the focus, shows
// it with a frame, and hands the keys that move a slider to the readout's slider.

#include <QAbstractSlider>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <optional>
#include <span>

#include "logic/ChartPlan.h"
#include "ui/ChartLayout.h"

class QLabel;
class QPainter;

class ChartBox : public QWidget {
  Q_OBJECT

 public:
  explicit ChartBox(QWidget* parent = nullptr);

  // Writes a complete plan: title, axis labels, axis titles, the 67 dashes and the
  // vapour-pressure line with its legend.
  void Show(const ChartPlan& plan);

  // A chart whose gas, mass, volume or range have changed since it was drawn: its title is
  // struck out and its description says so, until the next chart.
  void SetOutOfDate(bool outOfDate);
  bool OutOfDate() const { return outOfDate_; }

  const LineShape& Dash(int s) const { return dashes_.at(static_cast<std::size_t>(s)); }
  // The plan last shown, or none before the first chart.
  const std::optional<ChartPlan>& Plan() const { return plan_; }

  // The whole box as it shows on screen, ground, lines and labels, onto any painter in the
  // box's own pixel coordinates.
  void Render(QPainter& painter);

  // The chart is light paper in every theme: the system colours it is drawn on where the
  // chart's inks read on them, else white.
  void Recolour();

  // The slider that the arrow, page, Home and End keys move while the chart has the focus.
  void SetSlider(QAbstractSlider* slider) { slider_ = slider; }

 signals:
  void Drawn();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DrawLines(QPainter& painter) const;
  void DrawCurve(QPainter& painter, std::span<const float> heights, const QPen& pen) const;
  void DrawLegend(QPainter& painter) const;
  void BuildLabels();
  QLabel* Title() const { return labels_[0]; }
  QLabel* PressureTitle() const { return labels_[1]; }
  QLabel* PressureUnit() const { return labels_[2]; }
  std::span<QLabel* const> PressureLabels() const;
  std::span<QLabel* const> TemperatureLabels() const;

  std::array<LineShape, DashShapeCount> dashes_{};
  std::array<QLabel*, std::tuple_size_v<decltype(chart::Labels)>>
      labels_{};  // as the table has them
  std::optional<ChartPlan> plan_;
  bool outOfDate_ = false;
  QPointer<QAbstractSlider> slider_;
};
