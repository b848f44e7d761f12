#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "model/GasTable.h"
#include "model/ReferenceEquation.h"

namespace {

enum Row : std::size_t {
  Helium,
  Neon,
  Argon,
  Hydrogen,
  Nitrogen,
  Oxygen,
  Air,
  CarbonDioxide,
  Ammonia,
  Methane
};

double Kelvin(double fahrenheit) {
  return (fahrenheit - 32) * 5 / 9 + 273.15;
}

double PascalFromPsiGauge(double psi) {
  return (psi + 14.6959) * 6894.757;
}

double Relative(double value, double expected) {
  return std::abs(value / expected - 1);
}

// The check state each fluid file gives for verifying an evaluator (STATES.hs_anchor): the
// pressure at a temperature and molar density, just above the critical temperature.
struct CheckState {
  Row gas;
  double kelvin, molPerM3, pascal;
};

constexpr CheckState CheckStates[] = {
    {Helium, 5.714830014999547, 15646.430614532706, 312597.16083228646},
    {Neon, 48.84, 21690.0, 4018608.3431163034},
    {Argon, 165.75570000000002, 12066.686692700509, 7442485.613080789},
    {Hydrogen, 36.459500000000006, 13957.2, 1860910.8658656464},
    {Nitrogen, 138.8112, 10065.511318122559, 5255537.623499568},
    {Oxygen, 170.0391, 12267.0, 7781961.270045931},
    {Air, 145.89432000000002, 9402.93, 5540161.790110859},
    {CarbonDioxide, 334.54102, 9562.41567, 12034846.936049871},
    {Ammonia, 446.11600000000004, 12326.4, 18978172.92808976},
    {Methane, 209.62040000000002, 9125.2152, 7085356.490582595},
};

TEST(ReferenceEquation, PressureMatchesEachFluidFilesCheckState) {
  for (const CheckState& c : CheckStates) {
    SCOPED_TRACE(c.gas);
    const double kgPerM3 = c.molPerM3 * ReferenceSourceOf(c.gas)->kgPerMol;
    const ReferenceOutcome p = ReferencePressure(c.gas, c.kelvin, kgPerM3);
    ASSERT_TRUE(p.ok());
    EXPECT_LT(Relative(p.state.pascal, c.pascal), 1e-12);
    EXPECT_EQ(p.state.phase, ReferencePhase::Supercritical);
  }
}

// A figure as a publication prints it: a computed value must round to it.
struct Printed {
  double value;
  int decimals;
};

void ExpectRoundsTo(double computed, Printed printed) {
  EXPECT_NEAR(computed, printed.value, 0.5 * std::pow(10.0, -printed.decimals) * (1 + 1e-9));
}

// Densities at a temperature and pressure from the publications' tables of properties, in kg/m^3
// or, where the table prints them so, mol/dm^3: Span et al. 2000 (nitrogen), Span & Wagner 1996,
// Table 35 (carbon dioxide), Setzmann & Wagner 1991, Table 40 (methane), Tegeler et al. 1999,
// Table 34 (argon) and Lemmon et al. 2000, Table A2 (air). Gas, liquid and supercritical states, up
// to each equation's highest pressure.
struct PrintedDensity {
  Row gas;
  double kelvin, pascal;
  Printed density;
  bool molar;
};

constexpr PrintedDensity PrintedDensities[] = {
    {Nitrogen, 80, 1e5, {0.15633, 5}, true},
    {Nitrogen, 90, 5e5, {26.615, 3}, true},
    {Nitrogen, 1000, 2e6, {0.23889, 5}, true},
    {Nitrogen, 100, 5e6, {25.436, 3}, true},
    {Nitrogen, 70, 1e7, {30.605, 3}, true},
    {Nitrogen, 350, 2e7, {6.3552, 4}, true},
    {Nitrogen, 100, 1e8, {31.793, 3}, true},
    {Nitrogen, 1000, 1e9, {30.189, 3}, true},
    {CarbonDioxide, 240, 5e4, {1.1084, 4}, false},
    {CarbonDioxide, 1100, 1e5, {0.48109, 5}, false},
    {CarbonDioxide, 280, 5e5, {9.7568, 4}, false},
    {CarbonDioxide, 230, 1e6, {1128.97, 2}, false},
    {CarbonDioxide, 290, 5e6, {148.41, 2}, false},
    {CarbonDioxide, 480, 1e7, {119.65, 2}, false},
    {CarbonDioxide, 226.679, 5e7, {1229.78, 2}, false},
    {CarbonDioxide, 1100, 1e8, {371.36, 2}, false},
    {CarbonDioxide, 327.673, 8e8, {1495.70, 2}, false},
    {Methane, 90.698, 2.5e4, {451.48, 2}, false},
    {Methane, 115, 1e5, {1.7341, 4}, false},
    {Methane, 110, 101325, {424.79, 2}, false},
    {Methane, 620, 5e5, {1.5546, 4}, false},
    {Methane, 150, 1e6, {15.536, 3}, false},
    {Methane, 200, 5e6, {87.764, 3}, false},
    {Methane, 100, 1e7, {446.02, 2}, false},
    {Methane, 600, 5e7, {134.47, 2}, false},
    {Methane, 420, 1e8, {277.63, 2}, false},
    {Methane, 620, 1e9, {503.16, 2}, false},  // where the equation turns back far above
    {Argon, 83.814, 1e5, {1416.80, 2}, false},
    {Argon, 700, 1e5, {0.68619, 5}, false},
    {Argon, 150, 5e5, {16.605, 3}, false},
    {Argon, 125, 2e6, {1122.34, 2}, false},
    {Argon, 150, 4e6, {209.45, 2}, false},
    {Argon, 675, 5e6, {35.123, 3}, false},
    {Argon, 110, 1e8, {1494.28, 2}, false},
    {Argon, 330, 1e9, {1764.39, 2}, false},
    {Air, 100, 101325, {0.12449, 5}, true},
    {Air, 500, 2e5, {0.048077, 6}, true},
    {Air, 130, 1e6, {1.0295, 4}, true},
    {Air, 2000, 1e7, {0.59094, 5}, true},
    {Air, 2000, 5e8, {16.48, 2}, true},
};

TEST(ReferenceEquation, DensityMatchesThePublishedTablesToEveryDigit) {
  for (const PrintedDensity& c : PrintedDensities) {
    SCOPED_TRACE(testing::Message() << c.gas << " at " << c.kelvin << " K, " << c.pascal << " Pa");
    const ReferenceOutcome rho = ReferenceDensity(c.gas, c.kelvin, c.pascal);
    ASSERT_TRUE(rho.ok());
    const double perMol = c.molar ? 1 / (1000 * ReferenceSourceOf(c.gas)->kgPerMol) : 1;
    ExpectRoundsTo(rho.state.kgPerM3 * perMol, c.density);
  }
}

// Saturation tables printed by the publications, pressure in MPa (hydrogen: kPa) and densities
// in kg/m^3 (nitrogen: mol/dm^3): Span et al. 2000, Span & Wagner 1996 Table 34, Setzmann &
// Wagner 1991 Table 39, Tegeler et al. 1999 Table 33, Leachman et al. 2009 Table 14.
struct PrintedSaturation {
  Row gas;
  double kelvin;
  Printed pressure, liquid, vapour;
};

constexpr PrintedSaturation PrintedSaturations[] = {
    {Nitrogen, 63.151, {0.01252, 5}, {30.957, 3}, {0.02407, 5}},
    {Nitrogen, 80, {0.13687, 5}, {28.341, 3}, {0.21737, 5}},
    {Nitrogen, 100, {0.77827, 5}, {24.608, 3}, {1.1409, 4}},
    {Nitrogen, 120, {2.51058, 5}, {18.682, 3}, {4.4653, 4}},
    {CarbonDioxide, 216.592, {0.51796, 5}, {1178.46, 2}, {13.761, 3}},
    {CarbonDioxide, 240, {1.2825, 4}, {1088.87, 2}, {33.295, 3}},
    {CarbonDioxide, 260, {2.4188, 4}, {998.89, 2}, {64.417, 3}},
    {CarbonDioxide, 280, {4.1607, 4}, {883.58, 2}, {121.74, 2}},
    {CarbonDioxide, 300, {6.7131, 4}, {679.24, 2}, {268.58, 2}},
    {Methane, 120, {0.19143, 5}, {409.90, 2}, {3.2619, 4}},
    {Methane, 140, {0.64118, 5}, {376.87, 2}, {10.152, 3}},
    {Methane, 160, {1.5921, 4}, {336.31, 2}, {25.382, 3}},
    {Methane, 180, {3.2852, 4}, {276.23, 2}, {61.375, 3}},
    {Methane, 190, {4.5186, 4}, {200.78, 2}, {125.18, 2}},
    {Argon, 90, {0.13351, 5}, {1378.63, 2}, {7.4362, 4}},
    {Argon, 120, {1.2130, 4}, {1162.82, 2}, {60.144, 3}},
    {Argon, 150, {4.7346, 4}, {680.43, 2}, {394.50, 2}},
    {Hydrogen, 13.957, {7.358, 3}, {77.004, 3}, {0.12985, 5}},
    {Hydrogen, 20, {90.717, 3}, {71.265, 3}, {1.2059, 4}},
    {Hydrogen, 30, {804.32, 2}, {54.538, 3}, {10.445, 3}},
};

TEST(ReferenceEquation, SaturationMatchesThePublishedTablesToEveryDigit) {
  for (const PrintedSaturation& c : PrintedSaturations) {
    SCOPED_TRACE(testing::Message() << c.gas << " at " << c.kelvin << " K");
    const ReferenceSaturationOutcome s = ReferenceSaturationAt(c.gas, c.kelvin);
    ASSERT_TRUE(s.ok());
    EXPECT_FALSE(s.saturation.fromAncillaries);
    const double perMol = c.gas == Nitrogen ? 1 / (1000 * ReferenceSourceOf(c.gas)->kgPerMol) : 1;
    ExpectRoundsTo(s.saturation.pascal / (c.gas == Hydrogen ? 1e3 : 1e6), c.pressure);
    ExpectRoundsTo(s.saturation.liquidKgPerM3 * perMol, c.liquid);
    ExpectRoundsTo(s.saturation.vapourKgPerM3 * perMol, c.vapour);
  }
  // Schmidt & Wagner 1985, Table 4, print the saturated densities alone (mol/dm^3).
  const ReferenceSaturationOutcome oxygen = ReferenceSaturationAt(Oxygen, 150);
  ASSERT_TRUE(oxygen.ok());
  const double perMol = 1 / (1000 * ReferenceSourceOf(Oxygen)->kgPerMol);
  ExpectRoundsTo(oxygen.saturation.liquidKgPerM3 * perMol, {21.1096, 4});
  ExpectRoundsTo(oxygen.saturation.vapourKgPerM3 * perMol, {6.71701, 5});
}

// Where no table of the equation itself is at hand: the fluid files' triple-point states
// (sat_min); for oxygen the tables of Stewart, Jacobsen & Wagner 1991 and for ammonia those of
// Tillner-Roth, Harms-Watzenberg & Baehr 1993, each the other reference equation of its gas;
// pressure in Pa, densities in kg/m^3, within 0.1 %.
struct SaturationCase {
  Row gas;
  double kelvin, pascal, liquid, vapour;
};

constexpr SaturationCase Saturations[] = {
    {Helium, 2.1768, 5039.330381, 146.016303, 1.174398098},
    {Neon, 24.56, 43417.23246, 1249.634226, 4.419125242},
    {Oxygen, 54.361, 146.2776471, 1306.076806, 0.01035819022},
    {Oxygen, 80, 30120, 37.203 * 31.9988, 0.045891 * 31.9988},  // printed in mol/dm^3
    {Oxygen, 120, 1022300, 30.434 * 31.9988, 1.2284 * 31.9988},
    {Oxygen, 140, 2787800, 25.415 * 31.9988, 3.6487 * 31.9988},
    {Ammonia, 195.495, 6055.813575, 733.8486629, 0.06373157},
    {Ammonia, 273.15, 429380, 638.57, 3.4567},
    {Ammonia, 323.15, 2034030, 562.86, 15.785},
    {Ammonia, 373.15, 6255270, 456.63, 56.117},
};

TEST(ReferenceEquation, SaturationMatchesOtherPublishedTables) {
  for (const SaturationCase& c : Saturations) {
    SCOPED_TRACE(testing::Message() << c.gas << " at " << c.kelvin << " K");
    const ReferenceSaturationOutcome s = ReferenceSaturationAt(c.gas, c.kelvin);
    ASSERT_TRUE(s.ok());
    EXPECT_FALSE(s.saturation.fromAncillaries);
    EXPECT_LT(Relative(s.saturation.pascal, c.pascal), 1e-3);
    EXPECT_LT(Relative(s.saturation.liquidKgPerM3, c.liquid), 1e-3);
    EXPECT_LT(Relative(s.saturation.vapourKgPerM3, c.vapour), 1e-3);
  }
}

// Air's lines come from Lemmon et al.'s ancillary equations; their Table A1 prints the bubble
// and dew pressures (MPa).
TEST(ReferenceEquation, AirHasADewAndABubbleLine) {
  struct Line {
    double kelvin;
    Printed bubble, dew;
  } lines[] = {
      {59.75, {0.005265, 6}, {0.00243, 5}}, {70, {0.03191, 5}, {0.01943, 5}},
      {80, {0.11462, 5}, {0.08232, 5}},     {100, {0.66313, 5}, {0.56742, 5}},
      {120, {2.15573, 5}, {2.00674, 5}},    {130, {3.42947, 5}, {3.30835, 5}},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.kelvin);
    const ReferenceSaturationOutcome s = ReferenceSaturationAt(Air, l.kelvin);
    ASSERT_TRUE(s.ok());
    ExpectRoundsTo(s.saturation.bubblePascal / 1e6, l.bubble);
    ExpectRoundsTo(s.saturation.pascal / 1e6, l.dew);
  }

