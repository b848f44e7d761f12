#include "ui/ScrollingForm.h"

#include <QCoreApplication>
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

}  // namespace

QWidget* ScrollingFormArea(QMainWindow* window) {
  auto* scroll = new QScrollArea(window);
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
