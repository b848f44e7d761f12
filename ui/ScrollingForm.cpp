#include "ui/ScrollingForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "ui/FormLayout.h"
#include "ui/Twips.h"

namespace {

constexpr int MarginTwips = 75;

struct Extent {
  int width = 0, height = 0;
};

constexpr Extent FormExtent() {
  Extent e;
  for (const form::Control& c : form::Controls) {
    if (c.parent != nullptr) continue;
    e.width = std::max(e.width, c.at.left + c.at.width + MarginTwips);
    e.height = std::max(e.height, c.at.top + c.at.height + MarginTwips);
  }
  return e;
}

// A scroll area learns its new scroll ranges only after it has laid out its bars for a new size,
// and shows or hides the bars for them from a queued call. Maximising the window would paint one
// frame with bars that the form no longer needs; laying the bars out again at once shows the
// frame as it stays.
class FormScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    QEvent relayout(QEvent::LayoutRequest);
    QScrollArea::event(&relayout);
  }
};

}  // namespace

QWidget* ScrollingFormArea(QMainWindow* window) {
  auto* scroll = new FormScrollArea(window);
  scroll->setObjectName(QStringLiteral("FormScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The scroll bars are reached with the mouse; Tab walks the form's own controls, and the area
  // scrolls to each control the focus reaches.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->horizontalScrollBar()->setAccessibleName(
      QCoreApplication::translate("Form1", "Scroll the form sideways"));
  scroll->verticalScrollBar()->setAccessibleName(
      QCoreApplication::translate("Form1", "Scroll the form up and down"));
  window->setCentralWidget(scroll);
  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("Area"));
  constexpr Extent extent = FormExtent();
  area->resize(Px(extent.width), Px(extent.height));
  scroll->setWidget(area);
  return area;
}