  const ReferenceSaturationOutcome at80 = ReferenceSaturationAt(Air, 80);
  const double between = 0.5 * (at80.saturation.pascal + at80.saturation.bubblePascal);
  EXPECT_EQ(ReferencePhaseAt(Air, 80, between).state.phase, ReferencePhase::TwoPhase);
  const ReferenceOutcome cloud = ReferenceDensity(Air, 80, between);
  ASSERT_TRUE(cloud.ok());
  EXPECT_GT(cloud.state.kgPerM3, at80.saturation.vapourKgPerM3);
  EXPECT_LT(cloud.state.kgPerM3, at80.saturation.liquidKgPerM3);
  EXPECT_NEAR(ReferencePressure(Air, 80, cloud.state.kgPerM3).state.pascal, between, 1e-6);
}

// The cylinders engineers fill every day, against the published figures: a SCUBA tank of air
// (2647 g), a natural-gas tank (19.19 kg), hydrogen at 700 bar and 15 degrees C (SAE J2601's
// 40.2 g/L) and liquid nitrogen at -250 degrees F (591.5 kg/m^3).
TEST(ReferenceEquation, EverydayCylindersMatchTheirPublishedFigures) {
  const ReferenceOutcome air = ReferenceDensity(Air, Kelvin(70), PascalFromPsiGauge(3000));
  ASSERT_TRUE(air.ok());
  EXPECT_NEAR(air.state.kgPerM3 * 11.1, 2647, 0.5);  // g in 11.1 L
  EXPECT_EQ(air.state.phase, ReferencePhase::Supercritical);

  const ReferenceOutcome methane = ReferenceDensity(Methane, Kelvin(70), PascalFromPsiGauge(3600));
  ASSERT_TRUE(methane.ok());
  EXPECT_NEAR(methane.state.kgPerM3 * 0.1, 19.19, 0.005);  // kg in 100 L

  const ReferenceOutcome hydrogen = ReferenceDensity(Hydrogen, 288.15, 70e6 + 101325);
  ASSERT_TRUE(hydrogen.ok());
  EXPECT_NEAR(hydrogen.state.kgPerM3, 40.2, 0.05);

  const ReferenceOutcome nitrogen =
      ReferenceDensity(Nitrogen, Kelvin(-250), PascalFromPsiGauge(500));
  ASSERT_TRUE(nitrogen.ok());
  EXPECT_NEAR(nitrogen.state.kgPerM3, 591.5, 0.05);
  EXPECT_EQ(nitrogen.state.phase, ReferencePhase::Liquid);
}

