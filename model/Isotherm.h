#pragma once
// A reference equation's residual Helmholtz energy along one temperature, with the reduced
// density derivatives that its pressure and its density solve need.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "model/ReferenceData.h"

// The residual Helmholtz energy alpha_r and its reduced density derivatives
// delta d(alpha_r)/d(delta) and delta^2 d2(alpha_r)/d(delta)^2.
struct Residual {
  double a = 0, d1 = 0, d2 = 0;
};

constexpr std::size_t MaxPowerTerms = 40;
constexpr std::size_t MaxBellTerms = 16;
constexpr int MaxExponent = 12;

// The tables' exponents and counts are small and never negative.
constexpr std::size_t TermIndex(int i) {
  return static_cast<std::size_t>(i);
}

// The equation along one temperature: every factor that depends on tau alone is taken once, so a
// density solve pays only for the density-dependent parts.
class Isotherm {
 public:
  Isotherm(const ReferenceData& g, double kelvin)
      : g_(g), tau_(g.reducingK / kelvin), rt_(g.gasConstant * kelvin) {
    const double lnTau = std::log(tau_);
    for (std::size_t i = 0; i < g.power.size(); ++i) {
      powerC_[i] = g.power[i].n * std::exp(g.power[i].t * lnTau);
      maxL_ = std::max(maxL_, g.power[i].l);
    }
    for (std::size_t i = 0; i < g.bell.size(); ++i) {
      const BellTerm& b = g.bell[i];
      const double q = b.beta * (tau_ - b.gamma) * (tau_ - b.gamma);
      bellC_[i] = b.n * std::exp(b.t * lnTau + (b.b > 0 ? 1 / (b.b + q) : -q));
    }
  }

  Residual At(double delta) const {
    std::array<double, MaxExponent> pow{};
    pow[0] = 1;
    for (std::size_t k = 1; k < pow.size(); ++k) pow[k] = pow[k - 1] * delta;
    std::array<double, MaxExponent> ex{};
    for (std::size_t l = 1; l <= TermIndex(maxL_); ++l) ex[l] = std::exp(-pow[l]);
    Residual r;
    for (std::size_t i = 0; i < g_.power.size(); ++i) {
      const PowerTerm& p = g_.power[i];
      const double dl = p.l > 0 ? p.l * pow[TermIndex(p.l)] : 0;
      const double v = powerC_[i] * pow[TermIndex(p.d)] * (p.l > 0 ? ex[TermIndex(p.l)] : 1);
      const double s = p.d - dl;
      r.a += v;
      r.d1 += v * s;
      r.d2 += v * (s * s - p.d - (p.l - 1) * dl);
    }
    for (std::size_t i = 0; i < g_.bell.size(); ++i) {
      const BellTerm& b = g_.bell[i];
      const double x = delta - b.epsilon;
      const double v = bellC_[i] * pow[TermIndex(b.d)] * std::exp(-b.eta * x * x);
      const double s = b.d - 2 * b.eta * delta * x;
      r.a += v;
      r.d1 += v * s;
      r.d2 += v * (s * s - b.d - 2 * b.eta * delta * delta);
    }
    for (const NonAnalyticTerm& t : g_.nonAnalytic) AddNonAnalytic(r, t, delta);
    return r;
  }

  double Pressure(double delta) const {
    return delta * g_.reducingMolPerM3 * rt_ * (1 + At(delta).d1);
  }

  // Pressure and its slope in delta.
  std::pair<double, double> PressureAndSlope(double delta) const {
    const Residual r = At(delta);
    const double scale = g_.reducingMolPerM3 * rt_;
    return {delta * scale * (1 + r.d1), scale * (1 + 2 * r.d1 + r.d2)};
  }

  double IdealDelta(double pascal) const { return pascal / (g_.reducingMolPerM3 * rt_); }

 private:
  // Span & Wagner's n Delta^b delta psi, with its derivatives as their Table 32 gives them.
  void AddNonAnalytic(Residual& r, const NonAnalyticTerm& t, double delta) const {
    const double x = delta - 1, x2 = x * x;
    const double ib = 1 / (2 * t.beta);
    const Powers pa = PowersOf(x2, ib), pb = PowersOf(x2, t.a);
    const double theta = (1 - tau_) + t.A * pa.p0;
    const double big = theta * theta + t.B * pb.p0;
    if (big <= 0) return;  // the critical point itself, where Delta^b and its slope vanish
    const double psi = std::exp(-t.C * x2 - t.D * (tau_ - 1) * (tau_ - 1));
    const double psi1 = -2 * t.C * x * psi;
    const double psi2 = (2 * t.C * x2 - 1) * 2 * t.C * psi;
    // dDelta/ddelta over (delta - 1), which stays finite at delta = 1.
    const double slopeOverX = t.A * theta * (2 / t.beta) * pa.p1 + 2 * t.B * t.a * pb.p1;
    const double big1 = x * slopeOverX;
    // Table 32's (delta - 1)^2 times powers of (delta - 1)^2 taken as one power, which stays
    // finite at delta = 1 where the power alone would not.
    const double big2 = slopeOverX + 4 * t.B * t.a * (t.a - 1) * pb.p1 +
                        2 * t.A * t.A / (t.beta * t.beta) * pa.p0 * pa.p1 +
                        t.A * theta * 4 / t.beta * (ib - 1) * pa.p1;
    const Powers pd = PowersOf(big, t.b);
    const double db = pd.p0;
    const double db1 = t.b * pd.p1 * big1;
    const double db2 = t.b * (pd.p1 * big2 + (t.b - 1) * pd.p2 * big1 * big1);
    const double first = db * (psi + delta * psi1) + db1 * delta * psi;
    const double second =
        db * (2 * psi1 + delta * psi2) + 2 * db1 * (psi + delta * psi1) + db2 * delta * psi;
    r.a += t.n * db * delta * psi;
    r.d1 += t.n * delta * first;
    r.d2 += t.n * delta * delta * second;
  }

  // x^e, x^(e-1) and x^(e-2) from one power where x > 0.
  struct Powers {
    double p0, p1, p2;
  };
  static Powers PowersOf(double x, double e) {
    if (!(x > 0)) return {std::pow(x, e), std::pow(x, e - 1), std::pow(x, e - 2)};
    const double p0 = std::pow(x, e);
    return {p0, p0 / x, p0 / (x * x)};
  }

  const ReferenceData& g_;
  double tau_, rt_;
  int maxL_ = 0;
  std::array<double, MaxPowerTerms> powerC_{};
  std::array<double, MaxBellTerms> bellC_{};
};
