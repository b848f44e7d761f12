#include "model/ReferenceEquation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/Isotherm.h"
#include "model/ReferenceData.h"

namespace {

// Within this of the critical temperature the saturation solve is left to the ancillaries.
constexpr double AncillaryOnlyK = 0.5;
// How far the ancillaries may be trusted for the phase decision: closer to the saturation line
// than three times their stated error (and at least 0.1 %), the saturation is solved.
double Margin(const Ancillary& a) {
  return std::max(0.03 * a.maxErrorPercent, 0.001);
}

double Evaluate(const Ancillary& a, double kelvin) {
  const double theta = std::max(0.0, 1 - kelvin / a.Tr);
  double sum = 0;
  for (std::size_t i = 0; i < TermIndex(a.count); ++i) sum += a.n[i] * std::pow(theta, a.t[i]);
  if (a.overReducedT) sum *= a.Tr / kelvin;
  return a.reducing * (a.form == AncillaryForm::Exponential ? std::exp(sum) : 1 + sum);
}

bool Finite(double x) {
  return std::isfinite(x);
}

ReferenceRefusal RangeRefusal(const ReferenceData& g, double kelvin) {
  if (!Finite(kelvin) || kelvin <= 0) return ReferenceRefusal::NoState;
  if (kelvin < g.minK) return ReferenceRefusal::BelowMinimumTemperature;
  if (kelvin > g.maxK) return ReferenceRefusal::AboveMaximumTemperature;
  return ReferenceRefusal::None;
}

const ReferenceData* Row(std::size_t gasRow) {
  return gasRow < ReferenceTables.size() ? &ReferenceTables[gasRow] : nullptr;
}

double TopK(const ReferenceData& g) {
  return g.pseudoPure ? g.pressure.Tr : g.criticalK;
}

// Saturation from the ancillaries alone, in mol/m^3.
struct MolarSaturation {
  double pascal, bubblePascal, liquid, vapour;
  bool fromAncillaries;
};

MolarSaturation Ancillaries(const ReferenceData& g, double kelvin) {
  const double p = Evaluate(g.pressure, kelvin);
  const double bubble = g.bubble.form != AncillaryForm::None ? Evaluate(g.bubble, kelvin) : p;
  return {p, bubble, Evaluate(g.liquid, kelvin), Evaluate(g.vapour, kelvin), true};
}

// Equal pressure and Gibbs energy in both phases, by Newton's method in the two reduced
// densities from the ancillaries' values; none where it does not converge.
std::optional<MolarSaturation> SolvedSaturation(const ReferenceData& g, double kelvin) {
  const MolarSaturation start = Ancillaries(g, kelvin);
  const Isotherm iso(g, kelvin);
  double dl = start.liquid / g.reducingMolPerM3, dv = start.vapour / g.reducingMolPerM3;
  for (int step = 0; step < 50; ++step) {
    const Residual l = iso.At(dl), v = iso.At(dv);
    const double jl = dl * (1 + l.d1), jv = dv * (1 + v.d1);
    const double jl1 = 1 + 2 * l.d1 + l.d2, jv1 = 1 + 2 * v.d1 + v.d2;
    const double kl1 = jl1 / dl, kv1 = jv1 / dv;
    const double f1 = jl - jv;
    const double f2 = (l.d1 + l.a + std::log(dl)) - (v.d1 + v.a + std::log(dv));
    const double det = jv1 * kl1 - jl1 * kv1;
    if (!(det != 0) || !Finite(det)) break;
    const double sl = (f1 * kv1 - f2 * jv1) / det, sv = (f1 * kl1 - f2 * jl1) / det;
    const double nl = dl + sl, nv = dv + sv;
    if (!(nl > 0 && nv > 0 && nl > nv)) break;
    dl = nl;
    dv = nv;
    if (std::abs(sl) < 1e-12 * dl && std::abs(sv) < 1e-12 * dv) {
      const double p = iso.Pressure(dv);
      return MolarSaturation{p, p, dl * g.reducingMolPerM3, dv * g.reducingMolPerM3, false};
    }
  }
  return std::nullopt;
}

// How far the solved line lies from the ancillaries where the band of ancillaries alone begins,
// per gas, as ratios of pressure, liquid and vapour density; found once.
struct BandEdge {
  double pascal = 1, liquid = 1, vapour = 1;
};

const BandEdge& EdgeOf(const ReferenceData& g) {
  static const std::array<BandEdge, GasCount> edges = [] {
    std::array<BandEdge, GasCount> all{};
    for (std::size_t k = 0; k < GasCount; ++k) {
      const ReferenceData& gas = ReferenceTables[k];
      if (gas.pseudoPure) continue;
      const double kelvin = gas.criticalK - AncillaryOnlyK;
      const MolarSaturation anc = Ancillaries(gas, kelvin);
      if (const std::optional<MolarSaturation> solved = SolvedSaturation(gas, kelvin)) {
        all[k] = {solved->pascal / anc.pascal, solved->liquid / anc.liquid,
                  solved->vapour / anc.vapour};
      }
    }
    return all;
  }();
  return edges[static_cast<std::size_t>(&g - ReferenceTables.data())];
}

// Beside the critical point the ancillaries alone, scaled to meet the solved line at the band's
// edge and fading to themselves at the critical point: an ancillary's own error (neon's is
// 0.4 % there) would otherwise put a step into the vapour-pressure curve.
MolarSaturation NearCritical(const ReferenceData& g, double kelvin) {
  MolarSaturation s = Ancillaries(g, kelvin);
  const BandEdge& edge = EdgeOf(g);
  const double w = std::clamp((g.criticalK - kelvin) / AncillaryOnlyK, 0.0, 1.0);
  s.pascal *= std::pow(edge.pascal, w);
  s.bubblePascal = s.pascal;
  s.liquid *= std::pow(edge.liquid, w);
  s.vapour *= std::pow(edge.vapour, w);
  return s;
}

MolarSaturation SolveSaturation(const ReferenceData& g, double kelvin) {
  if (g.pseudoPure) return Ancillaries(g, kelvin);
  if (kelvin > g.criticalK - AncillaryOnlyK) return NearCritical(g, kelvin);
  // Not converged: what the publication's ancillaries give.
  return SolvedSaturation(g, kelvin).value_or(Ancillaries(g, kelvin));
}

// A calculation and its chart ask for the saturation at the same temperature again and again:
// each thread keeps the last one of each gas.
MolarSaturation Saturation(const ReferenceData& g, double kelvin) {
  struct Cached {
    double kelvin = NAN;
    MolarSaturation saturation{};
  };
  thread_local std::array<Cached, GasCount> cache{};
  Cached& c = cache[static_cast<std::size_t>(&g - ReferenceTables.data())];
  if (c.kelvin != kelvin) c = {kelvin, SolveSaturation(g, kelvin)};
  return c.saturation;
}

// Newton's method in delta kept inside a bracket lo < root < hi, halving where a step would
// leave it.
double SolveDelta(const Isotherm& iso, double pascal, double lo, double hi, double delta) {
  for (int step = 0; step < 200; ++step) {
    const auto [p, slope] = iso.PressureAndSlope(delta);
    if (p < pascal) {
      lo = delta;
    } else {
      hi = delta;
    }
    double next = delta - (p - pascal) / slope;
    if (slope > 0 && std::abs(next - delta) <= 1e-13 * delta) return next;
    if (!(slope > 0) || !(next > lo && next < hi)) next = 0.5 * (lo + hi);
    delta = next;
  }
  return NAN;
}

// A bracket lo < root < hi of the first density above from at which the pressure reaches
// pascal, growing by factor while the pressure keeps rising; hi is NaN where it turns down first.
struct Bracket {
  double lo, hi;
};

Bracket Above(const Isotherm& iso, double pascal, double from, double factor) {
  double lo = 0;
  double delta = from;
  for (int step = 0; step < 200; ++step) {
    const auto [p, slope] = iso.PressureAndSlope(delta);
    if (p > pascal) return {lo, delta};
    if (!(slope > 0)) break;
    lo = delta;
    delta *= factor;
  }
  return {lo, NAN};
}

ReferenceOutcome Refused(ReferenceRefusal why) {
  return {why, {}};
}

// The phase of a state of given pressure below the saturation line's top, and its saturation.
ReferencePhase PhaseBelowTop(const ReferenceData& g, double kelvin, double pascal,
                             MolarSaturation& sat) {
  sat = Ancillaries(g, kelvin);
  if (g.pseudoPure) {
    if (pascal > sat.bubblePascal) return ReferencePhase::Liquid;
    return pascal > sat.pascal ? ReferencePhase::TwoPhase : ReferencePhase::Gas;
  }
  if (std::abs(pascal / sat.pascal - 1) < Margin(g.pressure)) sat = Saturation(g, kelvin);
  return pascal > sat.pascal ? ReferencePhase::Liquid : ReferencePhase::Gas;
}

ReferencePhase PhaseAboveTop(const ReferenceData& g, double pascal) {
  return pascal >= g.criticalPa ? ReferencePhase::Supercritical : ReferencePhase::Gas;
}

// The phase of a state of given pressure; `sat` holds the saturation where it had to be solved.
ReferencePhase PhaseAt(const ReferenceData& g, double kelvin, double pascal, MolarSaturation& sat) {
  return kelvin < TopK(g) ? PhaseBelowTop(g, kelvin, pascal, sat) : PhaseAboveTop(g, pascal);
}

ReferenceRefusal StateRefusal(const ReferenceData* g, double kelvin, double pascal) {
  if (!g || !Finite(pascal) || pascal <= 0) return ReferenceRefusal::NoState;
  if (ReferenceRefusal r = RangeRefusal(*g, kelvin); r != ReferenceRefusal::None) return r;
  if (pascal > g->maxPa) return ReferenceRefusal::AboveMaximumPressure;
  return ReferenceRefusal::None;
}

// Air between its lines: the molar volume between the dew and bubble points in proportion to
// the pressure between theirs.
double LeverMolPerM3(const MolarSaturation& s, double pascal) {
  const double f = (pascal - s.pascal) / (s.bubblePascal - s.pascal);
  return 1 / (1 / s.vapour + f * (1 / s.liquid - 1 / s.vapour));
}

double LeverPascal(const MolarSaturation& s, double molPerM3) {
  const double f = (1 / molPerM3 - 1 / s.vapour) / (1 / s.liquid - 1 / s.vapour);
  return s.pascal + f * (s.bubblePascal - s.pascal);
}

// Far above the critical density some equations turn back and cross the pressure again; the
// search walks up from no denser than the critical density, so that it meets the first crossing.
double SolveMolar(const ReferenceData& g, const Isotherm& iso, double pascal, ReferencePhase phase,
                  const MolarSaturation& sat) {
  const double rr = g.reducingMolPerM3;
  if (phase == ReferencePhase::TwoPhase) return LeverMolPerM3(sat, pascal);
  Bracket b{};
  double start = 0;
  if (phase == ReferencePhase::Liquid) {
    double lo = sat.liquid / rr;
    while (iso.Pressure(lo) >= pascal && lo > 0.5 * sat.liquid / rr) lo *= 0.995;
    b = Above(iso, pascal, lo, 1.05);
    b.lo = std::max(b.lo, lo);
    start = b.lo;
  } else if (phase == ReferencePhase::Gas && sat.vapour > 0) {  // below the saturation top
    b = Above(iso, pascal, sat.vapour / rr, 1.01);
    b.lo = 0;
    start = std::min(iso.IdealDelta(pascal), 0.9 * b.hi);
  } else {
    b = Above(iso, pascal, std::min(iso.IdealDelta(pascal), 1.0), 1.5);
    start = std::min(iso.IdealDelta(pascal), 0.5 * (b.lo + b.hi));
    if (!(start > b.lo)) start = 0.5 * (b.lo + b.hi);
  }
  return rr * SolveDelta(iso, pascal, b.lo, b.hi, start);
}

}  // namespace

