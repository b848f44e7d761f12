#pragma once
// The form as designed: every control of the window with its place in twips, its text, colours,
// font and alignment, in the order the controls are created (a later control stands above an
// earlier one). The factory builds the window from this table; nothing moves afterwards except
// Calculate, which readiness puts on the row of the missing quantity.

#include <QtGlobal>
#include <array>
#include <cstdint>

#include "logic/Panel.h"

namespace form {

enum class Kind : std::uint8_t {
  Caption,     // a text box showing a fixed text that never takes the focus or input
  Field,       // a text box the user types into
  ReadOnly,    // a text box the program writes and the user can select from
  GasBox,      // an editable combo box with a drop-down list
  StopList,    // a drop-down list that only allows a choice from it
  Button,      // a push button
  Label,       // a one-line text on a coloured ground
  PanelLabel,  // a wrapped text with a single border
  Frame,       // a group box holding other controls
  Slider,      // the horizontal scroll bar of the chart readout
  Chart,       // the chart box
};

enum class Align : std::uint8_t { Left, Right, Centred };

// The window's default face at 8.25 pt, or the same family bold at the size given.
enum class Face : std::uint8_t { Default, Bold825, Bold975, Bold12, Bold135 };

struct Rect {
  int left, top, width, height;
};

// 0xAARRGGBB; no colour (0) leaves the toolkit's own.
using Rgb = std::uint32_t;
inline constexpr Rgb Toolkit = 0;
inline constexpr Rgb LightGreen = 0xFFC0FFC0;
inline constexpr Rgb LightRed = 0xFFFFC0C0;
inline constexpr Rgb Yellow = 0xFFFFFF00;
// The warning ink: a darker red than #FF0000, which reads at only 3.7:1 on the yellow.
inline constexpr Rgb DarkRed = 0xFFC00000;
inline constexpr Rgb Blue = 0xFF0000FF;
inline constexpr Rgb White = 0xFFFFFFFF;
inline constexpr Rgb Grey = 0xFFC0C0C0;

struct Control {
  const char* name;  // objectName, as scenario files and screen readers address it
  Kind kind;
  const char* parent;  // the frame holding it, or nullptr for the form
  Rect at;             // twips, relative to the parent
  Rgb ground;
  Rgb ink;
  Face face;
  Align align;
  const char* text;                      // initial text or caption; translated when shown
  const char* accessibleName = nullptr;  // what a screen reader calls it, where not its text
};

inline constexpr const char* WindowTitle =
    QT_TRANSLATE_NOOP("Form1", ">>>GAS EQUATION OF STATE CODE<<<                 Ver. Beta test");
inline constexpr Rect RestoredSize{0, 0, 7620, 6390};

// The Top of each quantity row, where Calculate stands when that quantity is missing.
inline constexpr int PressureRowTop = 600;
inline constexpr int VolumeRowTop = 1125;
inline constexpr int MassRowTop = 1650;

constexpr int RowTop(Unknown unknown) {
  switch (unknown) {
    case Unknown::Pressure:
      return PressureRowTop;
    case Unknown::Volume:
      return VolumeRowTop;
    case Unknown::Mass:
      break;
  }
  return MassRowTop;
}

using enum Kind;
using enum Align;
using enum Face;

// Long fixed texts of the form.
inline constexpr const char* ChartName = QT_TRANSLATE_NOOP(
    "Form1", "Chart of gauge pressure in psi against temperature in degrees Fahrenheit");
inline constexpr const char* InformationText = QT_TRANSLATE_NOOP(
    "Form1",
    ">>>GAS EQUATION OF STATE CODE<<<\n"
    "By the Gas EOS Calculator contributors\n"
    "This program uses the Beattie-Bridgeman equation of state to calculate the "
    "approximate pressure, volume or mass, given two of the three and the "
    "temperature for a specified gaz.\n"
    "The solutions are reasonable for temperatures from about -60°F to 500°F. The "
    "solutions is not valid near the triple point for a given gas.\n"
    "REMEMBER THE  ENGINEER'S GOLDEN RULE:\n"
    "NEVER use a 1/4 inch bolt where a 1/2 bolt will do!");
inline constexpr const char* DisclaimerText = QT_TRANSLATE_NOOP(
    "Form1",
    "THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK. NO ACCURACY IS STATED NOR IMPLIED. "
    "DO NOT USE IT IF YOU ARE NOT ABLE TO independently verify THE RESULT. If you do "
    "not agree, EXIT NOW");
inline constexpr const char* SuggestionText =
    QT_TRANSLATE_NOOP("Form1",
                      "If you find an error or want to suggest an improvement, please "
                      "send me an E-mail with an example of the error or explanation of "
                      "your suggestion.");
inline constexpr const char* LanguageText =
    QT_TRANSLATE_NOOP("Form1",
                      "If you find some langage mistake, please forgive me. I don't speak "
                      "english very well. Thank you\nThe contributors");

// clang-format off
// name, kind, frame, place; ground, ink, face, alignment; text, accessible name.
inline constexpr auto Controls = std::to_array<Control>({
    // Gas and temperature row, quantity rows, Calculate and the Newton readout.
    {"Text1(8)", Caption, nullptr, {450, 75, 465, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Gas :")},
    {"Gaz", GasBox, nullptr, {900, 75, 1890, 315}, Toolkit, Toolkit, Default, Left,
     "", QT_TRANSLATE_NOOP("Form1", "Gas")},
    {"Text1(9)", Caption, nullptr, {2850, 75, 1140, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Temperature :")},
    {"Celsius", Field, nullptr, {4050, 75, 765, 315}, LightGreen, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Celsius")},
    {"Text1(10)", Caption, nullptr, {4800, 75, 315, 315}, LightGreen, Toolkit, Default, Left,
     "°C"},
    {"Farenheit", Field, nullptr, {5250, 75, 765, 315}, LightRed, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Fahrenheit")},
    {"Text1(0)", Caption, nullptr, {6000, 75, 315, 315}, LightRed, Toolkit, Default, Left,
     "°F"},
    {"Text1(5)", Caption, nullptr, {450, 600, 840, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Pressure :")},
    {"Pasc", Field, nullptr, {1350, 600, 1140, 315}, LightGreen, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Pressure in pascals")},
    {"Text1(2)", Caption, nullptr, {2475, 600, 690, 315}, LightGreen, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "pascals")},
    {"Psi", Field, nullptr, {3225, 600, 1140, 315}, LightRed, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Gauge pressure in psi")},
    {"Text1(1)", Caption, nullptr, {4350, 600, 690, 315}, LightRed, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "psi")},
    {"Text1(6)", Caption, nullptr, {450, 1125, 840, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Volume :")},
    {"Litre", Field, nullptr, {1350, 1125, 1140, 315}, LightGreen, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Volume in liters")},
    {"Text1(3)", Caption, nullptr, {2475, 1125, 690, 315}, LightGreen, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "liters")},
    {"Po_cu", Field, nullptr, {3225, 1125, 1140, 315}, LightRed, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Volume in cubic inches")},
    {"Text1(12)", Caption, nullptr, {4350, 1125, 690, 315}, LightRed, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "cu.in.")},
    {"Text1(7)", Caption, nullptr, {450, 1650, 840, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Mass :")},
    {"Gram", Field, nullptr, {1350, 1650, 1140, 315}, LightGreen, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Mass in grams")},
    {"Text1(4)", Caption, nullptr, {2475, 1650, 690, 315}, LightGreen, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "grams")},
    {"Lb", Field, nullptr, {3225, 1650, 1140, 315}, LightRed, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Mass in pounds")},
    {"Text1(11)", Caption, nullptr, {4350, 1650, 690, 315}, LightRed, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "lb")},
    {"Calcul", Button, nullptr, {5100, MassRowTop, 1215, 315}, Toolkit, Toolkit, Bold825, Left,
     QT_TRANSLATE_NOOP("Form1", "Calculate")},
    {"Text1(19)", Caption, nullptr, {6375, 2025, 2415, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Difference by Newton method =")},
    {"Newton", ReadOnly, nullptr, {8850, 2025, 2040, 315}, White, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Last Newton step of the molar volume, in liters per mole")},
    // Temperature range.
    {"Frame1", Frame, nullptr, {75, 2250, 11790, 690}, Toolkit, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "For range of temperature")},
    {"Text1(14)", Caption, "Frame1", {75, 225, 1440, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Start Temperature:")},
    {"Start_F", Field, "Frame1", {1500, 225, 765, 315}, LightRed, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Start temperature in degrees Fahrenheit")},
    {"Text1(15)", Caption, "Frame1", {2250, 225, 315, 315}, LightRed, Toolkit, Default, Left,
     "°F"},
    {"Text1(17)", Caption, "Frame1", {2625, 225, 1440, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Stop Temperature:")},
    {"Stop_F", StopList, "Frame1", {4050, 225, 1065, 315}, Toolkit, Toolkit, Default, Left,
     "", QT_TRANSLATE_NOOP("Form1", "Stop temperature in degrees Fahrenheit")},
    {"Text1(18)", Caption, "Frame1", {5100, 225, 315, 315}, LightRed, Toolkit, Default, Left,
     "°F"},
    // The form's own, created after the frame so that it stands above it.
    {"calcul_range", Button, nullptr, {5475, 2475, 1515, 315}, Toolkit, Toolkit, Bold825, Left,
     QT_TRANSLATE_NOOP("Form1", "Calculate range "), QT_TRANSLATE_NOOP("Form1", "Calculate range")},
    // Slider readout and chart.
    {"Label10(0)", Label, nullptr, {75, 3000, 1665, 240}, Yellow, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "For a temperature of ")},
    {"Label11", Label, nullptr, {1725, 3000, 615, 240}, Yellow, Toolkit, Default, Centred,
     ""},
    {"Label10(1)", Label, nullptr, {2325, 3000, 1365, 240}, Yellow, Toolkit, Default, Centred,
     QT_TRANSLATE_NOOP("Form1", "°F, the pressure is")},
    {"Label12", Label, nullptr, {3675, 3000, 1065, 240}, Yellow, Toolkit, Default, Centred,
     ""},
    {"Label10(2)", Label, nullptr, {4725, 3000, 315, 240}, Yellow, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "psi")},
    {"HScroll1", Slider, nullptr, {75, 3225, 4965, 240}, Toolkit, Toolkit, Default, Left,
     "", QT_TRANSLATE_NOOP("Form1", "Chart temperature in degrees Fahrenheit")},
    {"Picture1", Chart, nullptr, {75, 3450, 7965, 5115}, Toolkit, Toolkit, Default, Left,
     "", ChartName},
    // Information panel, warnings and exit.
    {"Label1(23)", PanelLabel, nullptr, {6375, 0, 5475, 1980}, LightRed, Blue, Default, Left,
     InformationText},
    {"Label1(46)", PanelLabel, nullptr, {8100, 6000, 3750, 375}, Yellow, DarkRed, Bold12, Centred,
     QT_TRANSLATE_NOOP("Form1", "NOT FOR COMMERCIAL USE")},
    {"Label1(24)", PanelLabel, nullptr, {8100, 6450, 3750, 375}, Yellow, DarkRed, Bold135, Centred,
     QT_TRANSLATE_NOOP("Form1", "WARNING")},
    {"Label1(25)", PanelLabel, nullptr, {8100, 6900, 3750, 1275}, Yellow, DarkRed, Bold825, Centred,
     DisclaimerText},
    {"Command2", Button, nullptr, {10800, 8250, 1065, 315}, Toolkit, Toolkit, Bold825, Left,
     QT_TRANSLATE_NOOP("Form1", "E X I T"), QT_TRANSLATE_NOOP("Form1", "Exit")},
    // Feedback panel.
    {"Frame4", Frame, nullptr, {8100, 3000, 3765, 2940}, Grey, Toolkit, Default, Left,
     ""},
    {"Label2(0)", PanelLabel, "Frame4", {150, 150, 3465, 315}, White, Toolkit, Bold975, Centred,
     QT_TRANSLATE_NOOP("Form1", "Gas EOS Calculator contributors")},
    {"Label2(1)", PanelLabel, "Frame4", {150, 450, 3465, 315}, White, Blue, Bold975, Centred,
     QT_TRANSLATE_NOOP("Form1", "Contact: the issue tracker")},
    {"Label2(3)", PanelLabel, "Frame4", {150, 825, 3465, 1290}, White, Toolkit, Bold975, Centred,
     SuggestionText},
    {"Label2(4)", PanelLabel, "Frame4", {150, 2175, 3465, 690}, White, Toolkit, Default, Centred,
     LanguageText},
});
// clang-format on

// The order the Tab key visits the controls in; Calcul only while it is shown.
inline constexpr std::array<const char*, 17> TabOrder{
    "Gaz",     "Psi",    "Litre",    "Gram",    "Farenheit",    "Pasc",
    "Celsius", "Lb",     "Po_cu",    "Start_F", "calcul_range", "Command2",
    "Calcul",  "Newton", "Picture1", "Stop_F",  "HScroll1"};

}  // namespace form
