// Results beside the gases' reference equations, checked against published figures for everyday
// tanks: where Beattie-Bridgeman is more than 1 % off, or the reference says liquid, or has no
// value, the result carries a note that says so.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "logic/Calculation.h"
#include "logic/Message.h"
#include "logic/ReferenceCheck.h"
#include "model/Solvers.h"

namespace {

enum Row { Helium, Neon, Argon, Hydrogen, Nitrogen, Oxygen, Air, CarbonDioxide, Ammonia, Methane };

constexpr double PsiPerPascal = 0.000145037738;  // 1 psi = 6894.757 Pa

class Reference : public ::testing::Test {
 protected:
  void SetUp() override { FillGasModel(table, constants); }

  CalculationRecord Solved(Row gas, Unknown unknown, const CalcValues& in) {
    Outcome<CalculationRecord> r = Compute(constants, table, gas, unknown, in);
    EXPECT_TRUE(r.ok()) << static_cast<int>(r.fault());
    return r.ok() ? std::move(r).value() : CalculationRecord{};
  }

  static std::optional<MessageId> ReferenceNoteId(const CalculationRecord& r) {
    for (const Message& note : r.resultNotes) {
      if (note.id >= MessageId::ReferenceHigh && note.id <= MessageId::NoReferenceValue) {
        return note.id;
      }
    }
    return std::nullopt;
  }

  GasTable table;
  GasState constants;
};

struct Everyday {
  const char* what;
  Row gas;
  Unknown solve;
  CalcValues in;
  double published, tolerance;  // the reference's figure for the solved quantity, g or L
  ReferencePhase phase;
  std::optional<MessageId> note;
};

// Published figures: NIST's tables (the reference equations) for the SCUBA tank, the natural-gas
// tank and the liquid nitrogen; SAE J2601's 40.2 g/L for hydrogen at 70 MPa and 15 °C; Tegeler et
// al. 1999 for the welding-argon cylinder.
const Everyday Cases[] = {
    {"SCUBA tank of air",
     Air,
     Unknown::Mass,
     {70, 3000, 11.1, 0},
     2647,
     1,
     ReferencePhase::Supercritical,
     MessageId::ReferenceHigh},
    {"natural-gas tank",
     Methane,
     Unknown::Mass,
     {70, 3600, 100, 0},
     19190,
     10,
     ReferencePhase::Supercritical,
     MessageId::ReferenceHigh},
    {"hydrogen at 700 bar",
     Hydrogen,
     Unknown::Mass,
     {59, 700e5 * PsiPerPascal, 1, 0},
     40.2,
     0.05,
     ReferencePhase::Supercritical,
     MessageId::ReferenceLow},
    {"nitrogen below its critical point",
     Nitrogen,
     Unknown::Mass,
     {-250, 500, 10, 0},
     5915,
     1,
     ReferencePhase::Liquid,
     MessageId::ReferenceLiquid},
    {"welding argon",
     Argon,
     Unknown::Mass,
     {70, 2200, 49, 0},
     12975.2,
     1,
     ReferencePhase::Supercritical,
     std::nullopt},
};

TEST_F(Reference, EverydayTanksAgainstTheirPublishedFigures) {
  for (const Everyday& c : Cases) {
    SCOPED_TRACE(c.what);
    const CalculationRecord r = Solved(c.gas, c.solve, c.in);
    ASSERT_TRUE(r.reference.ok());
    EXPECT_NEAR(r.reference.Value(), c.published, c.tolerance);
    EXPECT_EQ(r.reference.phase, c.phase);
    const double deviation = (r.state.MassG - r.reference.grams) / r.reference.grams * 100;
    EXPECT_NEAR(r.reference.deviationPercent, deviation, 1e-9);
    EXPECT_EQ(ReferenceNoteId(r), c.note);
  }
}

// The pressure of a tank: the reference at the same density, compared as absolute pressures.
TEST_F(Reference, APressureIsComparedAbsoluteAtTheSameDensity) {
  const CalculationRecord r = Solved(Air, Unknown::Pressure, {70, 0, 11.1, 2646.91});
  ASSERT_TRUE(r.reference.ok());
  EXPECT_NEAR(r.reference.Value(), 3000, 1);  // the SCUBA tank again, psi gauge
  const double absolute = r.reference.psiGauge + 14.6959;
  const double mine = r.state.PsiGauge + 14.6959;
  EXPECT_NEAR(r.reference.deviationPercent, (mine - absolute) / absolute * 100, 1e-3);
  EXPECT_LT(r.reference.deviationPercent, -ReferenceNoteBeyondPercent);
  EXPECT_EQ(ReferenceNoteId(r), MessageId::ReferenceLow);
}

// Carbon dioxide's tank at 70 °F holding liquid: the reference gives the vapour pressure,
// 838.2 psi gauge by NIST.
TEST_F(Reference, APartlyLiquidTankStaysAtTheVapourPressure) {
  const CalculationRecord r = Solved(CarbonDioxide, Unknown::Pressure, {70, 0, 2, 1000});
  ASSERT_TRUE(r.reference.ok());
  EXPECT_EQ(r.reference.phase, ReferencePhase::TwoPhase);
  EXPECT_NEAR(r.reference.Value(), 838.2, 1);
  EXPECT_EQ(ReferenceNoteId(r), MessageId::ReferenceTwoPhase);
}

TEST_F(Reference, OutsideItsRangeThereIsNoValueAndTheNoteSaysWhy) {
  const struct {
    Row gas;
    CalcValues in;
    MessageId note;
  } cases[] = {
      {Oxygen, {70, 12000, 10, 0}, MessageId::ReferenceAbovePressure},  // 82.8 MPa > 80 MPa
      {Methane, {700, 1000, 10, 0}, MessageId::ReferenceAboveTemperature},
      {Neon, {-425, 0, 10, 0}, MessageId::ReferenceBelowTemperature},  // below the triple point
  };
  for (const auto& c : cases) {
    const CalculationRecord r = Solved(c.gas, Unknown::Mass, c.in);
    EXPECT_FALSE(r.reference.ok()) << table.name[c.gas];
    EXPECT_EQ(ReferenceNoteId(r), c.note) << table.name[c.gas];
  }
}

// A result many orders of magnitude from the reference still states the whole deviation.
TEST_F(Reference, AHugeDeviationIsWrittenWhole) {
  ReferenceCheck check;
  check.gasRow = Nitrogen;
  check.refusal = ReferenceRefusal::None;
  check.psiGauge = 100;
  check.deviationPercent = std::ldexp(1.0, 100);  // 2^100
  const std::optional<Message> note = ReferenceNote(check);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->id, MessageId::ReferenceHigh);
  EXPECT_EQ(std::get<std::string>(note->args.back()), "1267650600228229401496703205376.0");
}

}  // namespace
