// Over every gas, a grid of temperatures and gauge pressures across the range the window
// offers: the molar-volume solver either settles within its bound on a volume at which the
// pressure solver gives the same pressure back, or says there is no solution.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Solvers.h"

namespace {

struct GridFigures {
  int points = 0;
  int noRoot = 0;
  int spurious = 0;
  int within1e9 = 0;
  int mostSteps = 0;
  double worst = 0;  // largest relative pressure difference of a success
};

// One mole of gas: the solved volume in litres is the molar volume.
void SolvePoint(const GasTable& table, GasState& state, std::size_t gas, GridFigures& figures) {
  ++figures.points;
  int steps = 0;
  const double psi = state.PsiGauge;
  const Done solved = CalcVolume(state, table, psi, table.M[gas], [&steps](double) { ++steps; });
  if (!solved) {
    EXPECT_TRUE(solved.fault() == Fault::NoRoot || solved.fault() == Fault::SpuriousRoot)
        << table.name[gas] << ' ' << state.TempF << " F " << psi << " psi";
    ++(solved.fault() == Fault::NoRoot ? figures.noRoot : figures.spurious);
    return;
  }
  figures.mostSteps = std::max(figures.mostSteps, steps);
  const double wanted = state.PressAtm;
  ASSERT_TRUE(CalcPressure(state, table, state.VolumeL, table.M[gas]).ok());
  const double difference = std::abs(state.PressAtm - wanted) / std::abs(wanted);
  figures.worst = std::max(figures.worst, difference);
  if (difference <= 1e-9) ++figures.within1e9;
  // The iteration stops on a step of 1e-6 L/mol, not on the pressure: where the isotherm is
  // steep a converged volume gives the pressure back only to about 1e-8.
  EXPECT_LE(difference, 1e-6) << table.name[gas] << ' ' << state.TempF << " F " << psi << " psi";
}

TEST(SolverGrid, EverySolveReproducesItsPressureOrFindsNoRoot) {
  GasTable table;
  GasState state;
  FillGasModel(table, state);
  GridFigures figures;
  for (std::size_t gas = 0; gas < GasCount; ++gas) {
    for (double tempF = -60; tempF <= 500; tempF += 10) {
      for (double psi = -14; psi <= 5000; psi += 25) {
        state.GasIndex = static_cast<float>(gas);
        state.TempF = tempF;
        state.PsiGauge = psi;
        SolvePoint(table, state, gas, figures);
      }
    }
  }
  std::printf(
      "grid points %d: no root %d, zero-volume root %d, within 1e-9 %d, worst %.3g, "
      "most steps %d\n",
      figures.points, figures.noRoot, figures.spurious, figures.within1e9, figures.worst,
      figures.mostSteps);
  EXPECT_LT(figures.mostSteps, MaxNewtonSteps);
}

}  // namespace
