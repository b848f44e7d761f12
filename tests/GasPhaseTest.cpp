// Checks of the gas model against figures from outside it: a textbook example, the ideal-gas
// limit, the pressure equation run backwards, and the isotherm scanned point by point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "model/GasState.h"
#include "model/GasTable.h"
#include "model/Solvers.h"

namespace {

enum Row { Helium, Neon, Argon, Hydrogen, Nitrogen, Oxygen, Air, CarbonDioxide, Ammonia, Methane };

constexpr double KilopascalsPerAtm = 101.325;

// The Beattie-Bridgeman pressure in atm, written out as the textbook formula.
double Pressure(const GasTable& t, std::size_t k, double tempK, double v) {
  const double R = 0.08206;
  const double A = t.A0[k] * (1 - t.a[k] / v);
  const double B = t.B0[k] * (1 - t.b[k] / v);
  const double eps = t.c[k] / (v * tempK * tempK * tempK);
  return R * tempK * (1 - eps) * (v + B) / (v * v) - A / (v * v);
}

// Where P(v) - P changes sign on a fine logarithmic grid of v > 0, and which way.
struct Crossing {
  double v;
  bool falling;
};

std::vector<Crossing> Crossings(const GasTable& t, std::size_t k, double tempK, double pressAtm) {
  std::vector<Crossing> out;
  constexpr int PerDecade = 400;
  double excessBefore = Pressure(t, k, tempK, 1e-7) - pressAtm;
  for (int i = 1; i <= 12 * PerDecade; ++i) {
    const double v = 1e-7 * std::pow(10.0, static_cast<double>(i) / PerDecade);
    const double excess = Pressure(t, k, tempK, v) - pressAtm;
    if ((excess > 0) != (excessBefore > 0)) out.push_back({v, excess < 0});
    excessBefore = excess;
  }
  return out;
}

double Kelvin(double tempF) {
  return (tempF - 32) * 5 / 9 + 273.16;
}

class GasPhase : public ::testing::Test {
 protected:
  void SetUp() override { FillGasModel(table, state); }

  void Select(Row row) { state.GasIndex = static_cast<float>(row); }

  // Solves one mole at an absolute pressure, recording the steps the Newton box would show.
  Done Solve(Row row, double tempK, double pressAtm) {
    Select(row);
    state.TempK = tempK;
    state.PressAtm = pressAtm;
    steps.clear();
    return SolveMolarVolume(state, table, [this](double step) { steps.push_back(step); });
  }