struct RoundTrip {
  Row gas;
  double kelvin, kgPerM3;
  ReferencePhase phase;
};

constexpr RoundTrip RoundTrips[] = {
    {Helium, 300, 20, ReferencePhase::Supercritical},
    {Helium, 4, 135, ReferencePhase::Liquid},
    {Neon, 35, 1150, ReferencePhase::Liquid},
    {Argon, 120, 30, ReferencePhase::Gas},
    {Argon, 120, 1250, ReferencePhase::Liquid},
    {Hydrogen, 20, 0.5, ReferencePhase::Gas},
    {Hydrogen, 250, 30, ReferencePhase::Supercritical},
    {Nitrogen, 100, 700, ReferencePhase::Liquid},
    {Nitrogen, 200, 0.1, ReferencePhase::Gas},
    {Oxygen, 300, 300, ReferencePhase::Supercritical},
    {Air, 80, 900, ReferencePhase::Liquid},
    {Air, 400, 150, ReferencePhase::Supercritical},
    {CarbonDioxide, 250, 20, ReferencePhase::Gas},
    {CarbonDioxide, 280, 900, ReferencePhase::Liquid},
    {CarbonDioxide, 305, 467.6, ReferencePhase::Supercritical},  // beside the critical point
    // 90 degrees F and 4500 psi: a search that steps through the critical density itself
    {CarbonDioxide, 305.372, 945, ReferencePhase::Supercritical},
    {CarbonDioxide, 500, 1000, ReferencePhase::Supercritical},
    {Ammonia, 300, 620, ReferencePhase::Liquid},
    {Ammonia, 400, 10, ReferencePhase::Gas},
    {Methane, 150, 5, ReferencePhase::Gas},
    {Methane, 150, 380, ReferencePhase::Liquid},
};

