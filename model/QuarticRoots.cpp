#include "model/QuarticRoots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

template <std::size_t N>
using Poly = std::array<double, N>;  // lowest power first

template <std::size_t N>
double Eval(const Poly<N>& p, double v) {
  double sum = p[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * v + p[i];
  return sum;
}

template <std::size_t N>
Poly<N - 1> Derivative(const Poly<N>& p) {
  Poly<N - 1> d{};
  for (std::size_t i = 1; i < N; ++i) d[i - 1] = static_cast<double>(i) * p[i];
  return d;
}

int Sign(double x) {
  return (x > 0) - (x < 0);
}

// The sign of p just above 0: that of its lowest coefficient that is not 0.
template <std::size_t N>
int SignAboveZero(const Poly<N>& p) {
  for (double coefficient : p) {
    if (coefficient != 0) return Sign(coefficient);
  }
  return 0;
}

// Halfway between two non-negative doubles in their ordering, so that a bracket spanning many
// decades shrinks as fast as a narrow one: at most 64 halvings reach adjacent doubles.
double Halfway(double lo, double hi) {
  const auto a = std::bit_cast<std::uint64_t>(lo);
  const auto b = std::bit_cast<std::uint64_t>(hi);
  return std::bit_cast<double>(a + (b - a) / 2);
}

bool Adjacent(double lo, double hi) {
  return std::bit_cast<std::uint64_t>(hi) - std::bit_cast<std::uint64_t>(lo) <= 1;
}

struct Bracket {
  double root, lo, hi;
};

// The root of p between lo and hi, where p is monotone and changes sign; Newton steps while
// they stay inside the bracket and at least halve, else halving the bracket.
template <std::size_t N>
Outcome<Bracket> RootBetween(const Poly<N>& p, double lo, double hi, bool positiveAtLo) {
  const Poly<N - 1> slope = Derivative(p);
  double x = Halfway(lo, hi);
  double lastStep = std::numeric_limits<double>::infinity();
  for (int guard = 0; guard < 256; ++guard) {
    const double fx = Eval(p, x);
    if (!std::isfinite(fx)) return Fault::OutOfRange;
    if (fx == 0) return Bracket{x, x, x};
    ((fx > 0) == positiveAtLo ? lo : hi) = x;
    if (Adjacent(lo, hi)) break;
    const double dfx = Eval(slope, x);
    double next = Halfway(lo, hi);
    if (dfx != 0) {
      const double newton = x - fx / dfx;
      if (newton > lo && newton < hi && std::abs(newton - x) < 0.5 * lastStep) next = newton;
    }
    lastStep = std::abs(next - x);
    if (next == x) break;
    x = next;
  }
  return Bracket{x, lo, hi};
}

// Upper bound of the moduli of the roots (Cauchy's).
Outcome<double> RootBound(const QuarticCoefficients& c) {
  double largest = 0;
  for (std::size_t i = 0; i < 4; ++i) largest = std::max(largest, std::abs(c[i] / c[4]));
  const double bound = 1 + largest;
  if (!std::isfinite(bound)) return Fault::OutOfRange;
  return bound;
}

// Roots of the quadratic p inside (0, bound), ascending; the stable form of the formula.
int RootsOfQuadratic(const Poly<3>& p, double bound, std::array<double, 2>& out) {
  const double a = p[2], b = p[1], c = p[0];
  const double discriminant = b * b - 4 * a * c;
  if (!(discriminant > 0) || a == 0) return 0;
  const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));  // never 0
  int n = 0;
  for (const double r : {q / a, c / q}) {
    if (r > 0 && r < bound) out[static_cast<std::size_t>(n++)] = r;
  }
  if (n == 2 && out[0] > out[1]) std::swap(out[0], out[1]);
  return n;
}

// The points of (0, bound) where p changes sign, p being monotone between consecutive splits.
template <std::size_t N, std::size_t M>
Outcome<int> SignChanges(const Poly<N>& p, const double* splits, int splitCount, double bound,
                         std::array<double, M>& out) {
  double lo = 0;
  int lowSign = SignAboveZero(p);
  int n = 0;
  for (int i = 0; i <= splitCount; ++i) {
    const double hi = i < splitCount ? splits[i] : bound;
    const double atHi = Eval(p, hi);
    if (!std::isfinite(atHi)) return Fault::OutOfRange;
    const int highSign = Sign(atHi);
    if (lowSign != 0 && highSign == -lowSign) {
      const Outcome<Bracket> root = RootBetween(p, lo, hi, lowSign > 0);
      if (!root) return root.fault();
      out[static_cast<std::size_t>(n++)] = root->root;
    } else if (highSign == 0 && i < splitCount) {
      out[static_cast<std::size_t>(n++)] = hi;
    }
    lo = hi;
    lowSign = highSign;
  }
  return n;
}

