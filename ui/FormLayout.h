#pragma once
// The form as designed: every control of the window with its place in twips, its text, colours,
// font and alignment, in the order the controls are created (a later control stands above an
// earlier one). The factory builds the window from this table; nothing moves afterwards except
// Calculate, which readiness puts on the row of the missing quantity.

#include <QtGlobal>
#include <array>
#include <cstdint>

#include "logic/Fields.h"
#include "logic/Panel.h"

namespace form {

enum class Kind : std::uint8_t {
  Caption,     // a text box showing a fixed text that never takes the focus or input
  Input,       // a text box the user types into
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

// What the window addresses a control as, besides its objectName: one of the session's fields,
// or one of the other controls it drives.
enum class Part : std::uint8_t {
  None,
  Field,  // the field named beside it
  Calculate,
  CalculateRange,
  Exit,
  ReadoutTemperature,
  ReadoutPressure,
  Slider,
  Chart,
};

struct Role {
  Part part = Part::None;
  ::Field field = ::Field::Gas;
};
constexpr Role Is(::Field f) {
  return {Part::Field, f};
}
constexpr Role Is(Part p) {
  return {p, ::Field::Gas};
}
inline constexpr Role NoRole{};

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
  Role role = NoRole;
  int tab = 0;                          // its place in the Tab order, from 1; 0: Tab passes it by
  const char* tooltip = nullptr;        // what it holds, in which unit
  bool inRange = false;                 // whether the equation's temperature range follows the tip
  std::array<const char*, 2> labels{};  // a caption: the controls beside it that it labels
};

// The caption with the program's name and version, the same in every language.
inline constexpr const char* WindowTitle =
    ">>>GAS EQUATION OF STATE CODE<<<                 Ver. Beta test";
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

// The tooltips of the inputs, and the sentence some of them end with.
inline constexpr const char* RangeTip =
    QT_TRANSLATE_NOOP("Form1", "The equation is reasonable from about -60 °F to 500 °F.");
inline constexpr const char* GasTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Gas: one of the ten gases of the list.\nThe equation is reasonable from about -60 °F to "
    "500 °F, away from the gas's triple point.");
inline constexpr const char* CelsiusTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Temperature in degrees Celsius (°C).\nThe equation is reasonable from about -51 °C to "
    "260 °C.");
inline constexpr const char* PascalsTip = QT_TRANSLATE_NOOP(
    "Form1", "Gauge pressure in pascals (Pa), above -101325 Pa; 0 to have it computed.");
inline constexpr const char* PsiTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Gauge pressure in pounds per square inch (psi), above -14.6959 psi; 0 to have it computed.");
inline constexpr const char* CubicInchTip = QT_TRANSLATE_NOOP(
    "Form1", "Volume of the tank in cubic inches (cu.in.); 0 to have it computed.");
inline constexpr const char* NewtonTip = QT_TRANSLATE_NOOP(
    "Form1", "Size of the last Newton step of the molar volume, in liters per mole (L/mol).");
inline constexpr const char* StartTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Start temperature of the chart in degrees Fahrenheit (°F); a lower start is raised to "
    "-60 °F.");
inline constexpr const char* StopTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Stop temperature of the chart in degrees Fahrenheit (°F), 16 °F steps above the start, "
    "below 501 °F.");
inline constexpr const char* SliderTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Temperature of the readout in degrees Fahrenheit (°F), any whole degree of the chart.");
inline constexpr const char* ChartTip = QT_TRANSLATE_NOOP(
    "Form1",
    "Chart of gauge pressure in psi against temperature in degrees Fahrenheit (°F); the arrow "
    "keys move the readout.");
inline constexpr const char* CalculateTip = QT_TRANSLATE_NOOP(
    "Form1", "Computes the missing quantity; Return or Enter in any field does the same.");

