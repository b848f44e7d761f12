#include "ui/ChartBox.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "core/NumberText.h"
#include "ui/Accessibility.h"
#include "ui/ChartLayout.h"
#include "ui/ControlFactory.h"
#include "ui/MessageText.h"
#include "ui/Theme.h"
#include "ui/Twips.h"

namespace {

const QColor TitleInk = QColor::fromRgba(chart::TitleInk);
const QColor PressureInk = QColor::fromRgba(chart::PressureInk);
const QColor TemperatureInk = QColor::fromRgba(chart::TemperatureInk);
const QColor GridInk = QColor::fromRgba(chart::GridInk);
const QColor DashInk(255, 0, 0);
const QColor VapourInk(128, 0, 160);
const QColor ReferenceInk(0, 110, 110);
constexpr qreal DashWidthPx = 3;
constexpr qreal VapourWidthPx = 2;
constexpr qreal ReferenceWidthPx = 1;
// The plot box, twips: the curve and the vapour-pressure line stay inside it.
const QRectF PlotTwips(825, 600, 7575 - 825, 4725 - 600);
constexpr qreal FocusFrameWidthPx = 2;

// The face the layout was drawn with first, then look-alikes found on other systems.
QFont ChartFont(const std::array<const char*, 4>& families, qreal points) {
  QFont font;
  QStringList names;
  for (const char* family : families) names << QLatin1String(family);
  font.setFamilies(names);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

void Colour(QWidget* w, const QColor& ink, const QColor& ground) {
  QPalette colours = w->palette();
  colours.setColor(QPalette::WindowText, ink);
  colours.setColor(QPalette::Window, ground);
  w->setPalette(colours);
}

QPen VapourPen() {
  QPen dots(VapourInk, VapourWidthPx, Qt::DotLine);
  dots.setCapStyle(Qt::FlatCap);
  return dots;
}

bool InPlot(float y) {
  return std::isfinite(y) && y >= 600 && y <= 4725;
}

}  // namespace

ChartBox::ChartBox(QWidget* parent) : QWidget(parent) {
  resize(Px(7965), Px(5115));
  setAutoFillBackground(true);
  BuildLabels();
  Recolour();
}

void ChartBox::Recolour() {
  // The title bar's text colour has no role of its own in QPalette; BrightText is the light
  // text colour meant to stand on dark bars, which is what it is.
  const QColor paper = theme::GroundFor(palette().color(QPalette::HighlightedText),
                                        {TitleInk, PressureInk, TemperatureInk});
  const QColor bar =
      theme::GroundFor(palette().color(QPalette::BrightText), {TitleInk, PressureInk});
  Colour(this, TitleInk, paper);
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const chart::Label& row = chart::Labels[i];
    const QColor& ground = row.ground == chart::Ground::Bar ? bar : paper;
    Colour(labels_[i], QColor::fromRgba(row.ink), ground);
    // A label on the chart's own ground lets the chart show through, its focus frame as well.
    labels_[i]->setAutoFillBackground(ground != paper);
  }
}

std::span<QLabel* const> ChartBox::PressureLabels() const {
  return std::span(labels_).subspan(chart::FirstPressureLabel, chart::PressureLabelCount);
}

std::span<QLabel* const> ChartBox::TemperatureLabels() const {
  return std::span(labels_).subspan(chart::FirstTemperatureLabel, chart::TemperatureLabelCount);
}

void ChartBox::BuildLabels() {
  const QFont small = ChartFont(chart::SmallFamilies, chart::SmallPoints);
  const QFont axis = ChartFont(chart::AxisFamilies, chart::AxisPoints);
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const chart::Label& row = chart::Labels[i];
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(row.name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(Px(row.at.left), Px(row.at.top), Px(row.at.width), Px(row.at.height));
    label->setAlignment(Horizontal(row.align) | Qt::AlignTop);
    if (row.face == chart::Face::Small) label->setFont(small);
    if (row.face == chart::Face::Axis) label->setFont(axis);
    if (*row.text != '\0') label->setText(tr(row.text));
    if (row.boxed) {
      label->setFrameStyle(QFrame::Box | QFrame::Plain);
      label->setLineWidth(1);
    }
    labels_[i] = label;
  }
}

