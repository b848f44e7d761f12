#pragma once
// Every text of the window has an ink of its own, chosen with the ground it stands on, so that
// each pair reads at a contrast of at least 4.5:1 whatever the desktop palette is. The form's
// own grounds (the row colours, yellow, white, grey) keep their colours and take a dark ink;
// grounds the palette gives take black or white, whichever reads better on them, chosen again
// whenever the application's palette changes.

#include <QColor>
#include <initializer_list>

#include "ui/ControlFactory.h"
#include "ui/FormLayout.h"

class QWidget;

namespace theme {

inline constexpr double LeastTextContrast = 4.5;

// The contrast ratio of WCAG 2, from 1 (the same luminance) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on the worst of the grounds.
QColor InkOn(std::initializer_list<QColor> grounds);

// The dimmer ink of the disabled look: a grey where one reads, else black or white.
QColor DimInkOn(const QColor& ground);

// `wanted` where every one of the inks reads on it, else white.
QColor GroundFor(const QColor& wanted, std::initializer_list<QColor> inks);

// The ink of a focus mark on `ground`: the palette's highlight where it stands out from the
// ground at 3:1 (what a mark that is no text needs), else black or white.
QColor FocusInk(const QColor& highlight, const QColor& ground);

// Colours one control of the layout table: its ground, if the table gives one, and the inks of
// every text it draws, chosen with the grounds they are drawn on.
void Paint(QWidget* w, const form::Control& c);

// Paints every control again after the application's palette has changed.
void FollowPalette(QWidget* area, const FormControls& built);

}  // namespace theme
