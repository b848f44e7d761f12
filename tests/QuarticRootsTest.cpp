// Quartics built from their roots, so that every expected root is known before the search.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/QuarticRoots.h"

namespace {

using Coefficients = std::vector<double>;  // lowest power first

Coefficients Times(const Coefficients& p, const Coefficients& q) {
  Coefficients out(p.size() + q.size() - 1, 0.0);
  for (std::size_t i = 0; i < p.size(); ++i) {
    for (std::size_t j = 0; j < q.size(); ++j) out[i + j] += p[i] * q[j];
  }
  return out;
}

// lead * (v - r1)(v - r2)... * (v^2 + p v + q) for each quadratic factor {p, q}.
QuarticCoefficients Build(double lead, const std::vector<double>& roots,
                          const std::vector<std::array<double, 2>>& quadratics = {}) {
  Coefficients p{lead};
  for (double r : roots) p = Times(p, {-r, 1});
  for (const auto& [linear, constant] : quadratics) p = Times(p, {constant, linear, 1});
  EXPECT_EQ(p.size(), 5u);
  QuarticCoefficients c{};
  for (std::size_t i = 0; i < 5; ++i) c[i] = p.at(i);
  return c;
}

struct RootCase {
  const char* what;
  QuarticCoefficients c;
  bool any;
  double largest;
  int falling;
};
void PrintTo(const RootCase& c, std::ostream* os) {
  *os << c.what;
}

class Roots : public ::testing::TestWithParam<RootCase> {};

TEST_P(Roots, FindsTheLargestPositiveRootAndCountsTheFallingOnes) {
  const RootCase& p = GetParam();
  const Outcome<PositiveRoots> roots = FindPositiveRoots(p.c);
  ASSERT_TRUE(roots.ok());
  EXPECT_EQ(roots->any, p.any);
  EXPECT_EQ(roots->falling, p.falling);
  if (!p.any) return;
  EXPECT_NEAR(roots->largest, p.largest, 1e-14 * p.largest);
  EXPECT_LE(roots->below, roots->largest);
  EXPECT_GE(roots->above, roots->largest);
  EXPECT_TRUE(IsLargestRootNear(p.c, roots->largest, 1e-6));
  const Outcome<int> counted = CountFallingRoots(p.c);
  ASSERT_TRUE(counted.ok());
  EXPECT_EQ(*counted, p.falling);
}

const std::vector<std::array<double, 2>> Complex{{0.1, 0.01}};  // v^2 + 0.1 v + 0.01 > 0

INSTANTIATE_TEST_SUITE_P(
    Quartics, Roots,
    ::testing::Values(
        // f < 0 at 0: rises through 0.05, falls through 0.2, rises through 1, falls through 3
        RootCase{"FourPositive", Build(-1, {0.05, 0.2, 1, 3}), true, 3, 2},
        RootCase{"ThreePositive", Build(-7.8, {-0.5, 0.1, 0.4, 2}), true, 2, 2},
        // nitrogen's shape: a rising root near 0, then the gas root
        RootCase{"TinyRisingRootThenGas", Build(-7.8, {3e-4, 3.09}, Complex), true, 3.09, 1},
        // argon's shape: v = 0 is a root of the quartic but no volume
        RootCase{"RootAtZeroIsNoVolume", Build(-270, {0, 0.1364}, Complex), true, 0.1364, 1},
        RootCase{"CloseTinyRoots", Build(-1, {-1, 1e-5, 2e-5, 50}), true, 50, 2},
        RootCase{"LowPressureLargeRoot", Build(-1e-4, {-2, 0.03, 2.4e5, 3e5}), true, 3e5, 2},
        RootCase{"OnlyZeroAndNegativeRoots", Build(-1, {0, -1, -2, -3}), false, 0, 0},
        RootCase{"NoRealRoot", Build(-1, {}, {{0, 1}, {2, 5}}), false, 0, 0},
        RootCase{"OnlyNegativeRoots", Build(-2, {-1, -4}, Complex), false, 0, 0}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(IsLargestRootNear, HoldsOnlyCloseToTheLargestRoot) {
  const QuarticCoefficients c = Build(-1, {0.05, 0.2, 1, 3});
  EXPECT_TRUE(IsLargestRootNear(c, 3 * (1 + 5e-7), 1e-6));
  EXPECT_TRUE(IsLargestRootNear(c, 3 * (1 - 5e-7), 1e-6));
  EXPECT_FALSE(IsLargestRootNear(c, 3 * (1 + 2e-6), 1e-6));
  EXPECT_FALSE(IsLargestRootNear(c, 3 * (1 - 2e-6), 1e-6));
  for (double other : {0.05, 0.2, 1.0, 2.0, 0.0, -3.0}) {
    EXPECT_FALSE(IsLargestRootNear(c, other, 1e-6)) << other;
  }
}

TEST(FindPositiveRoots, AQuarticThatOverflowsIsOutOfRange) {
  const QuarticCoefficients c{0, 1, 0, 1e300, -1e-300};
  const Outcome<PositiveRoots> roots = FindPositiveRoots(c);
  ASSERT_FALSE(roots.ok());
  EXPECT_EQ(roots.fault(), Fault::OutOfRange);
}

}  // namespace