namespace {

// The number rounded to as many digits as its label holds, or else its leading characters and
// an ellipsis; the whole text is the tooltip. A label would show the end of a text it cannot
// hold, which passes its trailing digits off as the number.
QString Fitted(const QString& whole, const QFontMetrics& metrics, int room) {
  const Outcome<double> value = StrictValue(whole.toStdString());
  for (int digits = 15; value && digits > 0; --digits) {
    const QString rounded = QString::fromStdString(TextOfSignificant(*value, digits));
    if (metrics.horizontalAdvance(rounded) <= room) return rounded;
  }
  return metrics.elidedText(whole, Qt::ElideRight, room);
}

void ShowAxisText(QLabel* label, const std::string& text) {
  const QString whole = QString::fromStdString(text);
  const QFontMetrics metrics(label->font());
  const int room = label->contentsRect().width();
  const bool fits = metrics.horizontalAdvance(whole) <= room;
  label->setText(fits ? whole : Fitted(whole, metrics, room));
  label->setToolTip(fits ? QString() : whole);
}

}  // namespace

void ChartBox::Show(const ChartPlan& plan) {
  Title()->setText(MessageText(plan.title));
  for (std::size_t k = 0; k < TemperatureLabels().size(); ++k) {
    ShowAxisText(TemperatureLabels()[k], plan.tempLabels[k]);
  }
  PressureTitle()->setText(tr("Pressure"));
  PressureUnit()->setText(tr("psi"));
  for (std::size_t i = 0; i < PressureLabels().size(); ++i) {
    ShowAxisText(PressureLabels()[i], plan.pressLabels[i]);
  }
  for (std::size_t s = 0; s < plan.dashes.size(); ++s) dashes_[s] = plan.dashes[s];
  plan_ = plan;
  outOfDate_ = true;  // so that the description and the title are set afresh
  SetOutOfDate(false);
  update();
  emit Drawn();
}

void ChartBox::SetOutOfDate(bool outOfDate) {
  if (outOfDate == outOfDate_ || !plan_) return;
  outOfDate_ = outOfDate;
  QFont title = Title()->font();
  title.setStrikeOut(outOfDate);
  Title()->setFont(title);
  setAccessibleDescription(ChartDescription(*plan_, outOfDate));
  update();
}

void ChartBox::Render(QPainter& painter) {
  painter.fillRect(rect(), palette().window());
  DrawLines(painter);
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (!label->isVisibleTo(this)) continue;
    label->render(&painter, label->pos(), QRegion(), QWidget::DrawWindowBackground);
  }
}

// On screen the labels are widgets of their own and paint themselves above the lines.
void ChartBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawLines(painter);
}

