#include "model/Solvers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/QuarticRoots.h"

namespace {

// The threshold is the double nearest to 1e-6; a step of exactly that size ends the iteration.
constexpr double StopStep = 1e-6;

// How close to the gas-phase root the Newton result must end to stand as it is.
constexpr double RootTolerance = 1e-6;

// A GasIndex that is no whole row: the nearest whole number, halves to even, inside the table.
[[gnu::noinline, gnu::cold]] Outcome<std::size_t> RoundedRow(float index) {
  if (!(index > -1 && index < static_cast<float>(GasCount))) return Fault::BadGasIndex;  // NaN too
  double whole = std::floor(static_cast<double>(index));
  const double rest = index - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2) != 0)) whole += 1;
  if (whole < 0 || whole >= static_cast<double>(GasCount)) return Fault::BadGasIndex;
  return static_cast<std::size_t>(whole);
}

// The gas row GasIndex selects. The panel only ever stores whole rows; as bits, the floats 0 to
// 9 are ordered as their values, and every negative or NaN one lies above them.
Outcome<std::size_t> GasRow(float index) {
  if (std::bit_cast<std::uint32_t>(index) <= std::bit_cast<std::uint32_t>(9.0f)) {
    const auto k = static_cast<int>(index);
    if (static_cast<float>(k) == index) return static_cast<std::size_t>(k);
  }
  return RoundedRow(index);
}

// A step's result is stored only while it stays finite: an overflow or an invalid operation
// anywhere in the step leaves an infinity or a NaN in it.
[[nodiscard]] bool Keep(double& field, double value) {
  if (!std::isfinite(value)) return false;
  field = value;
  return true;
}

// Tested before dividing, so no division by zero ever happens. whenZero names the input that
// made the divisor 0; a divisor that underflowed to 0 or overflowed is out of range.
Done Divisor(double divisor, Fault whenZero) {
  if (divisor == 0) return whenZero;
  if (!std::isfinite(divisor)) return Fault::OutOfRange;
  return {};
}

Done Quotient(double& field, double numerator, double divisor, Fault whenZero) {
  if (Done d = Divisor(divisor, whenZero); !d) return d;
  if (!Keep(field, numerator / divisor)) return Fault::OutOfRange;
  return {};
}

double Kelvin(double tempF) {
  return ((tempF - 32) * 5) / 9 + 273.16;
}

Done StoreKelvin(GasState& s) {
  if (!Keep(s.TempK, Kelvin(s.TempF))) return Fault::OutOfRange;
  if (s.TempK < 0) return Fault::BelowAbsoluteZero;
  return {};
}

Fault Cause(bool inputIsZero, Fault fault) {
  return inputIsZero ? fault : Fault::OutOfRange;
}

// Molar volume and the two coefficients that depend on it.
Done MolarTerms(GasState& s, const GasTable& t, std::size_t k) {
  if (Done d = Quotient(s.MolarVol, t.M[k] * s.VolumeL, s.MassG, Fault::ZeroMass); !d) return d;
  if (Done d = Divisor(s.MolarVol, Cause(s.VolumeL == 0, Fault::ZeroVolume)); !d) return d;
  if (!Keep(s.Acoef, (1 - t.a[k] / s.MolarVol) * t.A0[k])) return Fault::OutOfRange;
  if (!Keep(s.Bcoef, (1 - t.b[k] / s.MolarVol) * t.B0[k])) return Fault::OutOfRange;
  return {};
}

// Eps, then the equation of state itself, absolute and gauge.
Done PressureTerms(GasState& s, const GasTable& t, std::size_t k) {
  const Fault cold = Cause(s.TempK == 0, Fault::AbsoluteZero);
  if (Done d = Quotient(s.Eps, t.c[k], std::pow(s.TempK, 3) * s.MolarVol, cold); !d) return d;
  const double force = ((s.Rgas * s.TempK) * (1 - s.Eps)) * (s.MolarVol + s.Bcoef) - s.Acoef;
  if (Done d = Quotient(s.PressAtm, force, std::pow(s.MolarVol, 2), Fault::OutOfRange); !d) {
    return d;
  }
  if (!Keep(s.PsiGauge, (s.PressAtm - 1) * s.Patm)) return Fault::OutOfRange;
  return {};
}

// The equation of state at molar volume v, term by term, as CalcPressure stores them.
// Usable is false, and the terms 0, when v^2 or T^3 v is 0 or out of range: no division is
// then made.
struct EquationTerms {
  bool usable;
  double A, B, eps, v2, epsDivisor, numerator;
};

