#pragma once
// The chart box as designed: its labels, each with its place in twips inside the box, its face,
// ink and first text, and the grid of lines under the curves. The chart box builds itself from
// these tables; a chart changes only the labels' texts and draws its curves over the grid.

#include <QtGlobal>
#include <array>
#include <cstdint>

#include "ui/FormLayout.h"

namespace chart {

// The window's own face, or one of the two faces the axes were drawn with at their sizes.
enum class Face : std::uint8_t { Window, Small, Axis };
inline constexpr std::array<const char*, 4> SmallFamilies{"Small Fonts", "DejaVu Sans",
                                                          "Liberation Sans", "sans-serif"};
inline constexpr qreal SmallPoints = 6.75;
inline constexpr std::array<const char*, 4> AxisFamilies{"Arial", "Liberation Sans", "DejaVu Sans",
                                                         "sans-serif"};
inline constexpr qreal AxisPoints = 8.25;

inline constexpr form::Rgb TitleInk = 0xFF000000;
inline constexpr form::Rgb PressureInk = 0xFF0000C0;
inline constexpr form::Rgb TemperatureInk = 0xFF008000;

// The title bar across the top, or the chart's paper.
enum class Ground : std::uint8_t { Paper, Bar };

struct Label {
  const char* name;  // objectName
  form::Rect at;     // twips, inside the box
  form::Align align;
  Face face;
  form::Rgb ink;
  Ground ground;
  const char* text = "";  // before the first chart; translated when shown
  bool boxed = false;     // a one-pixel box around it
};

// clang-format off
inline constexpr std::array<Label, 23> Labels{{
    {"Label9", {1200, 75, 6015, 315}, form::Centred, Face::Window, TitleInk, Ground::Bar, "", true},
    {"Label5", {0, 75, 765, 165}, form::Right, Face::Window, PressureInk, Ground::Bar,
     QT_TRANSLATE_NOOP("ChartBox", "Pressure")},
    {"Label6", {0, 300, 765, 240}, form::Right, Face::Window, PressureInk, Ground::Bar,
     QT_TRANSLATE_NOOP("ChartBox", "Pressure")},
    // The pressure axis, from the bottom line up.
    {"Label3(0)", {0, 4275, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(1)", {0, 3900, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(2)", {0, 3525, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(3)", {0, 3150, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(4)", {0, 2775, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(5)", {0, 2400, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(6)", {0, 2025, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(7)", {0, 1650, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(8)", {0, 1275, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    {"Label3(9)", {0, 900, 765, 165}, form::Right, Face::Small, PressureInk, Ground::Paper},
    // The temperature axis, from left to right.
    {"Label4(0)", {975, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(1)", {1725, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(2)", {2475, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(3)", {3225, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(4)", {3975, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(5)", {4725, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(6)", {5475, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(7)", {6225, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label4(8)", {6975, 4800, 465, 165}, form::Centred, Face::Axis, TemperatureInk, Ground::Paper},
    {"Label7", {0, 4800, 840, 240}, form::Left, Face::Window, TemperatureInk, Ground::Paper,
     QT_TRANSLATE_NOOP("ChartBox", "Temp.  °F")},
}};
// clang-format on

// Where each axis's labels start in Labels, and how many it has.
inline constexpr std::size_t FirstPressureLabel = 3;
inline constexpr std::size_t PressureLabelCount = 10;
inline constexpr std::size_t FirstTemperatureLabel = 13;
inline constexpr std::size_t TemperatureLabelCount = 9;

inline constexpr form::Rgb GridInk = 0xFFC0C0C0;

// A line in twips inside the box: a border of the plot in the box's ink, or the grey grid.
struct Line {
  float x1, y1, x2, y2;
  bool border;
};

// The plot's borders and its grid: the left border, the vertical lines every 375 twips and the
// right border, then the bottom border, the horizontal lines and the top border.
inline constexpr std::array<Line, 31> Grid = [] {
  std::array<Line, 31> lines{};
  std::size_t n = 0;
  lines[n++] = {825, 4725, 825, 600, true};
  for (int j = 0; j < 17; ++j) {
    const auto x = static_cast<float>(1200 + 375 * j);
    lines[n++] = {x, 4725, x, 600, false};
  }
  lines[n++] = {7575, 4725, 7575, 600, true};
  lines[n++] = {825, 4725, 7575, 4725, true};
  for (int j = 0; j < 10; ++j) {
    const auto y = static_cast<float>(4350 - 375 * j);
    lines[n++] = {825, y, 7575, y, false};
  }
  lines[n++] = {825, 600, 7575, 600, true};
  return lines;
}();

}  // namespace chart