// clang-format off
// name, kind, frame, place; ground, ink, face, alignment; text, accessible name;
// role, Tab place, tooltip, whether the tooltip adds the range; the controls a caption labels.
inline constexpr auto Controls = std::to_array<Control>({
    // Gas and temperature row, quantity rows, Calculate and the Newton readout.
    {"Text1(8)", Caption, nullptr, {450, 75, 465, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Gas :"), nullptr, NoRole, 0, nullptr, false, {"Gaz"}},
    {"Gaz", GasBox, nullptr, {900, 75, 1890, 315}, Toolkit, Toolkit, Default, Left,
     "", QT_TRANSLATE_NOOP("Form1", "Gas"), Is(::Field::Gas), 1, GasTip},
    {"Text1(9)", Caption, nullptr, {2850, 75, 1140, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Temperature :"), nullptr, NoRole, 0, nullptr, false,
     {"Celsius", "Farenheit"}},
    {"Celsius", Input, nullptr, {4050, 75, 765, 315}, LightGreen, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Celsius"), Is(::Field::Celsius), 7,
     CelsiusTip},
    {"Text1(10)", Caption, nullptr, {4800, 75, 315, 315}, LightGreen, Toolkit, Default, Left,
     "°C", nullptr, NoRole, 0, nullptr, false, {"Celsius"}},
    {"Farenheit", Input, nullptr, {5250, 75, 765, 315}, LightRed, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Fahrenheit"), Is(::Field::Fahrenheit),
     5, QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Fahrenheit (°F)."), true},
    {"Text1(0)", Caption, nullptr, {6000, 75, 315, 315}, LightRed, Toolkit, Default, Left,
     "°F", nullptr, NoRole, 0, nullptr, false, {"Farenheit"}},
    {"Text1(5)", Caption, nullptr, {450, 600, 840, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Pressure :"), nullptr, NoRole, 0, nullptr, false, {"Pasc", "Psi"}},
    {"Pasc", Input, nullptr, {1350, 600, 1140, 315}, LightGreen, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Pressure in pascals"), Is(::Field::Pascals), 6, PascalsTip,
     true},
    {"Text1(2)", Caption, nullptr, {2475, 600, 690, 315}, LightGreen, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "pascals"), nullptr, NoRole, 0, nullptr, false, {"Pasc"}},
    {"Psi", Input, nullptr, {3225, 600, 1140, 315}, LightRed, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Pressure in psi gauge"), Is(::Field::Psi), 2, PsiTip, true},
    {"Text1(1)", Caption, nullptr, {4350, 600, 690, 315}, LightRed, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "psi"), nullptr, NoRole, 0, nullptr, false, {"Psi"}},
    {"Text1(6)", Caption, nullptr, {450, 1125, 840, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Volume :"), nullptr, NoRole, 0, nullptr, false,
     {"Litre", "Po_cu"}},
    {"Litre", Input, nullptr, {1350, 1125, 1140, 315}, LightGreen, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Volume in liters"), Is(::Field::Litres), 3,
     QT_TRANSLATE_NOOP("Form1", "Volume of the tank in liters (L); 0 to have it computed."), true},
    {"Text1(3)", Caption, nullptr, {2475, 1125, 690, 315}, LightGreen, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "liters"), nullptr, NoRole, 0, nullptr, false, {"Litre"}},
    {"Po_cu", Input, nullptr, {3225, 1125, 1140, 315}, LightRed, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Volume in cubic inches"), Is(::Field::CubicInches), 9,
     CubicInchTip, true},
    {"Text1(12)", Caption, nullptr, {4350, 1125, 690, 315}, LightRed, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "cu.in."), nullptr, NoRole, 0, nullptr, false, {"Po_cu"}},
    {"Text1(7)", Caption, nullptr, {450, 1650, 840, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Mass :"), nullptr, NoRole, 0, nullptr, false, {"Gram", "Lb"}},
    {"Gram", Input, nullptr, {1350, 1650, 1140, 315}, LightGreen, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Mass in grams"), Is(::Field::Grams), 4,
     QT_TRANSLATE_NOOP("Form1", "Mass of the gas in grams (g); 0 to have it computed."), true},
    {"Text1(4)", Caption, nullptr, {2475, 1650, 690, 315}, LightGreen, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "grams"), nullptr, NoRole, 0, nullptr, false, {"Gram"}},
    {"Lb", Input, nullptr, {3225, 1650, 1140, 315}, LightRed, Toolkit, Default, Centred,
     "0", QT_TRANSLATE_NOOP("Form1", "Mass in pounds"), Is(::Field::Pounds), 8,
     QT_TRANSLATE_NOOP("Form1", "Mass of the gas in pounds (lb); 0 to have it computed."), true},
    {"Text1(11)", Caption, nullptr, {4350, 1650, 690, 315}, LightRed, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "lb"), nullptr, NoRole, 0, nullptr, false, {"Lb"}},
    {"Calcul", Button, nullptr, {5100, MassRowTop, 1215, 315}, Toolkit, Toolkit, Bold825, Left,
     QT_TRANSLATE_NOOP("Form1", "Calculate"), nullptr, Is(Part::Calculate), 13, CalculateTip},
    {"Text1(19)", Caption, nullptr, {6375, 2025, 2415, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Difference by Newton method ="), nullptr, NoRole, 0, nullptr,
     false, {"Newton"}},
    {"Newton", ReadOnly, nullptr, {8850, 2025, 2040, 315}, White, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Last Newton step of the molar volume, in liters per mole"),
     Is(::Field::Newton), 14, NewtonTip, true},
    // Temperature range.
    {"Frame1", Frame, nullptr, {75, 2250, 11790, 690}, Toolkit, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "For range of temperature")},
    {"Text1(14)", Caption, "Frame1", {75, 225, 1440, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Start Temperature:"), nullptr, NoRole, 0, nullptr, false,
     {"Start_F"}},
    {"Start_F", Input, "Frame1", {1500, 225, 765, 315}, LightRed, Toolkit, Default, Centred,
     "", QT_TRANSLATE_NOOP("Form1", "Start temperature in degrees Fahrenheit"),
     Is(::Field::Start), 10, StartTip, true},
    {"Text1(15)", Caption, "Frame1", {2250, 225, 315, 315}, LightRed, Toolkit, Default, Left,
     "°F", nullptr, NoRole, 0, nullptr, false, {"Start_F"}},
    {"Text1(17)", Caption, "Frame1", {2625, 225, 1440, 315}, Toolkit, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "Stop Temperature:"), nullptr, NoRole, 0, nullptr, false,
     {"Stop_F"}},
    {"Stop_F", StopList, "Frame1", {4050, 225, 1065, 315}, Toolkit, Toolkit, Default, Left,
     "", QT_TRANSLATE_NOOP("Form1", "Stop temperature in degrees Fahrenheit"), Is(::Field::Stop),
     16, StopTip, true},
    {"Text1(18)", Caption, "Frame1", {5100, 225, 315, 315}, LightRed, Toolkit, Default, Left,
     "°F", nullptr, NoRole, 0, nullptr, false, {"Stop_F"}},
    // The form's own, created after the frame so that it stands above it.
    {"calcul_range", Button, nullptr, {5475, 2475, 1515, 315}, Toolkit, Toolkit, Bold825, Left,
     QT_TRANSLATE_NOOP("Form1", "Calculate range "), QT_TRANSLATE_NOOP("Form1", "Calculate range"),
     Is(Part::CalculateRange), 11,
     QT_TRANSLATE_NOOP("Form1", "Draws the gauge pressure from the start to the stop temperature.")},
    // Slider readout and chart.
    {"Label10(0)", Label, nullptr, {75, 3000, 1665, 240}, Yellow, Toolkit, Default, Right,
     QT_TRANSLATE_NOOP("Form1", "For a temperature of ")},
    {"Label11", Label, nullptr, {1725, 3000, 615, 240}, Yellow, Toolkit, Default, Centred,
     "", nullptr, Is(Part::ReadoutTemperature)},
    {"Label10(1)", Label, nullptr, {2325, 3000, 1365, 240}, Yellow, Toolkit, Default, Centred,
     QT_TRANSLATE_NOOP("Form1", "°F, the pressure is")},
    {"Label12", Label, nullptr, {3675, 3000, 1065, 240}, Yellow, Toolkit, Default, Centred,
     "", nullptr, Is(Part::ReadoutPressure)},
    {"Label10(2)", Label, nullptr, {4725, 3000, 315, 240}, Yellow, Toolkit, Default, Left,
     QT_TRANSLATE_NOOP("Form1", "psi")},
    {"HScroll1", Slider, nullptr, {75, 3225, 4965, 240}, Toolkit, Toolkit, Default, Left,
     "", QT_TRANSLATE_NOOP("Form1", "Chart temperature in degrees Fahrenheit"), Is(Part::Slider),
     17, SliderTip, true},
    {"Picture1", Chart, nullptr, {75, 3450, 7965, 5115}, Toolkit, Toolkit, Default, Left,
     "", ChartName, Is(Part::Chart), 15, ChartTip, true},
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
     QT_TRANSLATE_NOOP("Form1", "E X I T"), QT_TRANSLATE_NOOP("Form1", "Exit"), Is(Part::Exit), 12,
     QT_TRANSLATE_NOOP("Form1", "Ends the program.")},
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

// The controls in the order the Tab key visits them; Calcul only while it is shown.
constexpr std::array<const Control*, 17> TabOrder() {
  std::array<const Control*, 17> order{};
  for (const Control& c : Controls) {
    if (c.tab > 0) order.at(static_cast<std::size_t>(c.tab - 1)) = &c;
  }
  return order;
}

constexpr std::array<const char*, 17> TabOrderNames() {
  std::array<const char*, 17> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names.at(i) = TabOrder().at(i)->name;
  return names;
}

}  // namespace form
