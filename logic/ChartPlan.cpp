#include "logic/ChartPlan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

#include "core/NumberText.h"
#include "logic/ChartRules.h"
#include "logic/Panel.h"
#include "logic/Phase.h"
#include "model/Solvers.h"
#include "model/VapourPressure.h"

namespace {

constexpr double StopSpacing = 16;
constexpr float StopCandidates = 80;

constexpr float Twips45 = 45;
constexpr double AxisTwips = 6000;
constexpr double OriginY = 4350;
constexpr double StepTwips = 375;
constexpr double SweepTwips = 45;

constexpr double Ladder[] = {1,   2.5,  5,    10,   25,    50,    100,  250,
                             500, 1000, 2500, 5000, 10000, 25000, 50000};

std::size_t Index(float counter) {
  return static_cast<std::size_t>(counter);
}

// Text of a value the chart computed; an overflowed value has no text and stops the chart.
Outcome<std::string> FiniteText(double x) {
  if (!std::isfinite(x)) return Fault::OutOfRange;
  return TextOf(x);
}

// Bisection keeps halving a degree-wide bracket this many times: far below what is shown.
constexpr int BisectionSteps = 40;

// A temperature as a chart note shows it, to a tenth of a degree.
std::string NoteTemperature(double tempF) {
  return TextOf(std::round(tempF * 10) / 10);
}

struct Range {
  double start = 0;
  double stop = 0;
};

// Everything one chart works on; `s` is the working copy of the caller's record.
struct Chart {
  GasState& s;
  const GasTable& t;
  double litre;
  double gram;
  ChartPlan& plan;
  ChartWork& w = plan.work;

