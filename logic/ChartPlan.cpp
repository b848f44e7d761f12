#include "logic/ChartPlan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/NumberText.h"
#include "logic/Panel.h"
#include "model/Solvers.h"

namespace {

constexpr double LowestStart = -60;
constexpr double StopSpacing = 16;
constexpr float StopCandidates = 80;
constexpr double StopBound = 501;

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

// A gauge pressure as the readout shows it, cut to three decimals; the pressure solver only
// succeeds on finite pressures, and the cut of a finite value is finite.
std::string ReadoutText(double psi) {
  return TextOf(TruncDec(psi, 3));
}

// The panel's texts read as 0 mean nothing has been entered yet.
Fault PressureFault(Fault f) {
  return f == Fault::ZeroMass || f == Fault::ZeroVolume ? Fault::NoMassOrVolume : f;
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
  return std::max(start, LowestStart) + StopSpacing < StopBound;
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
  plan.title = "Pressure vs. Temperature for ";
  plan.title.append(in.gram).append(" grams of ").append(in.gaz);
  plan.title.append(" in a ").append(in.litre).append(" liter tank.");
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

Done SetPressureRange(Chart& c, const Range& r) {
  auto& labels = c.plan.pressLabels;
  c.s.TempF = r.start;
  if (Done d = c.Pressure(); !d) return d;
  Outcome<std::string> low = FiniteText(FloorOf(c.s.PsiGauge / 10) * 10);
  if (!low) return low.fault();
  labels[0] = *low;
  c.plan.endPressures[0] = ReadoutText(c.s.PsiGauge);
  c.s.TempF = r.stop;
  if (Done d = c.Pressure(); !d) return d;
  Outcome<std::string> high = FiniteText(FloorOf(c.s.PsiGauge));
  if (!high) return high.fault();
  labels[9] = *high;
  c.plan.endPressures[1] = ReadoutText(c.s.PsiGauge);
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
  const double y = OriginY - ((psi - p0) / step) * StepTwips;
  if (!std::isfinite(y) || std::fabs(y) > std::numeric_limits<float>::max()) {
    return Fault::OutOfRange;
  }
  return static_cast<float>(y);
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

Done Sweep(Chart& c, const Range& r) {
  Outcome<double> p0 = StrictValue(c.plan.pressLabels[0]);
  if (!p0) return p0.fault();
  c.w.HalfSeg = 0;
  c.w.SegIndex = 0;
  const double end = r.stop;
  const double d = c.w.DegPerTwip * SweepTwips;
  c.s.TempF = r.start;
  int points = 0;
  // The running sum can stall when the range is tiny beside its temperatures, hence the cap.
  while (((d >= 0 && c.s.TempF <= end) || (d < 0 && c.s.TempF >= end)) && points < PointCount) {
    if (Done done = c.Pressure(); !done) return done;
    Outcome<float> y = PointY(c.s.PsiGauge, *p0, c.w.PStep);
    if (!y) return y.fault();
    if (Done done = PlacePoint(c, *y); !done) return done;
    c.plan.points[static_cast<std::size_t>(points)] = {c.s.TempF, c.s.PsiGauge};
    c.s.TempF = c.s.TempF + d;
    ++points;
  }
  // Rounding of the running sum can end a range of extreme magnitude before every dash is set.
  if (points < PointCount) return Fault::OutOfRange;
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

Done Build(Chart& c, const ChartInputs& in) {
  if (!GasNamed(c.t, in.gaz)) return Fault::NoGasChosen;
  SetTitle(c.plan, in);
  SetDashColumns(c);
  Outcome<Range> range = ReadRange(in);
  if (!range) return range.fault();
  c.plan.start = range->start;
  c.plan.stop = range->stop;
  if (Done d = SetTemperatureAxis(c, in, *range); !d) return d;
  if (Done d = SetPressureRange(c, *range); !d) return d;
  if (Done d = SetPressureLabels(c); !d) return d;
  if (Done d = Sweep(c, *range); !d) return d;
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
  if (start < LowestStart) {
    list.startText = TextOf(static_cast<std::int16_t>(LowestStart));
    start = LowestStart;
  }
  for (loop.LoopI = 1; loop.LoopI <= StopCandidates; loop.LoopI = loop.LoopI + 1) {
    const double stop = start + StopSpacing * loop.LoopI;
    if (stop < StopBound) list.entries.push_back(TextOf(stop));
  }
  return list;
}

Outcome<ChartPlan> PlanChart(GasState& s, const GasTable& t, const ChartInputs& in) {
  GasState work = s;
  ChartPlan plan;
  Chart chart{work, t, ValueOf(in.litre), ValueOf(in.gram), plan};
  if (Done d = Build(chart, in); !d) return d.fault();
  // Every pressure was computed, so the gas row is one of the table's.
  plan.gas = t.name[static_cast<std::size_t>(RoundToInt32(work.GasIndex).value())];
  plan.gram = chart.gram;
  plan.litre = chart.litre;
  s = work;
  return plan;
}

Readout ReadSlider(GasState& s, const GasTable& t, std::int16_t value, std::string_view gaz,
                   std::string_view litre, std::string_view gram) {
  const int degrees = value - 100;
  // Only a slider set below -32668 leaves the 16-bit range; its text is the same digits.
  std::string temperature = degrees >= std::numeric_limits<std::int16_t>::min()
                                ? TextOf(static_cast<std::int16_t>(degrees))
                                : TextOf(static_cast<double>(degrees));
  if (!GasNamed(t, gaz)) return {temperature, Fault::NoGasChosen};
  Outcome<double> tempF = StrictValue(temperature);
  if (!tempF) return {temperature, tempF.fault()};
  s.TempF = *tempF;
  Done d = CalcPressure(s, t, ValueOf(litre), ValueOf(gram));
  if (!d) return {temperature, PressureFault(d.fault())};
  return {std::move(temperature), ReadoutText(s.PsiGauge)};
}