  GasTable table;
  GasState state;
  std::vector<double> steps;
};

// Cengel & Boles, Thermodynamics: An Engineering Approach, Example "Different methods of
// evaluating gas pressure": nitrogen at 175 K and 0.00375 m^3/kg (M = 28.013 kg/kmol), measured
// 10,000 kPa. The Beattie-Bridgeman equation with the text's constants (those of this program:
// A0 = 136.2315 kPa m^6/kmol^2 = 1.3445 atm L^2/mol^2) gives 10,110 kPa, the ideal gas 13,851.
TEST_F(GasPhase, TextbookNitrogenAt175Kelvin) {
  const double molarVolume = 0.00375 * 28.013;  // m^3/kmol = L/mol
  const double tempF = (175 - 273.16) * 9 / 5 + 32;
  Select(Nitrogen);
  state.TempF = tempF;
  ASSERT_TRUE(CalcPressure(state, table, molarVolume, table.M[Nitrogen]).ok());
  EXPECT_NEAR(state.TempK, 175, 1e-9);
  EXPECT_NEAR(state.PressAtm * KilopascalsPerAtm, 10110, 5);
  EXPECT_NEAR(state.Rgas * state.TempK / molarVolume * KilopascalsPerAtm, 13851, 1);

  const double pressAtm = state.PressAtm;
  ASSERT_TRUE(Solve(Nitrogen, state.TempK, pressAtm).ok());
  EXPECT_NEAR(state.MolarVol, molarVolume, 1e-12 * molarVolume);
}

// At 10^4 L/mol every gas is ideal: Pv/RT = 1 within 1e-4 over the whole temperature range.
TEST_F(GasPhase, IdealGasLimitAtLowDensity) {
  for (std::size_t k = 0; k < GasCount; ++k) {
    state.GasIndex = static_cast<float>(k);
    for (double tempF = -60; tempF <= 500; tempF += 20) {
      state.TempF = tempF;
      ASSERT_TRUE(CalcPressure(state, table, 1e4, table.M[k]).ok());
      const double z = state.PressAtm * state.MolarVol / (0.08206 * Kelvin(tempF));
      EXPECT_NEAR(z, 1, 1e-4) << table.name[k] << ' ' << tempF << " F";
    }
  }
}

// The largest volume of a fine logarithmic grid between `from` and 10^4 L/mol at which the
// isotherm reaches `pressAtm`, or 0.
double ReachedAbove(const std::vector<double>& volumes, const std::vector<double>& pressures,
                    double from, double pressAtm) {
  for (std::size_t j = volumes.size(); j-- > 0 && volumes[j] > from;) {
    if (pressures[j] >= pressAtm) return volumes[j];
  }
  return 0;
}

// For every gas and temperature, molar volumes from dense to dilute: the pressure of each,
// solved back, gives the volume again, or the largest volume with that pressure when the
// isotherm comes back up to it at a larger volume. Beyond 0.8 of the critical density the
// Newton result, which stands within 1e-6 of the root, is left up to 2e-9 off by the last step.
TEST_F(GasPhase, PressureSolvedBackGivesTheLargestVolume) {
  int exact = 0, larger = 0;
  for (std::size_t k = 0; k < GasCount; ++k) {
    for (double tempF = -60; tempF <= 500; tempF += 20) {
      const double T = Kelvin(tempF);
      std::vector<double> fineVolumes, finePressures;
      for (int i = 0; i <= 6 * 400; ++i) {
        fineVolumes.push_back(0.01 * std::pow(10.0, i / 400.0));
        finePressures.push_back(Pressure(table, k, T, fineVolumes.back()));
      }
      for (double litre = 0.01; litre < 1e4; litre *= 1.04) {
        state.GasIndex = static_cast<float>(k);
        state.TempF = tempF;
        ASSERT_TRUE(CalcPressure(state, table, litre, table.M[k]).ok());
        const double v = state.MolarVol;
        const double P = state.PressAtm;
        if (!(P > 0) || (P - 1) * state.Patm > 10000) continue;
        SCOPED_TRACE(std::string(table.name[k]) + " " + std::to_string(tempF) + " F, v " +
                     std::to_string(v));
        const double above = ReachedAbove(fineVolumes, finePressures, v * (1 + 1e-6), P);
        ASSERT_TRUE(Solve(static_cast<Row>(k), T, P).ok());
        const double tolerance = DenseBeyondEquation(table, k, v) ? 1e-8 : 1e-9;
        if (std::abs(state.MolarVol - v) <= tolerance * v) {
          EXPECT_EQ(above, 0);
          ++exact;
        } else {
          EXPECT_GT(above, 0) << state.MolarVol;
          EXPECT_GE(state.MolarVol, above);
          EXPECT_NEAR(Pressure(table, k, T, state.MolarVol), P, 1e-9 * P);
          ++larger;
        }
      }
    }
  }
  EXPECT_GT(exact, 10000);
  EXPECT_GT(larger, 10);  // the condensation regions of carbon dioxide and ammonia
}

struct DenseCase {
  const char* what;
  Row row;
  double tempF, psi;
  double litresOf100g;  // expected; 0: only that it solves
  bool fallsNearZero;   // Newton's method from the ideal-gas start lands near v = 0 first
};
void PrintTo(const DenseCase& c, std::ostream* os) {
  *os << c.what;
}

class DenseGases : public GasPhase, public ::testing::WithParamInterface<DenseCase> {};

// Dense cylinders solve to the gas-phase root. Where Newton's method from the ideal-gas start
// falls into the branch near v = 0, the solve goes on to that root, and the Newton box shows the
// last polishing step.
TEST_P(DenseGases, SolveToTheGasPhaseRoot) {
  const DenseCase& p = GetParam();
  Select(p.row);
  state.TempF = p.tempF;
  ASSERT_TRUE(CalcVolume(state, table, p.psi, 100, [this](double s) { steps.push_back(s); }).ok());
  if (p.litresOf100g > 0) {
    EXPECT_NEAR(state.VolumeL, p.litresOf100g, 5e-5);
  }

  const double v = state.MolarVol;
  EXPECT_NEAR(Pressure(table, p.row, state.TempK, v), state.PressAtm, 1e-9 * state.PressAtm);
  const std::vector<Crossing> crossings = Crossings(table, p.row, state.TempK, state.PressAtm);
  ASSERT_FALSE(crossings.empty());
  EXPECT_NEAR(crossings.back().v, v, 0.01 * v);  // the largest root on the grid
  EXPECT_EQ(state.StableRoots, 1);

  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back(), std::fabs(state.MolarVol - state.Vprev));
  if (p.fallsNearZero) {
    EXPECT_LE(steps.back(), 1e-15);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cylinders, DenseGases,
    ::testing::Values(DenseCase{"Argon4000psi", Argon, 70, 4000, 0, false},
                      DenseCase{"Hydrogen10000psi", Hydrogen, 70, 10000, 2.6915, true},
                      DenseCase{"NeonMinus40F5000psi", Neon, -40, 5000, 0, false},
                      DenseCase{"ArgonMinus60F4436psi", Argon, -60, 4436, 0, false}),
    [](const auto& test) { return std::string(test.param.what); });

// Tegeler et al. 1999 put 17548.1 g of argon into 49 L at 70 °F and 3000 psi gauge: a molar
// volume of 0.11155 L/mol, which Beattie-Bridgeman meets within half a per cent.
TEST_F(GasPhase, ArgonAt70F3000psiIsWithinHalfAPerCentOfTheReferenceEquation) {
  ASSERT_TRUE(Solve(Argon, Kelvin(70), (3000 + 14.6959) / 14.6959).ok());
  const double referenceMolarVolume = 39.948 * 49 / 17548.1;
  EXPECT_NEAR(state.MolarVol, referenceMolarVolume, 0.005 * referenceMolarVolume);
}

// Carbon dioxide at 0 F and 300 psi lies inside the equation's loop: the pressure falls, rises
// and falls again through 300 psi. Nitrogen at 100 psi also crosses twice, but rising near
// v = 0 first, which is no second state of the gas.
TEST_F(GasPhase, CountsTheStableRootsOfTheIsotherm) {
  struct Case {
    Row row;
    double tempF, psi;
    int stable;
  };
  for (const Case& c : {Case{CarbonDioxide, 0, 300, 2}, Case{Nitrogen, 70, 100, 1}}) {
    const double T = Kelvin(c.tempF);
    const double P = (c.psi + 14.6959) / 14.6959;
    SCOPED_TRACE(table.name[c.row]);
    ASSERT_TRUE(Solve(c.row, T, P).ok());
    const std::vector<Crossing> crossings = Crossings(table, c.row, T, P);
    const auto falling = std::count_if(crossings.begin(), crossings.end(),
                                       [](const Crossing& x) { return x.falling; });
    EXPECT_EQ(falling, c.stable);
    EXPECT_EQ(crossings.size(), 2u + (c.stable == 2 ? 1u : 0u));
    EXPECT_EQ(state.StableRoots, c.stable);
    EXPECT_NEAR(state.MolarVol, crossings.back().v, 0.01 * state.MolarVol);
  }
}

}  // namespace
