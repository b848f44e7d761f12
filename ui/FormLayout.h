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
  const char* parent = nullptr;  // the frame holding it, or nullptr for the form
  Rect at;                       // twips, relative to the parent
  Rgb ground = Toolkit;
  Rgb ink = Toolkit;
  Face face = Face::Default;
  Align align = Align::Left;
  const char* text = "";                 // initial text or caption; translated when shown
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
// Each row names what it sets; the frame, the colours, the face, the alignment and the rest
// keep Control's defaults where it names none.
inline constexpr auto Controls = std::to_array<Control>({
    // Gas and temperature row, quantity rows, Calculate and the Newton readout.
    {.name = "Text1(8)", .kind = Caption, .at = {450, 75, 465, 315}, .align = Right,
     .text = QT_TRANSLATE_NOOP("Form1", "Gas :"), .labels = {"Gaz"}},
    {.name = "Gaz", .kind = GasBox, .at = {900, 75, 1890, 315},
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Gas"), .role = Is(::Field::Gas), .tab = 1,
     .tooltip = GasTip},
    {.name = "Text1(9)", .kind = Caption, .at = {2850, 75, 1140, 315}, .align = Right,
     .text = QT_TRANSLATE_NOOP("Form1", "Temperature :"), .labels = {"Celsius", "Farenheit"}},
    {.name = "Celsius", .kind = Input, .at = {4050, 75, 765, 315}, .ground = LightGreen,
     .align = Centred,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Celsius"),
     .role = Is(::Field::Celsius), .tab = 7, .tooltip = CelsiusTip},
    {.name = "Text1(10)", .kind = Caption, .at = {4800, 75, 315, 315}, .ground = LightGreen,
     .text = "°C", .labels = {"Celsius"}},
    {.name = "Farenheit", .kind = Input, .at = {5250, 75, 765, 315}, .ground = LightRed,
     .align = Centred,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Fahrenheit"),
     .role = Is(::Field::Fahrenheit), .tab = 5,
     .tooltip = QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Fahrenheit (°F)."),
     .inRange = true},
    {.name = "Text1(0)", .kind = Caption, .at = {6000, 75, 315, 315}, .ground = LightRed,
     .text = "°F", .labels = {"Farenheit"}},
    {.name = "Text1(5)", .kind = Caption, .at = {450, 600, 840, 315}, .align = Right,
     .text = QT_TRANSLATE_NOOP("Form1", "Pressure :"), .labels = {"Pasc", "Psi"}},
    {.name = "Pasc", .kind = Input, .at = {1350, 600, 1140, 315}, .ground = LightGreen,
     .align = Centred, .text = "0",
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Pressure in pascals"),
     .role = Is(::Field::Pascals), .tab = 6, .tooltip = PascalsTip, .inRange = true},
    {.name = "Text1(2)", .kind = Caption, .at = {2475, 600, 690, 315}, .ground = LightGreen,
     .text = QT_TRANSLATE_NOOP("Form1", "pascals"), .labels = {"Pasc"}},
    {.name = "Psi", .kind = Input, .at = {3225, 600, 1140, 315}, .ground = LightRed,
     .align = Centred, .text = "0",
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Pressure in psi gauge"),
     .role = Is(::Field::Psi), .tab = 2, .tooltip = PsiTip, .inRange = true},
    {.name = "Text1(1)", .kind = Caption, .at = {4350, 600, 690, 315}, .ground = LightRed,
     .text = QT_TRANSLATE_NOOP("Form1", "psi"), .labels = {"Psi"}},
    {.name = "Text1(6)", .kind = Caption, .at = {450, 1125, 840, 315}, .align = Right,
     .text = QT_TRANSLATE_NOOP("Form1", "Volume :"), .labels = {"Litre", "Po_cu"}},
    {.name = "Litre", .kind = Input, .at = {1350, 1125, 1140, 315}, .ground = LightGreen,
     .align = Centred, .text = "0",
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Volume in liters"), .role = Is(::Field::Litres),
     .tab = 3,
     .tooltip = QT_TRANSLATE_NOOP("Form1", "Volume of the tank in liters (L); 0 to have it computed."),
     .inRange = true},
    {.name = "Text1(3)", .kind = Caption, .at = {2475, 1125, 690, 315}, .ground = LightGreen,
     .text = QT_TRANSLATE_NOOP("Form1", "liters"), .labels = {"Litre"}},
    {.name = "Po_cu", .kind = Input, .at = {3225, 1125, 1140, 315}, .ground = LightRed,
     .align = Centred, .text = "0",
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Volume in cubic inches"),
     .role = Is(::Field::CubicInches), .tab = 9, .tooltip = CubicInchTip, .inRange = true},
    {.name = "Text1(12)", .kind = Caption, .at = {4350, 1125, 690, 315}, .ground = LightRed,
     .text = QT_TRANSLATE_NOOP("Form1", "cu.in."), .labels = {"Po_cu"}},
    {.name = "Text1(7)", .kind = Caption, .at = {450, 1650, 840, 315}, .align = Right,
     .text = QT_TRANSLATE_NOOP("Form1", "Mass :"), .labels = {"Gram", "Lb"}},
    {.name = "Gram", .kind = Input, .at = {1350, 1650, 1140, 315}, .ground = LightGreen,
     .align = Centred, .text = "0", .accessibleName = QT_TRANSLATE_NOOP("Form1", "Mass in grams"),
     .role = Is(::Field::Grams), .tab = 4,
     .tooltip = QT_TRANSLATE_NOOP("Form1", "Mass of the gas in grams (g); 0 to have it computed."),
     .inRange = true},
    {.name = "Text1(4)", .kind = Caption, .at = {2475, 1650, 690, 315}, .ground = LightGreen,
     .text = QT_TRANSLATE_NOOP("Form1", "grams"), .labels = {"Gram"}},
    {.name = "Lb", .kind = Input, .at = {3225, 1650, 1140, 315}, .ground = LightRed,
     .align = Centred, .text = "0", .accessibleName = QT_TRANSLATE_NOOP("Form1", "Mass in pounds"),
     .role = Is(::Field::Pounds), .tab = 8,
     .tooltip = QT_TRANSLATE_NOOP("Form1", "Mass of the gas in pounds (lb); 0 to have it computed."),
     .inRange = true},
    {.name = "Text1(11)", .kind = Caption, .at = {4350, 1650, 690, 315}, .ground = LightRed,
     .text = QT_TRANSLATE_NOOP("Form1", "lb"), .labels = {"Lb"}},
    {.name = "Calcul", .kind = Button, .at = {5100, MassRowTop, 1215, 315}, .face = Bold825,
     .text = QT_TRANSLATE_NOOP("Form1", "Calculate"), .role = Is(Part::Calculate), .tab = 13,
     .tooltip = CalculateTip},
    {.name = "Text1(19)", .kind = Caption, .at = {6375, 2025, 2415, 315}, .align = Right,
     .text = QT_TRANSLATE_NOOP("Form1", "Difference by Newton method ="), .labels = {"Newton"}},
    {.name = "Newton", .kind = ReadOnly, .at = {8850, 2025, 2040, 315}, .ground = White,
     .align = Centred,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Last Newton step of the molar volume, in liters per mole"),
     .role = Is(::Field::Newton), .tab = 14, .tooltip = NewtonTip, .inRange = true},
    // Temperature range.
    {.name = "Frame1", .kind = Frame, .at = {75, 2250, 11790, 690},
     .text = QT_TRANSLATE_NOOP("Form1", "For range of temperature")},
    {.name = "Text1(14)", .kind = Caption, .parent = "Frame1", .at = {75, 225, 1440, 315},
     .align = Right, .text = QT_TRANSLATE_NOOP("Form1", "Start Temperature:"),
     .labels = {"Start_F"}},
    {.name = "Start_F", .kind = Input, .parent = "Frame1", .at = {1500, 225, 765, 315},
     .ground = LightRed, .align = Centred,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Start temperature in degrees Fahrenheit"),
     .role = Is(::Field::Start), .tab = 10, .tooltip = StartTip, .inRange = true},
    {.name = "Text1(15)", .kind = Caption, .parent = "Frame1", .at = {2250, 225, 315, 315},
     .ground = LightRed, .text = "°F", .labels = {"Start_F"}},
    {.name = "Text1(17)", .kind = Caption, .parent = "Frame1", .at = {2625, 225, 1440, 315},
     .align = Right, .text = QT_TRANSLATE_NOOP("Form1", "Stop Temperature:"), .labels = {"Stop_F"}},
    {.name = "Stop_F", .kind = StopList, .parent = "Frame1", .at = {4050, 225, 1065, 315},
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Stop temperature in degrees Fahrenheit"),
     .role = Is(::Field::Stop), .tab = 16, .tooltip = StopTip, .inRange = true},
    {.name = "Text1(18)", .kind = Caption, .parent = "Frame1", .at = {5100, 225, 315, 315},
     .ground = LightRed, .text = "°F", .labels = {"Stop_F"}},
    // The form's own, created after the frame so that it stands above it.
    {.name = "calcul_range", .kind = Button, .at = {5475, 2475, 1515, 315}, .face = Bold825,
     .text = QT_TRANSLATE_NOOP("Form1", "Calculate range "),
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Calculate range"),
     .role = Is(Part::CalculateRange), .tab = 11,
     .tooltip = QT_TRANSLATE_NOOP("Form1", "Draws the gauge pressure from the start to the stop temperature.")},
    // Slider readout and chart.
    {.name = "Label10(0)", .kind = Label, .at = {75, 3000, 1665, 240}, .ground = Yellow,
     .align = Right, .text = QT_TRANSLATE_NOOP("Form1", "For a temperature of ")},
    {.name = "Label11", .kind = Label, .at = {1725, 3000, 615, 240}, .ground = Yellow,
     .align = Centred, .role = Is(Part::ReadoutTemperature)},
    {.name = "Label10(1)", .kind = Label, .at = {2325, 3000, 1365, 240}, .ground = Yellow,
     .align = Centred, .text = QT_TRANSLATE_NOOP("Form1", "°F, the pressure is")},
    {.name = "Label12", .kind = Label, .at = {3675, 3000, 1065, 240}, .ground = Yellow,
     .align = Centred, .role = Is(Part::ReadoutPressure)},
    {.name = "Label10(2)", .kind = Label, .at = {4725, 3000, 315, 240}, .ground = Yellow,
     .text = QT_TRANSLATE_NOOP("Form1", "psi")},
    {.name = "HScroll1", .kind = Slider, .at = {75, 3225, 4965, 240},
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Chart temperature in degrees Fahrenheit"),
     .role = Is(Part::Slider), .tab = 17, .tooltip = SliderTip, .inRange = true},
    {.name = "Picture1", .kind = Chart, .at = {75, 3450, 7965, 5115}, .accessibleName = ChartName,
     .role = Is(Part::Chart), .tab = 15, .tooltip = ChartTip, .inRange = true},
    // Information panel, warnings and exit.
    {.name = "Label1(23)", .kind = PanelLabel, .at = {6375, 0, 5475, 1980}, .ground = LightRed,
     .ink = Blue, .text = InformationText},
    {.name = "Label1(46)", .kind = PanelLabel, .at = {8100, 6000, 3750, 375}, .ground = Yellow,
     .ink = DarkRed, .face = Bold12, .align = Centred,
     .text = QT_TRANSLATE_NOOP("Form1", "NOT FOR COMMERCIAL USE")},
    {.name = "Label1(24)", .kind = PanelLabel, .at = {8100, 6450, 3750, 375}, .ground = Yellow,
     .ink = DarkRed, .face = Bold135, .align = Centred,
     .text = QT_TRANSLATE_NOOP("Form1", "WARNING")},
    {.name = "Label1(25)", .kind = PanelLabel, .at = {8100, 6900, 3750, 1275}, .ground = Yellow,
     .ink = DarkRed, .face = Bold825, .align = Centred, .text = DisclaimerText},
    {.name = "Command2", .kind = Button, .at = {10800, 8250, 1065, 315}, .face = Bold825,
     .text = QT_TRANSLATE_NOOP("Form1", "E X I T"),
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Exit"), .role = Is(Part::Exit), .tab = 12,
     .tooltip = QT_TRANSLATE_NOOP("Form1", "Ends the program.")},
    // Feedback panel.
    {.name = "Frame4", .kind = Frame, .at = {8100, 3000, 3765, 2940}, .ground = Grey},
    {.name = "Label2(0)", .kind = PanelLabel, .parent = "Frame4", .at = {150, 150, 3465, 315},
     .ground = White, .face = Bold975, .align = Centred,
     .text = QT_TRANSLATE_NOOP("Form1", "Gas EOS Calculator contributors")},
    {.name = "Label2(1)", .kind = PanelLabel, .parent = "Frame4", .at = {150, 450, 3465, 315},
     .ground = White, .ink = Blue, .face = Bold975, .align = Centred,
     .text = QT_TRANSLATE_NOOP("Form1", "Contact: the issue tracker")},
    {.name = "Label2(3)", .kind = PanelLabel, .parent = "Frame4", .at = {150, 825, 3465, 1290},
     .ground = White, .face = Bold975, .align = Centred, .text = SuggestionText},
    {.name = "Label2(4)", .kind = PanelLabel, .parent = "Frame4", .at = {150, 2175, 3465, 690},
     .ground = White, .align = Centred, .text = LanguageText},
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
