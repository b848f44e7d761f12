/*
 * Lets the style paint the scroll bar, then strokes the focus frame over it.
 */
#include "ui/MarkedScrollBar.h"

#include <QPainter>
#include <QPen>

#include "ui/Theme.h"

namespace {

constexpr qreal FrameWidthPx = 2;

}  // namespace

MarkedScrollBar::MarkedScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void MarkedScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  const QColor mark =
      theme::FocusInk(palette().color(QPalette::Highlight), palette().color(QPalette::Window));
  painter.setPen(QPen(mark, FrameWidthPx));
  painter.setBrush(Qt::NoBrush);
  // The pen straddles the outline, so insetting by half its width keeps the 2 px stroke inside the
  // widget.
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