TEST(ReferenceEquation, DensityFromPressureReturnsTheDensityInEachPhase) {
  for (const RoundTrip& c : RoundTrips) {
    SCOPED_TRACE(testing::Message() << c.gas << " at " << c.kelvin << " K, " << c.kgPerM3);
    const ReferenceOutcome p = ReferencePressure(c.gas, c.kelvin, c.kgPerM3);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.state.phase, c.phase);
    const ReferenceOutcome rho = ReferenceDensity(c.gas, c.kelvin, p.state.pascal);
    ASSERT_TRUE(rho.ok());
    EXPECT_EQ(rho.state.phase, c.phase);
    EXPECT_LT(Relative(rho.state.kgPerM3, c.kgPerM3), 1e-10);
  }
}

// Over the everyday range, -60..500 degrees F and up to 5000 psi gauge, every state has a
// density whose pressure is the one asked for.
TEST(ReferenceEquation, DensitySolvesAcrossTheEverydayRange) {
  for (std::size_t gas = Helium; gas <= Methane; ++gas) {
    for (double fahrenheit = -60; fahrenheit <= 500; fahrenheit += 7) {
      for (double psi = 0; psi <= 5000; psi += 62.5) {
        const double kelvin = Kelvin(fahrenheit), pascal = PascalFromPsiGauge(psi);
        const ReferenceOutcome rho = ReferenceDensity(gas, kelvin, pascal);
        ASSERT_TRUE(rho.ok()) << gas << " at " << fahrenheit << " F, " << psi << " psi";
        if (rho.state.phase == ReferencePhase::TwoPhase) continue;
        const ReferenceOutcome p = ReferencePressure(gas, kelvin, rho.state.kgPerM3);
        ASSERT_TRUE(p.ok());
        EXPECT_LT(Relative(p.state.pascal, pascal), 1e-9)
            << gas << " at " << fahrenheit << " F, " << psi << " psi";
      }
    }
  }
}