[[gnu::always_inline]] inline EquationTerms TermsAt(const GasTable& t, std::size_t k, double R,
                                                    double T, double v) {
  EquationTerms e{};
  e.v2 = std::pow(v, 2);
  e.epsDivisor = std::pow(T, 3) * v;
  e.usable = (e.v2 != 0) & (e.epsDivisor != 0) & std::isfinite(e.v2) & std::isfinite(e.epsDivisor);
  if (!e.usable) return e;
  e.A = (1 - t.a[k] / v) * t.A0[k];
  e.B = (1 - t.b[k] / v) * t.B0[k];
  e.eps = t.c[k] / e.epsDivisor;
  e.numerator = ((R * T) * (1 - e.eps)) * (v + e.B) - e.A;
  return e;
}

// The steps of CalcPressure in one go, for the usual case that none of them fails; false
// leaves GasState as it was, for the steps to be taken one by one up to the one that fails.
// Three tests cover every step: a value out of range anywhere reaches the numerator or one of
// the two divisors tested (v^2 and T^3 v keep every other division finite). The last test
// comes before the last division, so the result does not wait for it.
bool QuickPressure(GasState& s, const GasTable& t, std::size_t k) {
  const double T = Kelvin(s.TempF);
  if (!(T > 0) || s.MassG == 0) return false;
  const double v = (t.M[k] * s.VolumeL) / s.MassG;
  const EquationTerms e = TermsAt(t, k, s.Rgas, T, v);
  if (!e.usable) return false;
  // Below 1e300 atm the gauge pressure, at 14.6959 psi per atm, stays finite too.
  if (!(std::abs(e.numerator) < 1e300 * e.v2)) return false;
  s.TempK = T;
  s.MolarVol = v;
  s.Acoef = e.A;
  s.Bcoef = e.B;
  s.Eps = e.eps;
  s.PressAtm = e.numerator / e.v2;
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
  return true;
}

// Out of line, so that the usual case carries none of its registers and branches.
[[gnu::noinline, gnu::cold]] Done PressureStepByStep(GasState& s, const GasTable& t,
                                                     std::size_t k) {
  if (Done d = StoreKelvin(s); !d) return d;
  if (Done d = MolarTerms(s, t, k); !d) return d;
  return PressureTerms(s, t, k);
}

// Coefficients of the quartic, c0 first; each is stored as soon as it is known.
Done Quartic(GasState& s, const GasTable& t, std::size_t k) {
  const double R = s.Rgas;
  const double T = s.TempK;
  const double A0 = t.A0[k], a = t.a[k], B0 = t.B0[k], b = t.b[k], c = t.c[k];
  const double T2 = std::pow(T, 2);
  std::array<double, 5>& p = s.Poly;
  if (Done d = Quotient(p[0], R * c * b * B0, T2, Cause(T == 0, Fault::AbsoluteZero)); !d) return d;
  const bool finite = Keep(p[1], (-R) * T * b * B0 - (R * c * B0) / T2 + a * A0) &&
                      Keep(p[2], R * T * B0 - (R * c) / T2 - A0) && Keep(p[3], R * T) &&
                      Keep(p[4], -s.PressAtm);
  return finite ? Done() : Done(Fault::OutOfRange);
}

// One Newton step from Vprev; the new iterate goes to MolarVol.
Done NewtonStep(GasState& s) {
  const double V = s.Vprev;
  const std::array<double, 5>& c = s.Poly;
  const double V2 = std::pow(V, 2), V3 = std::pow(V, 3), V4 = std::pow(V, 4);
  if (!Keep(s.Fval, ((V4 * c[4] + V3 * c[3]) + V2 * c[2]) + c[1] * V + c[0])) {
    return Fault::OutOfRange;
  }
  if (!Keep(s.Fder, ((V2 * (3 * c[3]) + V3 * (4 * c[4])) + (2 * c[2]) * V) + c[1])) {
    return Fault::OutOfRange;
  }
  if (s.Fder == 0) return Fault::FlatDerivative;
  if (!Keep(s.MolarVol, V - s.Fval / s.Fder)) return Fault::OutOfRange;
  return {};
}

// Multiplying the equation through by v^4 gave the quartic a root the equation does not have:
// v = 0 for the gases whose b is 0. Below vacuum, where Newton's result is taken as it is, it
// must give P back.
bool SolvesEquation(const GasState& s, const GasTable& t, std::size_t k) {
  const EquationTerms e = TermsAt(t, k, s.Rgas, s.TempK, s.MolarVol);
  if (!e.usable) return false;
  const double P = e.numerator / e.v2;
  return std::abs(P - s.PressAtm) <= 1e-3 * std::abs(s.PressAtm);
}

