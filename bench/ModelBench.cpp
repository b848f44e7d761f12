#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "core/NumberText.h"
#include "model/Solvers.h"

namespace {

// Two inputs in one object: DoNotOptimize on a lone double goes through a "+m,r" constraint that
// GCC 12 can miscompile (the value comes back garbled); objects wider than a pointer take "+m".
struct Pair {
  double first, second;
};

struct Loaded {
  GasTable table;
  GasState state;
  double last = 0;
  StepReport report = [this](double size) { last = size; };

  Loaded(float gas, double tempF) {
    FillGasModel(table, state);
    state.GasIndex = gas;
    state.TempF = tempF;
  }

  // What CalcVolume stores before it runs the solver.
  void Prepare(double psi) {
    state.PressAtm = (psi + state.Patm) / state.Patm;
    state.TempK = ((state.TempF - 32) * 5) / 9 + 273.16;
  }
};

constexpr float Hydrogen = 3;
constexpr float Nitrogen = 4;

// CalcPressure's operations without a single fault test: what the tests cost is the difference.
[[gnu::noinline]] void BarePressure(GasState& s, const GasTable& t, double litre, double gram) {
  const auto k = static_cast<std::size_t>(s.GasIndex);
  s.VolumeL = litre;
  s.MassG = gram;
  s.TempK = ((s.TempF - 32) * 5) / 9 + 273.16;
  s.MolarVol = (t.M[k] * s.VolumeL) / s.MassG;
  s.Acoef = (1 - t.a[k] / s.MolarVol) * t.A0[k];
  s.Bcoef = (1 - t.b[k] / s.MolarVol) * t.B0[k];
  s.Eps = t.c[k] / (std::pow(s.TempK, 3) * s.MolarVol);
  s.PressAtm = (((s.Rgas * s.TempK) * (1 - s.Eps)) * (s.MolarVol + s.Bcoef) - s.Acoef) /
               std::pow(s.MolarVol, 2);
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
}

// SolveMolarVolume's operations without fault tests and without a bound.
[[gnu::noinline]] void BareSolve(GasState& s, const GasTable& t, const StepReport& report) {
  const auto k = static_cast<std::size_t>(s.GasIndex);
  const double R = s.Rgas, T = s.TempK, T2 = std::pow(T, 2);
  auto& c = s.Poly;
  c[0] = R * t.c[k] * t.b[k] * t.B0[k] / T2;
  c[1] = (-R) * T * t.b[k] * t.B0[k] - (R * t.c[k] * t.B0[k]) / T2 + t.a[k] * t.A0[k];
  c[2] = R * T * t.B0[k] - (R * t.c[k]) / T2 - t.A0[k];
  c[3] = R * T;
  c[4] = -s.PressAtm;
  s.Vprev = (R * T) / s.PressAtm;
  for (;;) {
    const double V = s.Vprev, V2 = std::pow(V, 2), V3 = std::pow(V, 3), V4 = std::pow(V, 4);
    s.Fval = ((V4 * c[4] + V3 * c[3]) + V2 * c[2]) + c[1] * V + c[0];
    s.Fder = ((V2 * (3 * c[3]) + V3 * (4 * c[4])) + (2 * c[2]) * V) + c[1];
    s.MolarVol = V - s.Fval / s.Fder;
    const double size = std::abs(s.MolarVol - V);
    if (report) report(size);
    if (!(size > 1e-6)) return;
    s.Vprev = s.MolarVol;
  }
}

void CalcPressureNitrogen(benchmark::State& run) {
  Loaded m(Nitrogen, 70);
  Pair in{10, 100};  // litres, grams
  for (auto _ : run) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(CalcPressure(m.state, m.table, in.first, in.second).ok());
    benchmark::DoNotOptimize(m.state);
  }
  if (!CalcPressure(m.state, m.table, in.first, in.second)) run.SkipWithError("failed");
}
BENCHMARK(CalcPressureNitrogen);

void BareCalcPressureNitrogen(benchmark::State& run) {
  Loaded m(Nitrogen, 70);
  Pair in{10, 100};
  for (auto _ : run) {
    benchmark::DoNotOptimize(in);
    BarePressure(m.state, m.table, in.first, in.second);
    benchmark::DoNotOptimize(m.state);
  }
}
BENCHMARK(BareCalcPressureNitrogen);

void SolveNitrogen100psi(benchmark::State& run) {
  Loaded m(Nitrogen, 70);
  m.Prepare(100);
  for (auto _ : run) {
    benchmark::DoNotOptimize(m.state);
    benchmark::DoNotOptimize(SolveMolarVolume(m.state, m.table, m.report).ok());
  }
  if (!SolveMolarVolume(m.state, m.table, m.report)) run.SkipWithError("failed");
}
BENCHMARK(SolveNitrogen100psi);

void BareSolveNitrogen100psi(benchmark::State& run) {
  Loaded m(Nitrogen, 70);
  m.Prepare(100);
  for (auto _ : run) {
    benchmark::DoNotOptimize(m.state);
    BareSolve(m.state, m.table, m.report);
  }
}
BENCHMARK(BareSolveNitrogen100psi);

// Hydrogen at 70 °F and 10,000 psi: Newton ends near v = 0, and the gas root is isolated instead.
void SolveHydrogen10000psi(benchmark::State& run) {
  Loaded m(Hydrogen, 70);
  m.Prepare(10000);
  for (auto _ : run) {
    benchmark::DoNotOptimize(m.state);
    benchmark::DoNotOptimize(SolveMolarVolume(m.state, m.table, m.report).ok());
  }
  if (!SolveMolarVolume(m.state, m.table, m.report) || !(m.state.MolarVol > 0.05)) {
    run.SkipWithError("expected the gas root");
  }
}
BENCHMARK(SolveHydrogen10000psi);

// Nitrogen at -300 °F and 200 psi gauge has no positive root: the full bound of Newton steps,
// then the search that finds none.
void NoVolumeNitrogen(benchmark::State& run) {
  Loaded m(Nitrogen, -300);
  Pair in{200, 100};  // psi gauge, grams
  for (auto _ : run) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(CalcVolume(m.state, m.table, in.first, in.second, m.report).ok());
    benchmark::DoNotOptimize(m.state);
  }
  if (CalcVolume(m.state, m.table, in.first, in.second, m.report).fault() != Fault::NoVolume) {
    run.SkipWithError("expected NoVolume");
  }
}
BENCHMARK(NoVolumeNitrogen);

void FieldTextRoundTrip(benchmark::State& run) {
  std::string text = "111.712345";
  for (auto _ : run) {
    benchmark::DoNotOptimize(text);
    std::string out = TextOf(ValueOf(text));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(FieldTextRoundTrip);

// A solved quantity as ShowResults writes it: cut to six decimals, then its text.
void CutFieldText(benchmark::State& run) {
  double value = 111.70184376543;
  for (auto _ : run) {
    benchmark::DoNotOptimize(value);
    std::string out = TextOf(TruncDec(value, 6));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(CutFieldText);

}  // namespace