  Done Pressure() {
    Done d = CalcPressure(s, t, litre, gram);
    if (!d) return PressureFault(d.fault());
    return {};
  }
};

// Whether the stop list of this start holds any entry: the first candidate lies below the bound.
bool OffersStops(double start) {
  return std::max(start, ChartLowestStartF) + StopSpacing < ChartStopBoundF;
}

Outcome<Range> ReadRange(const ChartInputs& in) {
  Outcome<double> start = StrictValue(in.start);
  if (!start) return Fault::StartNotANumber;
  Outcome<double> stop = StrictValue(in.stop);
  if (!stop) return OffersStops(*start) ? Fault::NoStopChosen : Fault::NoStopPossible;
  // An empty or falling range would never end the sweep or would draw a mirrored axis.
  if (!(*stop > *start)) return Fault::StopNotAboveStart;
  return Range{*start, *stop};
}

void SetTitle(ChartPlan& plan, const ChartInputs& in) {
  plan.title = {MessageId::ChartTitle,
                {std::string(in.grams), std::string(in.gas), std::string(in.litres)}};
}

void SetDashColumns(Chart& c) {
  auto& dashes = c.plan.dashes;
  dashes[0].X1 = 1200;
  dashes[0].X2 = 1245;
  dashes[0].Visible = true;
  for (c.w.LoopI = 1; c.w.LoopI <= DashCount - 1; c.w.LoopI = c.w.LoopI + 1) {
    LineShape& dash = dashes[Index(c.w.LoopI)];
    dash.X1 = dashes[Index(c.w.LoopI) - 1].X2 + Twips45;
    dash.X2 = dash.X1 + Twips45;
    dash.Visible = true;
  }
}

Done SetTemperatureAxis(Chart& c, const ChartInputs& in, const Range& r) {
  auto& labels = c.plan.tempLabels;
  labels[0] = std::string(in.start);
  labels[8] = std::string(in.stop);
  c.w.DegPerTwip = (r.stop - r.start) / AxisTwips;
  for (std::size_t k = 1; k <= 7; ++k) {
    const double at = static_cast<double>(750 * k);
    Outcome<std::string> text = FiniteText(FloorOf(r.start + c.w.DegPerTwip * at + 0.5));
    if (!text) return text.fault();
    labels[k] = *text;
  }
  return {};
}

// The axis spans the pressures drawn: those of the points with a gas state, and the stop's.
// Without any, the chart has nothing to draw.
Done SetPressureRange(Chart& c, const Range& r) {
  c.s.TempF = r.stop;
  if (Done d = c.Pressure(); !d) return d;
  c.plan.stopPoint = {r.stop, c.s.PsiGauge, c.s.PressAtm > 0};
  std::vector<ChartPoint> drawn;
  std::copy_if(c.plan.points.begin(), c.plan.points.end(), std::back_inserter(drawn),
               [](const ChartPoint& p) { return p.gasState; });
  if (c.plan.stopPoint.gasState) drawn.push_back(c.plan.stopPoint);
  if (drawn.empty()) return Fault::NoGasState;
  const auto [lowest, highest] = std::minmax_element(
      drawn.begin(), drawn.end(),
      [](const ChartPoint& a, const ChartPoint& b) { return a.psiGauge < b.psiGauge; });
  auto& labels = c.plan.pressLabels;
  Outcome<std::string> low = FiniteText(FloorOf(lowest->psiGauge / 10) * 10);
  if (!low) return low.fault();
  labels[0] = *low;
  Outcome<std::string> high = FiniteText(FloorOf(highest->psiGauge));
  if (!high) return high.fault();
  labels[9] = *high;
  c.plan.endPressures[0] = ReadoutText(drawn.front().psiGauge);
  c.plan.endPressures[1] = ReadoutText(drawn.back().psiGauge);
  return {};
}

Done SetPressureLabels(Chart& c) {
  auto& labels = c.plan.pressLabels;
  c.w.PStep = PressureStep(FloorOf((ValueOf(labels[9]) - ValueOf(labels[0])) / 9 + 1));
  for (c.w.LoopI = 1; c.w.LoopI <= 9; c.w.LoopI = c.w.LoopI + 1) {
    const std::size_t i = Index(c.w.LoopI);
    Outcome<double> previous = StrictValue(labels[i - 1]);
    if (!previous) return previous.fault();
    Outcome<std::string> raised = FiniteText(*previous + c.w.PStep);
    if (!raised) return raised.fault();
    Outcome<std::string> cut = FiniteText(TruncDec(ValueOf(*raised), 3));
    if (!cut) return cut.fault();
    labels[i] = *cut;
  }
  return {};
}

Outcome<float> PointY(double psi, double p0, double step) {
  const std::optional<float> y = ChartY(psi, p0, step);
  if (!y) return Fault::OutOfRange;
  return *y;
}

Done PlacePoint(Chart& c, float y) {
  Outcome<std::int16_t> seg = RoundToInt16(c.w.SegIndex);
  if (!seg) return seg.fault();
  LineShape& dash = c.plan.dashes[static_cast<std::size_t>(*seg)];
  if (c.w.HalfSeg == 0) {
    dash.Y1 = y;
    c.w.HalfSeg = 1;
  } else {
    dash.Y2 = y;
    c.w.HalfSeg = 0;
    c.w.SegIndex = c.w.SegIndex + 1;
  }
  return {};
}

// The pressure at every point, before the axis that places them is known.
Done Sweep(Chart& c, const Range& r) {
  const double end = r.stop;
  const double d = c.w.DegPerTwip * SweepTwips;
  c.s.TempF = r.start;
  int points = 0;
  // The running sum can stall when the range is tiny beside its temperatures, hence the cap.
  while (((d >= 0 && c.s.TempF <= end) || (d < 0 && c.s.TempF >= end)) && points < PointCount) {
    if (Done done = c.Pressure(); !done) return done;
    c.plan.points[static_cast<std::size_t>(points)] = {c.s.TempF, c.s.PsiGauge, c.s.PressAtm > 0};
    c.s.TempF = c.s.TempF + d;
    ++points;
  }
  // Rounding of the running sum can end a range of extreme magnitude before every dash is set.
  if (points < PointCount) return Fault::OutOfRange;
  return {};
}

// The dashes through the points; one with an end that has no gas state is not drawn, and that
// end rests on the axis.
Done PlaceDashes(Chart& c) {
  Outcome<double> p0 = StrictValue(c.plan.pressLabels[0]);
  if (!p0) return p0.fault();
  c.w.HalfSeg = 0;
  c.w.SegIndex = 0;
  for (const ChartPoint& point : c.plan.points) {
    float y = static_cast<float>(OriginY);
    if (point.gasState) {
      Outcome<float> placed = PointY(point.psiGauge, *p0, c.w.PStep);
      if (!placed) return placed.fault();
      y = *placed;
    }
    if (Done done = PlacePoint(c, y); !done) return done;
  }
  for (std::size_t k = 0; k < c.plan.dashes.size(); ++k) {
    c.plan.dashes[k].Visible = c.plan.points[2 * k].gasState && c.plan.points[2 * k + 1].gasState;
  }
  return {};
}

Done SetSlider(ChartPlan& plan, const Range& r) {
  Outcome<std::int16_t> low = RoundToInt16(r.start + 100);
  if (!low) return low.fault();
  Outcome<std::int16_t> high = RoundToInt16(r.stop + 100);
  if (!high) return high.fault();
  plan.sliderMin = *low;
  plan.sliderMax = *high;
  plan.sliderValue = *low;
  return {};
}

// A state of the chart's mass and volume at a temperature, computed on a copy of its record.
struct StateCopy {
  bool computed = false;
  GasState s;
};

StateCopy StateAt(const Chart& c, double tempF) {
  StateCopy p{false, c.s};
  p.s.TempF = tempF;
  p.computed = CalcPressure(p.s, c.t, c.litre, c.gram).ok();
  return p;
}

bool NoGasStateAt(const Chart& c, double tempF) {
  const StateCopy p = StateAt(c, tempF);
  return p.computed && !(p.s.PressAtm > 0);
}

double CriticalF(std::size_t row) {
  const std::optional<SaturationRange> range = SaturationRangeOf(row);
  if (!range) return -std::numeric_limits<double>::infinity();
  return ((range->criticalK - 273.15) * 9) / 5 + 32;
}

bool LiquidAt(const Chart& c, std::size_t row, double tempF) {
  const std::optional<double> vapour = VapourPressureAtm(row, tempF);
  if (!vapour) return false;
  const StateCopy p = StateAt(c, tempF);
  return p.computed && p.s.PressAtm > 0 && HoldsLiquid(p.s, c.t, *vapour);
}

// Where `holds` turns false going up from `low`, where it holds, to `high`, where it does not.
template <typename Holds>
double Boundary(double low, double high, const Holds& holds) {
  for (int i = 0; i < BisectionSteps; ++i) {
    const double middle = low + (high - low) / 2;
    (holds(middle) ? low : high) = middle;
  }
  return high;
}

// Where the property last holds among the points, the boundary above it: between that point
// and the next, or, when it holds at the last point, up to `ceiling`.
template <typename Holds>
std::optional<double> UpperBoundary(const ChartPlan& plan, double ceiling, const Holds& holds) {
  std::optional<std::size_t> last;
  for (std::size_t k = 0; k < plan.points.size(); ++k) {
    if (holds(plan.points[k].tempF)) last = k;
  }
  if (!last) return std::nullopt;
  const double low = plan.points[*last].tempF;
  const double high = *last + 1 < plan.points.size() ? plan.points[*last + 1].tempF : ceiling;
  if (!(high > low) || holds(high)) return high;
  return Boundary(low, high, holds);
}

// The reference equation's pressure of the same tank along the sweep and at the stop.
void AddReference(Chart& c, std::size_t row) {
  ChartPlan& plan = c.plan;
  for (std::size_t k = 0; k < plan.points.size(); ++k) {
    plan.reference[k] = ReferenceTankPressure(row, plan.points[k].tempF, c.gram, c.litre, c.s.Patm);
  }
  plan.referenceAtStop = ReferenceTankPressure(row, plan.stop, c.gram, c.litre, c.s.Patm);
}

// The vapour-pressure line and the temperatures below which the tank holds no gas or liquid.
Done AddPhase(Chart& c, std::size_t row) {
  ChartPlan& plan = c.plan;
  const double p0 = ValueOf(plan.pressLabels[0]);
  const auto gauge = [&c, row](double tempF) {
    const std::optional<double> atm = VapourPressureAtm(row, tempF);
    return atm ? GaugePsi(*atm, c.s.Patm) : std::numeric_limits<double>::quiet_NaN();
  };
  const auto height = [&c, p0](double psi) {
    const std::optional<float> y = ChartY(psi, p0, c.w.PStep);
    return y ? *y : std::numeric_limits<float>::quiet_NaN();
  };
  for (std::size_t k = 0; k < plan.points.size(); ++k) {
    plan.vapourPsiGauge[k] = gauge(plan.points[k].tempF);
    plan.vapourY[k] = height(plan.vapourPsiGauge[k]);
    const std::optional<ReferenceTankPoint>& ref = plan.reference[k];
    plan.referenceY[k] = ref ? height(ref->psiGauge) : std::numeric_limits<float>::quiet_NaN();
  }
  plan.vapourAtStop = gauge(plan.stop);
  const auto noGas = [&c](double tempF) { return NoGasStateAt(c, tempF); };
  plan.noGasStateBelowF = UpperBoundary(plan, plan.stop, noGas);
  if (plan.noGasStateBelowF) {
    plan.notes.push_back(
        {MessageId::ChartNoGasStateBelow, {NoteTemperature(*plan.noGasStateBelowF)}});
  }
  // Above the critical point no gas condenses, however dense: a tank that holds liquid at the
  // last point does so up to where the curve meets the line, at the latest there.
  const auto liquid = [&c, row](double tempF) { return LiquidAt(c, row, tempF); };
  plan.liquidBelowF = UpperBoundary(plan, CriticalF(row), liquid);
  if (plan.liquidBelowF) {
    plan.notes.push_back({MessageId::ChartLiquidBelow, {NoteTemperature(*plan.liquidBelowF)}});
  }
  return {};
}

Done Build(Chart& c, const ChartInputs& in) {
  const std::optional<std::size_t> row = GasNamed(c.t, in.gas, in.gasNames);
  if (!row) return Fault::NoGasChosen;
  SetTitle(c.plan, in);
  SetDashColumns(c);
  Outcome<Range> range = ReadRange(in);
  if (!range) return range.fault();
  c.plan.start = range->start;
  c.plan.stop = range->stop;
  if (!PositiveAmounts(c.litre, c.gram)) return Fault::NoMassOrVolume;
  if (Done d = SetTemperatureAxis(c, in, *range); !d) return d;
  if (Done d = Sweep(c, *range); !d) return d;
  AddReference(c, *row);
  if (Done d = SetPressureRange(c, *range); !d) return d;
  if (Done d = SetPressureLabels(c); !d) return d;
  if (Done d = PlaceDashes(c); !d) return d;
  if (Done d = AddPhase(c, *row); !d) return d;
  return SetSlider(c.plan, *range);
}

}  // namespace

