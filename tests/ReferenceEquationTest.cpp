#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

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

// Saturated pressure and densities (kg/m^3). Triple points: the fluid files' sat_min states;
// normal boiling points (101.325 kPa) and carbon dioxide's states: the NIST Chemistry WebBook.
struct SaturationCase {
  Row gas;
  double kelvin, pascal, liquid, vapour;
};

constexpr SaturationCase Saturations[] = {
    {Helium, 2.1768, 5039.330381, 146.016303, 1.174398098},
    {Neon, 24.56, 43417.23246, 1249.634226, 4.419125242},
    {Argon, 83.806, 68892.47708, 1416.765561, 4.054680153},
    {Argon, 87.302, 101325, 1395.4, 5.7735},
    {Hydrogen, 13.957, 7357.828142, 77.00367606, 0.1298534529},
    {Hydrogen, 20.369, 101325, 70.848, 1.3322},
    {Nitrogen, 63.151, 12519.78348, 867.2219922, 0.6742729094},
    {Nitrogen, 77.355, 101325, 806.08, 4.6121},
    {Oxygen, 54.361, 146.2776471, 1306.076806, 0.01035819022},
    {Oxygen, 90.188, 101325, 1141.2, 4.4671},
    {CarbonDioxide, 216.592, 517964.3434, 1178.462643, 13.76088563},
    {CarbonDioxide, 273.15, 3485100, 927.43, 97.65},
    {CarbonDioxide, 300, 6713100, 679.24, 268.58},
    {Ammonia, 195.495, 6055.813575, 733.8486629, 0.06373157},
    {Methane, 90.6941, 11696.06411, 451.4751106, 0.2507440629},
    {Methane, 111.667, 101325, 422.36, 1.8164},
};

TEST(ReferenceEquation, SaturationMatchesPublishedTables) {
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

// Air's lines come from Lemmon et al.'s ancillary equations: its bubble point at one atmosphere
// (78.903 K) and its triple-point states in the fluid file.
TEST(ReferenceEquation, AirHasADewAndABubbleLine) {
  const ReferenceSaturationOutcome boiling = ReferenceSaturationAt(Air, 78.903);
  ASSERT_TRUE(boiling.ok());
  EXPECT_LT(Relative(boiling.saturation.bubblePascal, 101325), 1e-3);
  EXPECT_LT(boiling.saturation.pascal, boiling.saturation.bubblePascal);
  const ReferenceSaturationOutcome lowest = ReferenceSaturationAt(Air, 59.75);
  ASSERT_TRUE(lowest.ok());
  EXPECT_LT(Relative(lowest.saturation.bubblePascal, 5264.181069), 2e-3);
  EXPECT_LT(Relative(lowest.saturation.pascal, 2428.869448), 2e-3);
  EXPECT_LT(Relative(lowest.saturation.liquidKgPerM3, 957.7904883), 1e-3);

  const double between = 0.5 * (boiling.saturation.pascal + boiling.saturation.bubblePascal);
  EXPECT_EQ(ReferencePhaseAt(Air, 78.903, between).state.phase, ReferencePhase::TwoPhase);
  const ReferenceOutcome cloud = ReferenceDensity(Air, 78.903, between);
  ASSERT_TRUE(cloud.ok());
  EXPECT_GT(cloud.state.kgPerM3, boiling.saturation.vapourKgPerM3);
  EXPECT_LT(cloud.state.kgPerM3, boiling.saturation.liquidKgPerM3);
  EXPECT_NEAR(ReferencePressure(Air, 78.903, cloud.state.kgPerM3).state.pascal, between, 1e-6);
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
  const double nitrogenAt100K = 778900;  // NIST Chemistry WebBook, 0.7789 MPa
  const ReferenceSource& critical = *ReferenceSourceOf(Nitrogen);
  struct Case {
    Row gas;
    double kelvin, pascal;
    ReferencePhase phase;
  } cases[] = {
      {Nitrogen, 100, nitrogenAt100K * 1.002, ReferencePhase::Liquid},
      {Nitrogen, 100, nitrogenAt100K * 0.998, ReferencePhase::Gas},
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
  EXPECT_LT(near.saturation.pascal, ReferenceSourceOf(CarbonDioxide)->criticalPa);
}

}  // namespace
