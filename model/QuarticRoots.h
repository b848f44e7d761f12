#pragma once
// The positive roots of the molar-volume quartic f(v) = c4 v^4 + c3 v^3 + c2 v^2 + c1 v + c0
// with c4 < 0 (a positive pressure), found by isolating them between the critical points of f,
// which in turn lie between the roots of f''. Used where Newton's method from the ideal-gas
// start cannot be trusted to have found the gas-phase root.

#include <array>

#include "core/Outcome.h"

using QuarticCoefficients = std::array<double, 5>;  // c0 first

struct PositiveRoots {
  bool any = false;    // f has a root v > 0
  double largest = 0;  // the largest one, to the double's precision
  double below = 0;    // a bracket around it: f(below) >= 0 >= f(above)
  double above = 0;
  int falling = 0;  // roots v > 0 where f, and so the pressure, falls as v grows
};

// Fails with OutOfRange when f overflows between 0 and the bound of its roots, or c4 is not
// negative.
Outcome<PositiveRoots> FindPositiveRoots(const QuarticCoefficients& c);

// A cheap proof that f has a root within relative * v of v and none above it; false means
// only that the proof did not go through.
bool IsLargestRootNear(const QuarticCoefficients& c, double v, double relative);

// The falling roots of FindPositiveRoots for an f known to have a positive root, without the
// work when f has a single critical point.
Outcome<int> CountFallingRoots(const QuarticCoefficients& c);