Done Iterate(GasState& s, const StepReport& report) {
  for (int step = 1;; ++step) {
    if (Done d = NewtonStep(s); !d) return d;
    const double size = std::abs(s.MolarVol - s.Vprev);
    if (!std::isfinite(size)) return Fault::OutOfRange;
    if (report) report(size);
    if (!(size > StopStep)) return {};
    if (step == MaxNewtonSteps) return Fault::NoRoot;
    s.Vprev = s.MolarVol;
  }
}

// Below vacuum the iteration alone decides, and settles on a negative root.
Done BelowVacuum(const GasState& s, const GasTable& t, std::size_t k, const Done& newton) {
  if (!newton) return newton;
  if (!SolvesEquation(s, t, k)) return Fault::SpuriousRoot;
  return {};
}

// One Newton step from the root found, kept only while it stays inside the root's bracket;
// its size is what the Newton box shows last.
void Polish(GasState& s, const PositiveRoots& roots, const StepReport& report) {
  s.Vprev = roots.largest;
  const double polished = NewtonStep(s) ? s.MolarVol : roots.largest;
  s.MolarVol = polished >= roots.below && polished <= roots.above ? polished : roots.largest;
  if (report) report(std::abs(s.MolarVol - s.Vprev));
}

// Above vacuum the molar volume is the largest positive root of the quartic (the gas phase).
// From the ideal-gas start Newton usually ends there; when it fails or ends elsewhere (into
// the branch near v = 0 at high densities), the roots are isolated one by one instead.
Done GasPhase(GasState& s, const Done& newton, const StepReport& report) {
  if (newton && IsLargestRootNear(s.Poly, s.MolarVol, RootTolerance)) {
    const Outcome<int> falling = CountFallingRoots(s.Poly);
    s.StableRoots = falling ? *falling : 1;  // the root at hand, when the others overflow
    return {};
  }
  const Outcome<PositiveRoots> roots = FindPositiveRoots(s.Poly);
  if (!roots) return roots.fault();
  if (!roots->any) return Fault::NoVolume;
  if (!newton || std::abs(s.MolarVol - roots->largest) > RootTolerance * roots->largest) {
    Polish(s, *roots, report);
  }
  s.StableRoots = roots->falling;
  return {};
}

}  // namespace

Done CalcPressure(GasState& s, const GasTable& t, double litre, double gram) {
  const Outcome<std::size_t> row = GasRow(s.GasIndex);
  if (!row) return row.fault();
  s.VolumeL = litre;
  s.MassG = gram;
  if (QuickPressure(s, t, *row)) return {};
  return PressureStepByStep(s, t, *row);
}

Done SolveMolarVolume(GasState& s, const GasTable& t, const StepReport& report) {
  const Outcome<std::size_t> row = GasRow(s.GasIndex);
  if (!row) return row.fault();
  s.StableRoots = 0;
  if (Done d = Quartic(s, t, *row); !d) return d;
  if (Done d = Quotient(s.Vprev, s.Rgas * s.TempK, s.PressAtm, Fault::ZeroPressure); !d) return d;
  const Done newton = Iterate(s, report);
  if (s.PressAtm > 0) return GasPhase(s, newton, report);
  return BelowVacuum(s, t, *row, newton);
}

Done CalcVolume(GasState& s, const GasTable& t, double psi, double gram, const StepReport& report) {
  const Outcome<std::size_t> row = GasRow(s.GasIndex);
  if (!row) return row.fault();
  s.PsiGauge = psi;
  s.MassG = gram;
  if (Done d = Quotient(s.PressAtm, s.PsiGauge + s.Patm, s.Patm, Fault::OutOfRange); !d) return d;
  if (Done d = StoreKelvin(s); !d) return d;
  if (Done d = SolveMolarVolume(s, t, report); !d) return d;
  return Quotient(s.VolumeL, s.MolarVol * s.MassG, t.M[*row], Fault::OutOfRange);
}

Done CalcMass(GasState& s, const GasTable& t, double litre, double psi, const StepReport& report) {
  const Outcome<std::size_t> row = GasRow(s.GasIndex);
  if (!row) return row.fault();
  s.VolumeL = litre;
  s.PsiGauge = psi;
  if (Done d = Quotient(s.PressAtm, s.Patm + s.PsiGauge, s.Patm, Fault::OutOfRange); !d) return d;
  if (Done d = StoreKelvin(s); !d) return d;
  if (Done d = SolveMolarVolume(s, t, report); !d) return d;
  return Quotient(s.MassG, t.M[*row] * s.VolumeL, s.MolarVol, Fault::OutOfRange);
}
