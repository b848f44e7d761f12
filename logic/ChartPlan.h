#pragma once
// The pressure-temperature chart as plain functions on GasState and texts: the stop list built
// when the start box is left, the whole chart computed before anything is shown, and the
// slider readout. Chart coordinates are twips inside the chart box, y growing downward.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Outcome.h"
#include "logic/LoopCounter.h"
#include "logic/Message.h"
#include "logic/Panel.h"
#include "logic/ReferenceCheck.h"
#include "model/GasState.h"
#include "model/GasTable.h"

// The range a chart may span, °F: a lower start is raised to the lowest; every stop lies below
// the bound.
inline constexpr double ChartLowestStartF = -60;
inline constexpr double ChartStopBoundF = 501;

// End points in twips, single precision as the chart stores them.
struct LineShape {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Visible = false;
};

inline constexpr int DashCount = 67;              // the dashes that carry the curve
inline constexpr int DashShapeCount = 69;         // the chart keeps two more, never shown
inline constexpr int PointCount = 2 * DashCount;  // the sweep gives both ends of every dash

// One point of the sweep: the running temperature and the gauge pressure computed at it, which
// is a pressure only where the equation gives a gas state (a positive absolute pressure).
struct ChartPoint {
  double tempF = 0;
  double psiGauge = 0;
  bool gasState = true;
};

// What leaving the start box does: the start text to write back (only when it was clamped) and the
// new stop entries. Blank text is Fault::StartNotANumber too; the window stays silent for it.
struct StopList {
  std::optional<std::string> startText;
  std::vector<std::string> entries;
};
Outcome<StopList> FillStopList(LoopCounter& loop, std::string_view startText);

// The field texts a chart reads, as they stand.
struct ChartInputs {
  std::string_view start;  // the start temperature, °F
  std::string_view stop;   // the chosen stop temperature, empty while none is chosen
  std::string_view grams;
  std::string_view gas;
  std::string_view litres;
  ShownGasNames gasNames{};  // the names the gas list shows, besides the table's
};

// The chart's working values as the sweep leaves them.
struct ChartWork {
  float LoopI = 0;        // counter of the dash and label loops
  double DegPerTwip = 0;  // temperature scale, degrees F per twip
  double HalfSeg = 0;     // 0: the next sweep point starts a dash, 1: it ends one
  float SegIndex = 0;     // dash being filled
  double PStep = 0;       // psi between two horizontal grid lines
};

struct ChartPlan {
  Message title;                            // the gas, mass and volume as typed
  std::array<std::string, 9> tempLabels;    // under every second vertical grid line
  std::array<std::string, 10> pressLabels;  // beside the horizontal grid lines, lowest first
  // Gauge psi at the lowest and the highest temperature with a gas state (Start and Stop
  // where the whole range has one), cut to three decimals as the readout shows them.
  std::array<std::string, 2> endPressures;
  std::array<LineShape, DashCount> dashes;  // shown where both ends have a gas state
  std::int16_t sliderMin = 0, sliderMax = 0, sliderValue = 0;
  ChartWork work;
  std::array<ChartPoint, PointCount> points{};  // the dash ends before their cut to twips
  ChartPoint stopPoint;  // the pressure at the stop temperature itself, as the readout has it
  // The gas's vapour pressure at each point and at the stop, gauge psi, and the points' heights
  // on the chart in twips; NaN where no vapour-pressure curve applies (above the critical
  // point, below the triple point).
  std::array<double, PointCount> vapourPsiGauge{};
  double vapourAtStop = 0;
  std::array<float, PointCount> vapourY{};
  // The reference equation's gauge pressure of the same tank at each point and at the stop,
  // and the points' heights in twips; none (NaN) outside the equation's range. In a tank that
  // holds liquid it runs along the vapour pressure, as a real gauge would read.
  std::array<std::optional<ReferenceTankPoint>, PointCount> reference{};
  std::optional<ReferenceTankPoint> referenceAtStop;
  std::array<float, PointCount> referenceY{};
  // Below this temperature, °F, the tank would hold liquid (the curve meets the vapour-pressure
  // line), and below this one the equation gives no positive pressure at all.
  std::optional<double> liquidBelowF;
  std::optional<double> noGasStateBelowF;
  std::vector<Message> notes;  // what liquidBelowF and noGasStateBelowF say
  // What the pressures were computed for: the table's gas (the title shows the gas text as
  // typed), and the mass, volume and range as the solver read them.
  std::string gas;
  std::size_t gasRow = 0;
  double gram = 0, litre = 0, start = 0, stop = 0;
};

// The height in twips of a gauge pressure on a chart whose lowest grid line (y 4350) is p0 and
// whose grid lines are `step` psi apart; none beyond single precision.
std::optional<float> ChartY(double psiGauge, double p0, double step);

// The pressure between two grid lines for a whole-psi estimate: the first rung of
// 1, 2.5, 5, 10, 25, ..., 50000 strictly above it, or the estimate itself from 50000 on.
double PressureStep(double estimate);

// The whole chart, or the Fault that prevents it; `s` gives the constants and the gas row and is
// not changed. A mass or volume not above zero is NoMassOrVolume; a range where no point has a
// gas state is NoGasState.
Outcome<ChartPlan> PlanChart(const GasState& s, const GasTable& t, const ChartInputs& in);

// The readout at slider value v: the temperature always; the gauge pressure as shown, or the
// Fault that prevents it; and the state it was computed from, for its notes.
struct Readout {
  std::string temperature;
  Outcome<std::string> pressure;
  GasState state;
  std::optional<std::string> referencePressure;  // the reference equation's, shown the same way
};
Readout ReadSlider(const GasState& s, const GasTable& t, std::int16_t value, std::string_view gas,
                   std::string_view litres, std::string_view grams, ShownGasNames shown = {});

// One row of the chart's table: a point and the vapour pressure at its temperature, gauge psi,
// NaN where no curve applies.
struct ChartRow {
  ChartPoint point;
  double vapourPsiGauge = 0;
  std::optional<ReferenceTankPoint> reference;
};

// The row at any temperature, its pressure computed as the sweep computes its points and its
// vapour pressure as the chart's line; `s` gives the constants. For the same chart at another
// step.
Outcome<ChartRow> ChartRowAt(const ChartPlan& plan, const GasState& s, const GasTable& t,
                             double tempF);

// What the equation gives at a point: no gas state; a gas state below the temperature where
// the tank holds liquid (liquidBelowF); or gas.
enum class PointState : std::uint8_t { NoGasState, LiquidInTank, Gas };
PointState StateOf(const ChartPlan& plan, const ChartPoint& point);
