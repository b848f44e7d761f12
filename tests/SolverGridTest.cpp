// Over every gas, a grid of temperatures and gauge pressures across the range the window
// offers: the molar-volume solver settles on a volume at which the pressure solver gives the
// same pressure back and above which the isotherm never reaches that pressure again, or
// refuses only where a scan of the isotherm finds no volume with that pressure at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/Solvers.h"

namespace {

struct GridFigures {
  int points = 0;
  int refused = 0;
  int within1e9 = 0;
  int condensation = 0;  // states with more than one stable root
  int mostSteps = 0;
  double worst = 0;  // largest relative pressure difference of a success
};

// The isotherm on a logarithmic grid of molar volumes, by the pressure solver itself.
struct Isotherm {
  std::vector<double> volumes, pressures;
};

Isotherm Scan(const GasTable& table, GasState& state, std::size_t gas) {
  Isotherm out;
  for (int i = 0; i <= 13 * 100; ++i) {
    const double v = 1e-7 * std::pow(10.0, i / 100.0);
    if (!CalcPressure(state, table, v, table.M[gas])) continue;
    out.volumes.push_back(state.MolarVol);
    out.pressures.push_back(state.PressAtm);
  }
  return out;
}

// The largest grid volume above `from` with at least this pressure, or 0.
double ReachedAbove(const Isotherm& iso, double from, double pressAtm) {
  for (std::size_t j = iso.volumes.size(); j-- > 0 && iso.volumes[j] > from;) {
    if (iso.pressures[j] >= pressAtm) return iso.volumes[j];
  }
  return 0;
}

// One mole of gas: the solved volume in litres is the molar volume.
void SolvePoint(const GasTable& table, GasState& state, std::size_t gas, const Isotherm& iso,
                GridFigures& figures) {
  ++figures.points;
  int steps = 0;
  const double tempF = state.TempF;
  const double psi = state.PsiGauge;
  const Done solved = CalcVolume(state, table, psi, table.M[gas], [&steps](double) { ++steps; });
  const double wanted = state.PressAtm;
  if (!solved) {
    ++figures.refused;
    EXPECT_EQ(ReachedAbove(iso, 0, wanted), 0)
        << "refused with a volume: " << table.name[gas] << ' ' << tempF << " F " << psi << " psi";
    return;
  }
  figures.mostSteps = std::max(figures.mostSteps, steps);
  if (state.StableRoots > 1) ++figures.condensation;
  const double v = state.MolarVol;
  EXPECT_EQ(ReachedAbove(iso, v * (1 + 1e-6), wanted), 0)
      << "a larger volume: " << table.name[gas] << ' ' << tempF << " F " << psi << " psi";
  ASSERT_TRUE(CalcPressure(state, table, state.VolumeL, table.M[gas]).ok());
  const double difference = std::abs(state.PressAtm - wanted) / std::abs(wanted);
  figures.worst = std::max(figures.worst, difference);
  if (difference <= 1e-9) ++figures.within1e9;
  // The iteration stops on a step of 1e-6 L/mol, not on the pressure: where the isotherm is
  // steep a converged volume gives the pressure back only to about 1e-8.
  EXPECT_LE(difference, 1e-6) << table.name[gas] << ' ' << tempF << " F " << psi << " psi";
}

TEST(SolverGrid, EverySolveIsTheLargestVolumeAndOnlyStatesWithoutOneAreRefused) {
  GasTable table;
  GasState state;
  FillGasModel(table, state);
  GridFigures figures;
  for (std::size_t gas = 0; gas < GasCount; ++gas) {
    for (double tempF = -60; tempF <= 500; tempF += 10) {
      state.GasIndex = static_cast<float>(gas);
      state.TempF = tempF;
      const Isotherm iso = Scan(table, state, gas);
      for (double psi = -14; psi <= 10000; psi += 25) {
        state.TempF = tempF;
        state.PsiGauge = psi;
        SolvePoint(table, state, gas, iso, figures);
      }
    }
  }
  std::printf(
      "grid points %d: refused %d, condensation %d, within 1e-9 %d, worst %.3g, most steps %d\n",
      figures.points, figures.refused, figures.condensation, figures.within1e9, figures.worst,
      figures.mostSteps);
  EXPECT_GT(figures.condensation, 0);
  EXPECT_LE(figures.mostSteps, MaxNewtonSteps + 1);
}

}  // namespace