TEST(ReferenceEquation, TwoPhaseTankReadsTheVapourPressure) {
  const ReferenceSaturationOutcome s = ReferenceSaturationAt(CarbonDioxide, 280);
  ASSERT_TRUE(s.ok());
  for (const double kgPerM3 :
       {s.saturation.vapourKgPerM3 * 1.01, 500.0, s.saturation.liquidKgPerM3 * 0.99}) {
    const ReferenceOutcome p = ReferencePressure(CarbonDioxide, 280, kgPerM3);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.state.phase, ReferencePhase::TwoPhase);
    EXPECT_EQ(p.state.pascal, s.saturation.pascal);
  }
}

TEST(ReferenceEquation, PhaseFollowsTheVapourPressureAndTheCriticalPoint) {
  // Span et al. 2000 print 0.77827 MPa at 100 K: 0.03 % either side is closer than the
  // ancillary equation is trusted, so the solved saturation decides.
  const double nitrogenAt100K = 778270;
  const ReferenceSource& critical = *ReferenceSourceOf(Nitrogen);
  struct Case {
    Row gas;
    double kelvin, pascal;
    ReferencePhase phase;
  } cases[] = {
      {Nitrogen, 100, nitrogenAt100K * 1.0003, ReferencePhase::Liquid},
      {Nitrogen, 100, nitrogenAt100K * 0.9997, ReferencePhase::Gas},
      {Nitrogen, critical.criticalK, critical.criticalPa, ReferencePhase::Supercritical},
      {Nitrogen, 127, 3.4e6, ReferencePhase::Supercritical},
      {Nitrogen, 130, 3.3e6, ReferencePhase::Gas},
      {CarbonDioxide, 303, 8e6, ReferencePhase::Liquid},  // within 0.5 K of Tc
      {CarbonDioxide, 303, 7e6, ReferencePhase::Gas},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gas << " at " << c.kelvin << " K, " << c.pascal);
    const ReferenceOutcome phase = ReferencePhaseAt(c.gas, c.kelvin, c.pascal);
    ASSERT_TRUE(phase.ok());
    EXPECT_EQ(phase.state.phase, c.phase);
  }
}