double PressureStep(double estimate) {
  for (double rung : Ladder) {
    if (estimate < rung) return rung;
  }
  return estimate;
}

Outcome<StopList> FillStopList(LoopCounter& loop, std::string_view startText) {
  Outcome<double> typed = StrictValue(startText);
  if (!typed) return Fault::StartNotANumber;
  StopList list;
  double start = *typed;
  if (start < ChartLowestStartF) {
    list.startText = TextOf(static_cast<std::int16_t>(ChartLowestStartF));
    start = ChartLowestStartF;
  }
  for (loop.LoopI = 1; loop.LoopI <= StopCandidates; loop.LoopI = loop.LoopI + 1) {
    const double stop = start + StopSpacing * loop.LoopI;
    if (stop < ChartStopBoundF) list.entries.push_back(TextOf(stop));
  }
  return list;
}

std::optional<float> ChartY(double psiGauge, double p0, double step) {
  const double y = OriginY - ((psiGauge - p0) / step) * StepTwips;
  if (!std::isfinite(y) || std::fabs(y) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(y);
}

Outcome<ChartPlan> PlanChart(const GasState& s, const GasTable& t, const ChartInputs& in) {
  GasState work = s;
  ChartPlan plan;
  Chart chart{work, t, ValueOf(in.litres), ValueOf(in.grams), plan};
  if (Done d = Build(chart, in); !d) return d.fault();
  // Every pressure was computed, so the gas row is one of the table's.
  plan.gasRow = static_cast<std::size_t>(RoundToInt32(work.GasIndex).value());
  plan.gas = t.name[plan.gasRow];
  plan.gram = chart.gram;
  plan.litre = chart.litre;
  return plan;
}
