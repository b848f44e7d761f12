#pragma once
// The values the form's rules keep from one event to the next in the shape those rules were
// written for: the calculation record with the constants and the gas chosen (GasIndex) and the
// counter every counted loop shares (LoopI); the chart's working values stay in its plan
// (ChartPlan::work). Only the rules themselves (GasNames, ChartPlan, Calculation) work on these
// names; the session and its flows hand the struct over and ask it for the gas row.

#include <cstddef>

#include "logic/LoopCounter.h"
#include "model/GasState.h"

struct FormVariables {
  GasState state;
  LoopCounter loops;

  // The table row of the gas chosen: Helium's until a gas text first names a gas.
  std::size_t GasRow() const { return static_cast<std::size_t>(state.GasIndex); }
};