void ChartBox::DrawLines(QPainter& painter) const {
  const QPen border(palette().color(QPalette::WindowText), 0);
  const QPen grid(GridInk, 0);
  for (const chart::Line& line : chart::Grid) {
    painter.setPen(line.border ? border : grid);
    painter.drawLine(QLineF(PxF(line.x1), PxF(line.y1), PxF(line.x2), PxF(line.y2)));
  }
  // The reference's thin line goes under the result's dashes, which stay whole where the two agree.
  if (plan_) DrawCurve(painter, plan_->referenceY, QPen(ReferenceInk, ReferenceWidthPx));
  // Flat ends keep each dash 45 twips long, so the undrawn gaps between dashes stay open.
  QPen dash(DashInk, DashWidthPx);
  dash.setCapStyle(Qt::FlatCap);
  painter.setPen(dash);
  for (const LineShape& line : dashes_) {
    if (line.Visible)
      painter.drawLine(QLineF(PxF(line.X1), PxF(line.Y1), PxF(line.X2), PxF(line.Y2)));
  }
  if (plan_) DrawCurve(painter, plan_->vapourY, VapourPen());
  DrawLegend(painter);
  if (hasFocus()) {
    const QColor mark =
        theme::FocusInk(palette().color(QPalette::Highlight), palette().color(QPalette::Window));
    painter.setPen(QPen(mark, FocusFrameWidthPx));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

// A line through the sweep's points at these heights, wherever it has one and inside the plot:
// the vapour pressure dotted, the reference equation's tank thin and solid.
void ChartBox::DrawCurve(QPainter& painter, std::span<const float> heights, const QPen& pen) const {
  painter.save();
  painter.setClipRect(QRectF(PxF(PlotTwips.x()), PxF(PlotTwips.y()), PxF(PlotTwips.width()),
                             PxF(PlotTwips.height())));
  painter.setPen(pen);
  QPolygonF run;
  const auto flush = [&painter, &run] {
    if (run.size() > 1) painter.drawPolyline(run);
    run.clear();
  };
  for (std::size_t k = 0; k < heights.size(); ++k) {
    const float y = heights[k];
    if (!std::isfinite(y)) {
      flush();
      continue;
    }
    run << QPointF(PxF(1200 + 45 * static_cast<double>(k)), PxF(y));
  }
  flush();
  painter.restore();
}

// The key to the lines, in the plot's top left corner, where a pressure that rises with the
// temperature leaves room; a line only when some of it is shown.
void ChartBox::DrawLegend(QPainter& painter) const {
  if (!plan_) return;
  const auto shown = [](const auto& heights) {
    return std::any_of(heights.begin(), heights.end(), [](float y) { return InPlot(y); });
  };
  QPen dash(DashInk, DashWidthPx);
  dash.setCapStyle(Qt::FlatCap);
  QList<std::pair<QString, std::optional<QPen>>> entries{{tr("gauge pressure"), dash}};
  if (shown(plan_->referenceY)) {
    entries.push_back({tr("reference equation"), QPen(ReferenceInk, ReferenceWidthPx)});
  }
  if (shown(plan_->vapourY)) entries.push_back({tr("vapour pressure"), VapourPen()});
  if (plan_->liquidBelowF) {
    entries.push_back(
        {tr("liquid below %1 °F")
             .arg(QString::fromStdString(TextOf(std::round(*plan_->liquidBelowF * 10) / 10))),
         std::nullopt});
  }
  painter.save();
  // The painter draws in the box's pixels, but sizes a font in points by its device's dots to
  // the inch: on a 1200 dpi page the legend would be twelve times the size of the labels, which
  // draw at the box's own resolution.
  QFont font = PressureLabels()[0]->font();
  font.setPointSizeF(font.pointSizeF() * logicalDpiY() / painter.device()->logicalDpiY());
  painter.setFont(font);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const qreal lineHeight = metrics.height();
  qreal width = 0;
  for (const auto& entry : entries) width = std::max(width, metrics.horizontalAdvance(entry.first));
  const QRectF box(PxF(PlotTwips.x()) + 4, PxF(PlotTwips.y()) + 4, width + 34,
                   lineHeight * static_cast<qreal>(entries.size()) + 6);
  painter.setPen(QPen(GridInk, 0));
  painter.setBrush(palette().window());
  painter.drawRect(box);
  for (int i = 0; i < entries.size(); ++i) {
    const qreal y = box.top() + 3 + lineHeight * i + lineHeight / 2;
    if (const std::optional<QPen>& sample = entries[i].second) {
      painter.setPen(*sample);
      painter.drawLine(QLineF(box.left() + 4, y, box.left() + 26, y));
    }
    painter.setPen(TitleInk);
    painter.drawText(QPointF(box.left() + 30, y + metrics.ascent() / 2.0 - 1), entries[i].first);
  }
  painter.restore();
}

void ChartBox::keyPressEvent(QKeyEvent* event) {
  static const std::array keys{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  const bool moves = std::find(keys.begin(), keys.end(), event->key()) != keys.end();
  if (moves && slider_ && slider_->isEnabled()) {
    QCoreApplication::sendEvent(slider_, event);
    return;
  }
  QWidget::keyPressEvent(event);
}