const ReferenceSource* ReferenceSourceOf(std::size_t gasRow) {
  static const std::array<ReferenceSource, GasCount> sources = [] {
    std::array<ReferenceSource, GasCount> s{};
    for (std::size_t k = 0; k < GasCount; ++k) {
      const ReferenceData& g = ReferenceTables[k];
      s[k] = {g.shortName, g.citation,    g.transcription,
              g.criticalK, g.criticalPa,  g.criticalMolPerM3 * g.kgPerMol,
              g.kgPerMol,  g.gasConstant, g.minK,
              g.maxK,      g.maxPa,       g.pseudoPure};
    }
    return s;
  }();
  return gasRow < GasCount ? &sources[gasRow] : nullptr;
}

double ReferenceSaturationTopK(std::size_t gasRow) {
  const ReferenceData* g = Row(gasRow);
  return g ? TopK(*g) : NAN;
}

ReferenceSaturationOutcome ReferenceSaturationAt(std::size_t gasRow, double kelvin) {
  const ReferenceData* g = Row(gasRow);
  if (!g) return {ReferenceRefusal::NoState, {}};
  if (ReferenceRefusal r = RangeRefusal(*g, kelvin); r != ReferenceRefusal::None) return {r, {}};
  if (kelvin > TopK(*g)) return {ReferenceRefusal::NoState, {}};
  const MolarSaturation s = Saturation(*g, kelvin);
  return {ReferenceRefusal::None,
          {kelvin, s.pascal, s.bubblePascal, s.liquid * g->kgPerMol, s.vapour * g->kgPerMol,
           s.fromAncillaries}};
}

