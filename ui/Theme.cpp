#include "ui/Theme.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "ui/ChartBox.h"

namespace theme {
namespace {

using form::Kind;
using Role = QPalette::ColorRole;

constexpr std::array Groups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor DarkGrey(0x50, 0x50, 0x50);
const QColor LightGrey(0xB4, 0xB4, 0xB4);

// x^(1/5) by Newton's method from above, for a table built while compiling.
constexpr double FifthRoot(double x) {
  double r = 1;
  for (int i = 0; i < 40; ++i) r = (4 * r + x / (r * r * r * r)) / 5;
  return r;
}

// sRGB's channel values made linear, c^2.4 as c^2 times the fifth root of c^2. Built while
// compiling, the start-up's thousands of contrasts touch no pages of the maths library.
constexpr std::array<double, 256> LinearChannels() {
  std::array<double, 256> linear{};
  for (std::size_t i = 0; i < linear.size(); ++i) {
    const double c = static_cast<double>(i) / 255.0;
    const double s = (c + 0.055) / 1.055;
    linear[i] = c <= 0.04045 ? c / 12.92 : s * s * FifthRoot(s * s);
  }
  return linear;
}
constexpr std::array<double, 256> Linears = LinearChannels();

double Linear(int channel) {
  return Linears[static_cast<std::size_t>(channel)];
}

double Luminance(const QColor& colour) {
  const QColor c = colour.toRgb();
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

// Starts at 21, the highest ratio there is, so an empty list yields 21 and Best then answers
// black.
double Least(const QColor& ink, const std::vector<QColor>& grounds) {
  double least = 21;
  for (const QColor& g : grounds) least = std::min(least, Contrast(ink, g));
  return least;
}

// A tie goes to black. On a single ground the two ratios multiply to 21, so the larger is at least
// 4.58 and passes LeastTextContrast; several grounds together carry no such promise.
QColor Best(const std::vector<QColor>& grounds) {
  return Least(Black, grounds) >= Least(White, grounds) ? Black : White;
}

QColor Fixed(form::Rgb rgb) {
  return QColor::fromRgba(rgb);
}

// `ink` in every colour group: the table's colour where it gives one, else black or white for
// the grounds of that group.
void Ink(QPalette& p, Role ink, std::initializer_list<Role> grounds, form::Rgb fixed) {
  for (const QPalette::ColorGroup g : Groups) {
    std::vector<QColor> under;
    for (const Role r : grounds) under.push_back(p.color(g, r));
    p.setColor(g, ink, fixed != form::Toolkit ? Fixed(fixed) : Best(under));
  }
}

void Ink(QPalette& p, Role ink, std::initializer_list<Role> grounds) {
  Ink(p, ink, grounds, form::Toolkit);
}

// A ground the table fixes; any other stays the palette's and follows it.
void Ground(QPalette& p, Role role, form::Rgb ground) {
  // setColor without a group sets all three, so Ink finds this ground in each.
  if (ground != form::Toolkit) p.setColor(role, Fixed(ground));
}

void PaintCaption(QPalette& p, const form::Control& c) {
  Ground(p, QPalette::Base, c.ground);
  p.setColor(QPalette::Disabled, QPalette::Text,
             DimInkOn(p.color(QPalette::Disabled, QPalette::Base)));
}

void PaintKind(QPalette& p, const form::Control& c) {
  switch (c.kind) {
    case Kind::Caption:
      return PaintCaption(p, c);
    case Kind::Input:
    case Kind::ReadOnly:
      Ground(p, QPalette::Base, c.ground);
      return Ink(p, QPalette::Text, {QPalette::Base}, c.ink);
    case Kind::GasBox:
      Ink(p, QPalette::Text, {QPalette::Base});
      return Ink(p, QPalette::ButtonText, {QPalette::Button});
    case Kind::StopList:
      // A closed list draws its text on the button, the open one on the base.
      Ink(p, QPalette::Text, {QPalette::Button, QPalette::Base});
      return Ink(p, QPalette::ButtonText, {QPalette::Button});
    case Kind::Button:
      return Ink(p, QPalette::ButtonText, {QPalette::Button});
    case Kind::Label:
    case Kind::PanelLabel:
      Ground(p, QPalette::Window, c.ground);
      return Ink(p, QPalette::WindowText, {QPalette::Window}, c.ink);
    case Kind::Frame:
      // A group box draws its caption in the text colour, on the window colour.
      Ground(p, QPalette::Window, c.ground);
      Ink(p, QPalette::WindowText, {QPalette::Window});
      return Ink(p, QPalette::Text, {QPalette::Window});
    case Kind::Slider:
    case Kind::Chart:
      break;
  }
}

// Repaints the form once the palette has reached every control, which happens after the area
// itself hears of the change.
class PaletteFollower : public QObject {
 public:
  // The area owns the follower as its parent. A name absent from built gives a null pointer, which
  // PaintAll skips.
  PaletteFollower(QWidget* area, const FormControls& built) : QObject(area) {
    for (const form::Control& c : form::Controls) {
      controls_.emplace_back(built.value(QLatin1String(c.name)), &c);
    }
    area->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Further changes before the queued call runs share one repaint.
    if (event->type() == QEvent::PaletteChange && !pending_) {
      pending_ = true;
      QMetaObject::invokeMethod(this, &PaletteFollower::PaintAll, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void PaintAll() {
    // Cleared first, so that a change arriving while the controls are painted queues another pass.
    pending_ = false;
    for (const auto& [w, c] : controls_) {
      if (w) Paint(w, *c);
    }
  }

  std::vector<std::pair<QPointer<QWidget>, const form::Control*>> controls_;
  bool pending_ = false;
};

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor InkOn(std::initializer_list<QColor> grounds) {
  return Best(std::vector<QColor>(grounds));
}

QColor DimInkOn(const QColor& ground) {
  const QColor full = InkOn({ground});
  // On white the full ink is black and DarkGrey reads at about 8.1, so it is used; on 0x80 grey it
  // reads at about 2.0 and black is kept.
  const QColor grey = full == Black ? DarkGrey : LightGrey;
  return Contrast(grey, ground) >= LeastTextContrast ? grey : full;
}

QColor GroundFor(const QColor& wanted, std::initializer_list<QColor> inks) {
  const bool allRead = std::all_of(inks.begin(), inks.end(), [&wanted](const QColor& ink) {
    return Contrast(ink, wanted) >= LeastTextContrast;
  });
  // White is returned unmeasured, so the fallback relies on inks dark enough for it.
  return allRead ? wanted : White;
}

QColor FocusInk(const QColor& highlight, const QColor& ground) {
  constexpr double LeastMarkContrast = 3;
  return Contrast(highlight, ground) >= LeastMarkContrast ? highlight : InkOn({ground});
}

void Paint(QWidget* w, const form::Control& c) {
  // The cast is unchecked: a Chart row must name a ChartBox.
  if (c.kind == Kind::Chart) return static_cast<ChartBox*>(w)->Recolour();
  QPalette p = w->palette();
  PaintKind(p, c);
  // Selected text, in every control that shows text the user can select.
  if (c.kind != Kind::Button && c.kind != Kind::Slider) {
    Ink(p, QPalette::HighlightedText, {QPalette::Highlight});
  }
  // Colours set here stop following the application's palette, so the inks go stale on a change
  // until Paint runs again.
  w->setPalette(p);
}

void FollowPalette(QWidget* area, const FormControls& built) {
  new PaletteFollower(area, built);
}

}  // namespace theme