// Signs of f at 0+, at each critical point and at the bound, with the points themselves.
struct Profile {
  std::array<double, 5> at{};
  std::array<int, 5> sign{};
  int count = 0;
};

Outcome<Profile> ProfileOf(const QuarticCoefficients& c, double bound) {
  const Poly<4> slope = Derivative(c);
  std::array<double, 2> inflections{};
  const int bends = RootsOfQuadratic(Derivative(slope), bound, inflections);
  std::array<double, 3> critical{};
  const Outcome<int> turns = SignChanges(slope, inflections.data(), bends, bound, critical);
  if (!turns) return turns.fault();
  Profile f;
  f.at[0] = 0;
  f.sign[0] = SignAboveZero(c);
  for (int i = 0; i <= *turns; ++i) {
    const double x = i < *turns ? critical[static_cast<std::size_t>(i)] : bound;
    const double value = Eval(c, x);
    if (!std::isfinite(value)) return Fault::OutOfRange;
    f.at[static_cast<std::size_t>(i + 1)] = x;
    f.sign[static_cast<std::size_t>(i + 1)] = Sign(value);
  }
  f.count = *turns + 2;
  return f;
}

// Sign changes from + to -, a zero at a critical point counted with its neighbours.
int FallingCrossings(const Profile& f) {
  int falling = 0;
  int last = 0;
  for (int i = 0; i < f.count; ++i) {
    const int s = f.sign[static_cast<std::size_t>(i)];
    if (s == 0) continue;
    if (last > 0 && s < 0) ++falling;
    last = s;
  }
  return falling;
}

}  // namespace

Outcome<PositiveRoots> FindPositiveRoots(const QuarticCoefficients& c) {
  if (!(c[4] < 0)) return Fault::OutOfRange;
  const Outcome<double> bound = RootBound(c);
  if (!bound) return bound.fault();
  const Outcome<Profile> profile = ProfileOf(c, *bound);
  if (!profile) return profile.fault();
  const Profile& f = *profile;
  PositiveRoots roots;
  roots.falling = FallingCrossings(f);
  // Between consecutive points f is monotone; the largest root lies after the last point
  // where f is not negative (a zero at 0 itself is no volume).
  for (int i = f.count - 2; i >= 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    if (f.sign[k] < 0 || (f.sign[k] == 0 && i == 0)) continue;
    roots.any = true;
    if (f.sign[k] == 0) {
      roots.largest = roots.below = roots.above = f.at[k];
      return roots;
    }
    const Outcome<Bracket> root = RootBetween(c, f.at[k], f.at[k + 1], true);
    if (!root) return root.fault();
    roots.largest = root->root;
    roots.below = root->lo;
    roots.above = root->hi;
    return roots;
  }
  return roots;
}

bool IsLargestRootNear(const QuarticCoefficients& c, double v, double relative) {
  if (!(v > 0) || !(c[4] < 0)) return false;
  if (!(Eval(c, v * (1 - relative)) > 0)) return false;
  // Taylor coefficients of g(x) = f(above + x): with every one negative, g has no root x > 0
  // (Descartes' rule of signs), so f has none above `above`.
  const double above = v * (1 + relative);
  Poly<5> g = c;
  for (int k = 0; k < 4; ++k) {
    for (int i = 3; i >= k; --i) {
      g[static_cast<std::size_t>(i)] += above * g[static_cast<std::size_t>(i + 1)];
    }
  }
  return g[0] < 0 && g[1] <= 0 && g[2] <= 0 && g[3] <= 0;
}

Outcome<int> CountFallingRoots(const QuarticCoefficients& c) {
  // f' = a v^3 + b v^2 + c v + d with a negative discriminant has one real root: f rises to
  // its only maximum and falls from it, crossing zero downwards at most once.
  const double a = 4 * c[4], b = 3 * c[3], cc = 2 * c[2], d = c[1];
  const double discriminant = 18 * a * b * cc * d - 4 * b * b * b * d + b * b * cc * cc -
                              4 * a * cc * cc * cc - 27 * a * a * d * d;
  if (discriminant < 0) return 1;
  const Outcome<PositiveRoots> roots = FindPositiveRoots(c);
  if (!roots) return roots.fault();
  return roots->falling;
}
