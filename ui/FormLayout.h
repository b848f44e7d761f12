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
  const char* text;    // initial text or caption; translated when shown
  Rgb ground = Toolkit;
  Rgb ink = Toolkit;
  Face face = Face::Default;
  Align align = Align::Left;
  const char* accessibleName = nullptr;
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

inline constexpr std::array Controls{
    // Gas and temperature row, quantity rows, Calculate and the Newton readout.
    Control{"Text1(8)",
            Caption,
            nullptr,
            {450, 75, 465, 315},
            QT_TRANSLATE_NOOP("Form1", "Gas :"),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Gaz",
            GasBox,
            nullptr,
            {900, 75, 1890, 315},
            "",
            Toolkit,
            Toolkit,
            Face::Default,
            Left,
            QT_TRANSLATE_NOOP("Form1", "Gas")},
    Control{"Text1(9)",
            Caption,
            nullptr,
            {2850, 75, 1140, 315},
            QT_TRANSLATE_NOOP("Form1", "Temperature :"),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Celsius",
            Field,
            nullptr,
            {4050, 75, 765, 315},
            "",
            LightGreen,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Celsius")},
    Control{"Text1(10)", Caption, nullptr, {4800, 75, 315, 315}, "°C", LightGreen},
    Control{"Farenheit",
            Field,
            nullptr,
            {5250, 75, 765, 315},
            "",
            LightRed,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Fahrenheit")},
    Control{"Text1(0)", Caption, nullptr, {6000, 75, 315, 315}, "°F", LightRed},
    Control{"Text1(5)",
            Caption,
            nullptr,
            {450, 600, 840, 315},
            QT_TRANSLATE_NOOP("Form1", "Pressure :"),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Pasc",
            Field,
            nullptr,
            {1350, 600, 1140, 315},
            "0",
            LightGreen,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Pressure in pascals")},
    Control{"Text1(2)",
            Caption,
            nullptr,
            {2475, 600, 690, 315},
            QT_TRANSLATE_NOOP("Form1", "pascals"),
            LightGreen},
    Control{"Psi",
            Field,
            nullptr,
            {3225, 600, 1140, 315},
            "0",
            LightRed,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Gauge pressure in psi")},
    Control{"Text1(1)",
            Caption,
            nullptr,
            {4350, 600, 690, 315},
            QT_TRANSLATE_NOOP("Form1", "psi"),
            LightRed},
    Control{"Text1(6)",
            Caption,
            nullptr,
            {450, 1125, 840, 315},
            QT_TRANSLATE_NOOP("Form1", "Volume :"),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Litre",
            Field,
            nullptr,
            {1350, 1125, 1140, 315},
            "0",
            LightGreen,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Volume in liters")},
    Control{"Text1(3)",
            Caption,
            nullptr,
            {2475, 1125, 690, 315},
            QT_TRANSLATE_NOOP("Form1", "liters"),
            LightGreen},
    Control{"Po_cu",
            Field,
            nullptr,
            {3225, 1125, 1140, 315},
            "0",
            LightRed,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Volume in cubic inches")},
    Control{"Text1(12)",
            Caption,
            nullptr,
            {4350, 1125, 690, 315},
            QT_TRANSLATE_NOOP("Form1", "cu.in."),
            LightRed},
    Control{"Text1(7)",
            Caption,
            nullptr,
            {450, 1650, 840, 315},
            QT_TRANSLATE_NOOP("Form1", "Mass :"),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Gram",
            Field,
            nullptr,
            {1350, 1650, 1140, 315},
            "0",
            LightGreen,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Mass in grams")},
    Control{"Text1(4)",
            Caption,
            nullptr,
            {2475, 1650, 690, 315},
            QT_TRANSLATE_NOOP("Form1", "grams"),
            LightGreen},
    Control{"Lb",
            Field,
            nullptr,
            {3225, 1650, 1140, 315},
            "0",
            LightRed,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Mass in pounds")},
    Control{"Text1(11)",
            Caption,
            nullptr,
            {4350, 1650, 690, 315},
            QT_TRANSLATE_NOOP("Form1", "lb"),
            LightRed},
    Control{"Calcul",
            Button,
            nullptr,
            {5100, MassRowTop, 1215, 315},
            QT_TRANSLATE_NOOP("Form1", "Calculate"),
            Toolkit,
            Toolkit,
            Face::Bold825},
    Control{"Text1(19)",
            Caption,
            nullptr,
            {6375, 2025, 2415, 315},
            QT_TRANSLATE_NOOP("Form1", "Difference by Newton method ="),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Newton",
            ReadOnly,
            nullptr,
            {8850, 2025, 2040, 315},
            "",
            White,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Last Newton step of the molar volume, in liters per mole")},

    // Temperature range.
    Control{"Frame1",
            Frame,
            nullptr,
            {75, 2250, 11790, 690},
            QT_TRANSLATE_NOOP("Form1", "For range of temperature")},
    Control{"Text1(14)",
            Caption,
            "Frame1",
            {75, 225, 1440, 315},
            QT_TRANSLATE_NOOP("Form1", "Start Temperature:"),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Start_F",
            Field,
            "Frame1",
            {1500, 225, 765, 315},
            "",
            LightRed,
            Toolkit,
            Face::Default,
            Centred,
            QT_TRANSLATE_NOOP("Form1", "Start temperature in degrees Fahrenheit")},
    Control{"Text1(15)", Caption, "Frame1", {2250, 225, 315, 315}, "°F", LightRed},
    Control{"Text1(17)",
            Caption,
            "Frame1",
            {2625, 225, 1440, 315},
            QT_TRANSLATE_NOOP("Form1", "Stop Temperature:"),
            Toolkit,
            Toolkit,
            Face::Default,
            Right},
    Control{"Stop_F",
            StopList,
            "Frame1",
            {4050, 225, 1065, 315},
            "",
            Toolkit,
            Toolkit,
            Face::Default,
            Left,
            QT_TRANSLATE_NOOP("Form1", "Stop temperature in degrees Fahrenheit")},
    Control{"Text1(18)", Caption, "Frame1", {5100, 225, 315, 315}, "°F", LightRed},
    // The form's own, created after the frame so that it stands above it.
    Control{"calcul_range",
            Button,
            nullptr,
            {5475, 2475, 1515, 315},
            QT_TRANSLATE_NOOP("Form1", "Calculate range "),
            Toolkit,
            Toolkit,
            Face::Bold825,
            Left,
            QT_TRANSLATE_NOOP("Form1", "Calculate range")},

    // Slider readout and chart.
    Control{"Label10(0)",
            Label,
            nullptr,
            {75, 3000, 1665, 240},
            QT_TRANSLATE_NOOP("Form1", "For a temperature of "),
            Yellow,
            Toolkit,
            Face::Default,
            Right},
    Control{"Label11",
            Label,
            nullptr,
            {1725, 3000, 615, 240},
            "",
            Yellow,
            Toolkit,
            Face::Default,
            Centred},
    Control{"Label10(1)",
            Label,
            nullptr,
            {2325, 3000, 1365, 240},
            QT_TRANSLATE_NOOP("Form1", "°F, the pressure is"),
            Yellow,
            Toolkit,
            Face::Default,
            Centred},
    Control{"Label12",
            Label,
            nullptr,
            {3675, 3000, 1065, 240},
            "",
            Yellow,
            Toolkit,
            Face::Default,
            Centred},
    Control{"Label10(2)",
            Label,
            nullptr,
            {4725, 3000, 315, 240},
            QT_TRANSLATE_NOOP("Form1", "psi"),
            Yellow},
    Control{"HScroll1",
            Slider,
            nullptr,
            {75, 3225, 4965, 240},
            "",
            Toolkit,
            Toolkit,
            Face::Default,
            Left,
            QT_TRANSLATE_NOOP("Form1", "Chart temperature in degrees Fahrenheit")},
    Control{
        "Picture1",
        Chart,
        nullptr,
        {75, 3450, 7965, 5115},
        "",
        Toolkit,
        Toolkit,
        Face::Default,
        Left,
        QT_TRANSLATE_NOOP(
            "Form1", "Chart of gauge pressure in psi against temperature in degrees Fahrenheit")},

    // Information panel, warnings and exit.
    Control{"Label1(23)",
            PanelLabel,
            nullptr,
            {6375, 0, 5475, 1980},
            QT_TRANSLATE_NOOP(
                "Form1",
                ">>>GAS EQUATION OF STATE CODE<<<\n"
                "By the Gas EOS Calculator contributors\n"
                "This program uses the Beattie-Bridgeman equation of state to calculate the "
                "approximate pressure, volume or mass, given two of the three and the "
                "temperature for a specified gaz.\n"
                "The solutions are reasonable for temperatures from about -60°F to 500°F. The "
                "solutions is not valid near the triple point for a given gas.\n"
                "REMEMBER THE  ENGINEER'S GOLDEN RULE:\n"
                "NEVER use a 1/4 inch bolt where a 1/2 bolt will do!"),
            LightRed,
            Blue},
    Control{"Label1(46)",
            PanelLabel,
            nullptr,
            {8100, 6000, 3750, 375},
            QT_TRANSLATE_NOOP("Form1", "NOT FOR COMMERCIAL USE"),
            Yellow,
            DarkRed,
            Face::Bold12,
            Centred},
    Control{"Label1(24)",
            PanelLabel,
            nullptr,
            {8100, 6450, 3750, 375},
            QT_TRANSLATE_NOOP("Form1", "WARNING"),
            Yellow,
            DarkRed,
            Face::Bold135,
            Centred},
    Control{"Label1(25)",
            PanelLabel,
            nullptr,
            {8100, 6900, 3750, 1275},
            QT_TRANSLATE_NOOP(
                "Form1",
                "THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK. NO ACCURACY IS STATED NOR IMPLIED. "
                "DO NOT USE IT IF YOU ARE NOT ABLE TO independently verify THE RESULT. If you do "
                "not agree, EXIT NOW"),
            Yellow,
            DarkRed,
            Face::Bold825,
            Centred},
    Control{"Command2",
            Button,
            nullptr,
            {10800, 8250, 1065, 315},
            QT_TRANSLATE_NOOP("Form1", "E X I T"),
            Toolkit,
            Toolkit,
            Face::Bold825,
            Left,
            QT_TRANSLATE_NOOP("Form1", "Exit")},

    // Feedback panel.
    Control{"Frame4", Frame, nullptr, {8100, 3000, 3765, 2940}, "", Grey},
    Control{"Label2(0)",
            PanelLabel,
            "Frame4",
            {150, 150, 3465, 315},
            QT_TRANSLATE_NOOP("Form1", "Gas EOS Calculator contributors"),
            White,
            Toolkit,
            Face::Bold975,
            Centred},
    Control{"Label2(1)",
            PanelLabel,
            "Frame4",
            {150, 450, 3465, 315},
            QT_TRANSLATE_NOOP("Form1", "Contact: the issue tracker"),
            White,
            Blue,
            Face::Bold975,
            Centred},
    Control{"Label2(3)",
            PanelLabel,
            "Frame4",
            {150, 825, 3465, 1290},
            QT_TRANSLATE_NOOP("Form1",
                              "If you find an error or want to suggest an improvement, please "
                              "send me an E-mail with an example of the error or explanation of "
                              "your suggestion."),
            White,
            Toolkit,
            Face::Bold975,
            Centred},
    Control{"Label2(4)",
            PanelLabel,
            "Frame4",
            {150, 2175, 3465, 690},
            QT_TRANSLATE_NOOP("Form1",
                              "If you find some langage mistake, please forgive me. I don't speak "
                              "english very well. Thank you\nThe contributors"),
            White,
            Toolkit,
            Face::Default,
            Centred},
};

// The order the Tab key visits the controls in; Calcul only while it is shown.
inline constexpr std::array<const char*, 17> TabOrder{
    "Gaz",     "Psi",    "Litre",    "Gram",    "Farenheit",    "Pasc",
    "Celsius", "Lb",     "Po_cu",    "Start_F", "calcul_range", "Command2",
    "Calcul",  "Newton", "Picture1", "Stop_F",  "HScroll1"};

}  // namespace form
