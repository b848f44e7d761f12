#include <benchmark/benchmark.h>

#include <string_view>

#include "logic/ChartPlan.h"
#include "logic/Session.h"
#include "model/Solvers.h"

namespace {

void Type(Session& session, Field f, std::string_view text) {
  session.Entered(f);
  session.Edited(f, text);
  session.Left(f);
}

// One click on Calculate as the session answers it: the solve, its reference equation's value,
// the notes and the answer. The SCUBA tank's mass, where the reference's density solve is dense
// and supercritical.
void SessionCalculateClick(benchmark::State& bench) {
  Session session;
  Type(session, Field::Gas, "Air");
  Type(session, Field::Fahrenheit, "70");
  Type(session, Field::Psi, "3000");
  Type(session, Field::Litres, "11.1");
  for (auto _ : bench) {
    bench.PauseTiming();
    Type(session, Field::Grams, "");  // the mass is missing again, so Calculate solves it
    bench.ResumeTiming();
    Answer a = session.CalculateClicked();
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(SessionCalculateClick)->Unit(benchmark::kMicrosecond);

// Calculate range for a carbon-dioxide tank that holds liquid over most of the range, whose
// reference curve runs along the vapour-pressure line.
void PlanChartTwoPhaseCarbonDioxide(benchmark::State& bench) {
  GasTable table;
  GasState state;
  FillGasModel(table, state);
  state.GasIndex = 7;
  const ChartInputs in{"-60", "84", "1000", "Carbon Dioxide", "2"};
  for (auto _ : bench) {
    Outcome<ChartPlan> plan = PlanChart(state, table, in);
    benchmark::DoNotOptimize(plan);
  }
}
BENCHMARK(PlanChartTwoPhaseCarbonDioxide)->Unit(benchmark::kMicrosecond);

}  // namespace