TEST(ReferenceEquation, StatesOutsideTheRangeOfValidityHaveNoValue) {
  struct Case {
    Row gas;
    double kelvin, pascal;
    ReferenceRefusal refusal;
  } cases[] = {
      {Oxygen, 300, 80.1e6, ReferenceRefusal::AboveMaximumPressure},  // Schmidt & Wagner's limit
      {Methane, 626, 1e6, ReferenceRefusal::AboveMaximumTemperature},
      {CarbonDioxide, 216, 1e5, ReferenceRefusal::BelowMinimumTemperature},
      {Nitrogen, 300, 0, ReferenceRefusal::NoState},
      {Nitrogen, NAN, 1e5, ReferenceRefusal::NoState},
      {Nitrogen, 300, INFINITY, ReferenceRefusal::NoState},
      {static_cast<Row>(10), 300, 1e5, ReferenceRefusal::NoState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gas << " at " << c.kelvin << " K, " << c.pascal);
    EXPECT_EQ(ReferenceDensity(c.gas, c.kelvin, c.pascal).refusal, c.refusal);
    EXPECT_EQ(ReferencePhaseAt(c.gas, c.kelvin, c.pascal).refusal, c.refusal);
  }
  // A density whose pressure lies above the limit is refused too, not extrapolated.
  EXPECT_EQ(ReferencePressure(Oxygen, 300, 1200).refusal, ReferenceRefusal::AboveMaximumPressure);
  EXPECT_EQ(ReferencePressure(Methane, 700, 10).refusal, ReferenceRefusal::AboveMaximumTemperature);
  EXPECT_EQ(ReferencePressure(Methane, 300, -1).refusal, ReferenceRefusal::NoState);
  EXPECT_EQ(ReferenceSaturationAt(Methane, 200).refusal, ReferenceRefusal::NoState);
  EXPECT_EQ(ReferenceSourceOf(10), nullptr);
}

TEST(ReferenceEquation, SaturationBesideTheCriticalPointComesFromTheAncillaries) {
  const ReferenceSaturationOutcome solved = ReferenceSaturationAt(CarbonDioxide, 303.6);
  const ReferenceSaturationOutcome near = ReferenceSaturationAt(CarbonDioxide, 303.7);
  ASSERT_TRUE(solved.ok() && near.ok());
  EXPECT_FALSE(solved.saturation.fromAncillaries);
  EXPECT_TRUE(near.saturation.fromAncillaries);
  // The two meet: 0.1 K further up the line the pressure rises by about 17 kPa.
  EXPECT_NEAR(near.saturation.pascal - solved.saturation.pascal, 16.7e3, 1e3);
  // Where the ancillaries take over they meet the solved line without a step, for every gas
  // with a critical point (neon's ancillary alone lies 0.4 % below it there).
  for (std::size_t row = 0; row < GasCount; ++row) {
    const ReferenceSource* source = ReferenceSourceOf(row);
    if (source->pseudoPure) continue;
    const double edge = source->criticalK - 0.5;
    const ReferenceSaturationOutcome below = ReferenceSaturationAt(row, edge - 1e-6);
    const ReferenceSaturationOutcome above = ReferenceSaturationAt(row, edge + 1e-6);
    ASSERT_TRUE(below.ok() && above.ok()) << row;
    EXPECT_NEAR(above.saturation.pascal, below.saturation.pascal, 1e-5 * below.saturation.pascal)
        << row;
  }
  EXPECT_LT(near.saturation.pascal, ReferenceSourceOf(CarbonDioxide)->criticalPa);
}

}  // namespace
