// The reference equations' two solves on every gas: a density from temperature and pressure, and
// a pressure from temperature and density, each in a gas, a supercritical and, where the gas
// has one in range, a liquid state.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "model/GasTable.h"
#include "model/ReferenceEquation.h"

namespace {

struct State {
  const char* name;
  double kelvin, pascal;
};

ReferencePhase Expected(const State& s) {
  const std::string name = s.name;
  if (name == "Liquid") return ReferencePhase::Liquid;
  return name == "Gas" ? ReferencePhase::Gas : ReferencePhase::Supercritical;
}

struct GasStates {
  std::size_t row;
  State gas, supercritical, liquid;
};

// Liquids at about 0.8 of the critical temperature and twice the vapour pressure.
const GasStates States[] = {
    {0, {"Gas", 300, 0.2e6}, {"Supercritical", 300, 20e6}, {"Liquid", 4, 0.2e6}},
    {1, {"Gas", 300, 1e6}, {"Supercritical", 300, 20e6}, {"Liquid", 35.5, 1.4e6}},
    {2, {"Gas", 300, 1e6}, {"Supercritical", 300, 20e6}, {"Liquid", 120.5, 2.5e6}},
    {3, {"Gas", 300, 1e6}, {"Supercritical", 300, 70e6}, {"Liquid", 26.5, 0.9e6}},
    {4, {"Gas", 300, 1e6}, {"Supercritical", 300, 20e6}, {"Liquid", 101, 1.7e6}},
    {5, {"Gas", 300, 1e6}, {"Supercritical", 300, 20e6}, {"Liquid", 123.7, 2.5e6}},
    {6, {"Gas", 300, 1e6}, {"Supercritical", 300, 20e6}, {"Liquid", 106, 2e6}},
    {7, {"Gas", 300, 1e6}, {"Supercritical", 350, 20e6}, {"Liquid", 243, 3e6}},
    {8, {"Gas", 300, 0.5e6}, {"Supercritical", 450, 20e6}, {"Liquid", 324.5, 4.2e6}},
    {9, {"Gas", 300, 1e6}, {"Supercritical", 300, 20e6}, {"Liquid", 152.5, 2.3e6}},
};

// Two inputs in one object, as the model benchmarks keep them (see ModelBench.cpp).
struct Pair {
  double first, second;
};

void Density(benchmark::State& run, std::size_t row, State s) {
  Pair in{s.kelvin, s.pascal};
  for (auto _ : run) {
    benchmark::DoNotOptimize(in);
    ReferenceOutcome out = ReferenceDensity(row, in.first, in.second);
    benchmark::DoNotOptimize(out);
  }
  const ReferenceOutcome out = ReferenceDensity(row, s.kelvin, s.pascal);
  if (!out.ok() || out.state.phase != Expected(s)) run.SkipWithError("not the state named");
}

void Pressure(benchmark::State& run, std::size_t row, State s) {
  const ReferenceOutcome at = ReferenceDensity(row, s.kelvin, s.pascal);
  if (!at.ok()) {
    run.SkipWithError("no density");
    return;
  }
  Pair in{s.kelvin, at.state.kgPerM3};
  for (auto _ : run) {
    benchmark::DoNotOptimize(in);
    ReferenceOutcome out = ReferencePressure(row, in.first, in.second);
    benchmark::DoNotOptimize(out);
  }
}

// Named ReferenceDensityNitrogenLiquid and so on, with the gas name as the gas list shows it,
// spaces left out.
std::string Name(const char* kind, std::size_t row, const State& s) {
  std::string gas(GasName(row));
  std::erase(gas, ' ');
  return std::string(kind) + gas + s.name;
}

const bool Registered = [] {
  for (const GasStates& g : States) {
    for (const State& s : {g.gas, g.supercritical, g.liquid}) {
      benchmark::RegisterBenchmark(Name("ReferenceDensity", g.row, s).c_str(), Density, g.row, s);
      benchmark::RegisterBenchmark(Name("ReferencePressure", g.row, s).c_str(), Pressure, g.row, s);
    }
  }
  return true;
}();

}  // namespace