ReferenceOutcome ReferencePhaseAt(std::size_t gasRow, double kelvin, double pascal) {
  const ReferenceData* g = Row(gasRow);
  if (ReferenceRefusal r = StateRefusal(g, kelvin, pascal); r != ReferenceRefusal::None) {
    return Refused(r);
  }
  MolarSaturation sat{};
  const ReferencePhase phase = PhaseAt(*g, kelvin, pascal, sat);
  return {ReferenceRefusal::None, {kelvin, pascal, 0, phase}};
}

ReferenceOutcome ReferenceDensity(std::size_t gasRow, double kelvin, double pascal) {
  const ReferenceData* g = Row(gasRow);
  if (ReferenceRefusal r = StateRefusal(g, kelvin, pascal); r != ReferenceRefusal::None) {
    return Refused(r);
  }
  MolarSaturation sat{};
  const ReferencePhase phase = PhaseAt(*g, kelvin, pascal, sat);
  const Isotherm iso(*g, kelvin);
  const double molar = SolveMolar(*g, iso, pascal, phase, sat);
  if (!Finite(molar) || molar <= 0) return Refused(ReferenceRefusal::NotSolved);
  return {ReferenceRefusal::None, {kelvin, pascal, molar * g->kgPerMol, phase}};
}

ReferenceOutcome ReferencePressure(std::size_t gasRow, double kelvin, double kgPerM3) {
  const ReferenceData* g = Row(gasRow);
  if (!g || !Finite(kgPerM3) || kgPerM3 <= 0) return Refused(ReferenceRefusal::NoState);
  if (ReferenceRefusal r = RangeRefusal(*g, kelvin); r != ReferenceRefusal::None) {
    return Refused(r);
  }
  const double molar = kgPerM3 / g->kgPerMol;
  const Isotherm iso(*g, kelvin);
  double pascal = 0;
  ReferencePhase phase = ReferencePhase::Gas;
  if (kelvin < TopK(*g)) {
    MolarSaturation sat = Ancillaries(*g, kelvin);
    const bool near = molar > sat.vapour * (1 - Margin(g->vapour)) &&
                      molar < sat.liquid * (1 + Margin(g->liquid));
    if (near) sat = Saturation(*g, kelvin);
    if (molar > sat.vapour && molar < sat.liquid) {
      phase = ReferencePhase::TwoPhase;
      pascal = g->pseudoPure ? LeverPascal(sat, molar) : sat.pascal;
    } else {
      phase = molar >= sat.liquid ? ReferencePhase::Liquid : ReferencePhase::Gas;
      pascal = iso.Pressure(molar / g->reducingMolPerM3);
    }
  } else {
    pascal = iso.Pressure(molar / g->reducingMolPerM3);
    phase = PhaseAboveTop(*g, pascal);
  }
  if (!Finite(pascal) || pascal <= 0) return Refused(ReferenceRefusal::NoState);
  if (pascal > g->maxPa) return Refused(ReferenceRefusal::AboveMaximumPressure);
  return {ReferenceRefusal::None, {kelvin, pascal, kgPerM3, phase}};
}
