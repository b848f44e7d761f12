#include <benchmark/benchmark.h>

#include "logic/ChartPlan.h"
#include "model/Solvers.h"

namespace {

// One click on "Calculate range ": 136 pressure evaluations and every label text.
void BM_PlanChart(benchmark::State& bench) {
  GasTable table;
  GasState state;
  FillGasModel(table, state);
  state.GasIndex = 4;
  const ChartInputs in{"32", "192", "100", "Nitrogen", "10"};
  for (auto _ : bench) {
    Outcome<ChartPlan> plan = PlanChart(state, table, in);
    benchmark::DoNotOptimize(plan);
  }
}
BENCHMARK(BM_PlanChart);

}  // namespace
