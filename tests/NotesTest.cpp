#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PrintMessage.h"
#include "core/NumberText.h"
#include "logic/Calculation.h"
#include "logic/Message.h"
#include "logic/Notes.h"
#include "model/Solvers.h"

namespace {

Message ReadAs(Field field, const char* quoted, const char* number) {
  return {MessageId::ReadInPart, {field, std::string(quoted), std::string(number)}};
}

struct ReadingCase {
  const char* text;
  std::optional<Message> note;
};

TEST(ReadingNote, NamesTextThatIsReadOnlyInPartByTheFieldsUnit) {
  const ReadingCase cases[] = {
      {"abc", ReadAs(Field::Grams, "'abc'", "0")},
      {"1 2", ReadAs(Field::Grams, "'1 2'", "12")},
      {"100 g", ReadAs(Field::Grams, "'100 g'", "100")},
      {"12,5", std::nullopt},      // a decimal comma is refused, not read in part
      {"1,000", std::nullopt},     // so is a thousands separator
      {"1e400", std::nullopt},     // one number, too large: the calculation says so
      {"1e-400 g", std::nullopt},  // too small to hold: refused, not read as 0
      {"100", std::nullopt},
      {" -2.5e3 ", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {" \v\f\r ",
       std::nullopt},  // white space of any kind is an empty field, as the session reads it
  };
  for (const ReadingCase& c : cases) {
    EXPECT_EQ(ReadingNote(Field::Grams, c.text), c.note) << c.text;
  }
  EXPECT_EQ(ReadingNote(Field::Celsius, "21c"), ReadAs(Field::Celsius, "'21c'", "21"));
}

// A note quotes the whole text on one line, whatever was pasted into the field.
TEST(ReadingNote, QuotesControlCharactersAsEscapesAndCutsLongTexts) {
  EXPECT_EQ(ReadingNote(Field::Grams, std::string("1\0002", 3)),
            ReadAs(Field::Grams, "'1\\x002'", "1"));
  EXPECT_EQ(ReadingNote(Field::Grams, "1\n2"), ReadAs(Field::Grams, "'1\\n2'", "12"));
  EXPECT_EQ(Quoted("a\tb\x7f\r"), "'a\\tb\\x7F\\r'");
  EXPECT_EQ(Quoted("x\u2028y\u0085"), "'x\\u2028y\\u0085'");
  const std::string sixty(60, '7');
  EXPECT_EQ(Quoted(sixty + "x"), "'" + std::string(40, '7') + "…'");
  // Forty characters, not forty bytes: "é" is two bytes and stays whole.
  std::string accents;
  for (int i = 0; i < 45; ++i) accents += "é";
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "é";
  EXPECT_EQ(Quoted(accents), "'" + forty + "…'");
}

class ResultAndGasNotes : public ::testing::Test {
 protected:
  void SetUp() override { FillGasModel(table, state); }

  std::vector<Message> Solved(std::size_t gas, Unknown unknown, const CalcValues& in) {
    const Outcome<CalculationRecord> r = Compute(state, table, gas, unknown, in);
    EXPECT_TRUE(r.ok()) << static_cast<int>(r.fault());
    return r.ok() ? r->resultNotes : std::vector<Message>{};
  }

  GasTable table;
  GasState state;
};

TEST_F(ResultAndGasNotes, GasTextThatNamesNoGas) {
  EXPECT_EQ(GasNote(table, "Xenon"), (Message{MessageId::NotAGas, {"'Xenon'"}}));
  EXPECT_EQ(GasNote(table, "Air "), (Message{MessageId::NotAGas, {"'Air '"}}));
  EXPECT_EQ(GasNote(table, "carbon dioxide"), std::nullopt);
  EXPECT_EQ(GasNote(table, ""), std::nullopt);
}

TEST_F(ResultAndGasNotes, TemperatureOutsideTheEquationsRange) {
  state.GasIndex = 4;
  state.MolarVol = 10;
  for (double tempF : {-60.0, 70.0, 500.0}) {
    state.TempF = tempF;
    EXPECT_TRUE(ResultNotes(state, table, false).empty()) << tempF;
  }
  state.TempF = 500.5;
  EXPECT_EQ(ResultNotes(state, table, false),
            (std::vector<Message>{{MessageId::OutsideRange, {"500.5"}}}));
  state.TempF = -61;
  EXPECT_EQ(ResultNotes(state, table, false).size(), 1u);
}

TEST_F(ResultAndGasNotes, DensityBeyondTheEquation) {
  state.TempF = 70;
  state.GasIndex = 2;  // argon, critical molar volume 0.0749 L/mol
  const std::vector<Message> beyond{{MessageId::DenseBeyondEquation, {GasArg{2}}}};
  for (auto [v, dense] : {std::pair{0.0749 / 0.8 * 1.01, false}, std::pair{0.0749, true}}) {
    state.MolarVol = v;
    EXPECT_EQ(ResultNotes(state, table, true), dense ? beyond : std::vector<Message>{}) << v;
  }
}

// Published saturation pressures (NIST Chemistry WebBook, saturation properties) at 70 °F,
// interpolated in ln p against 1/T: carbon dioxide 5.8808 MPa, ammonia 0.8879 MPa, which are
// 838.24 and 114.09 psi gauge at 101.325 kPa = 14.6959 psi.
struct LiquidCase {
  const char* name;
  std::size_t gas;
  Unknown unknown;
  CalcValues in;
  std::optional<MessageId> note;  // the phase note, if any
  double vapourPsiGauge;          // the published vapour pressure it should name
};
void PrintTo(const LiquidCase& c, std::ostream* os) {
  *os << c.name;
}

class LiquidNotes : public ResultAndGasNotes, public ::testing::WithParamInterface<LiquidCase> {};

TEST_P(LiquidNotes, NameTheLiquidWithItsVapourPressureAndNothingElse) {
  const LiquidCase& c = GetParam();
  const std::vector<Message> notes = Solved(c.gas, c.unknown, c.in);
  std::optional<Message> phase;
  for (const Message& m : notes) {
    if (m.id == MessageId::LiquidAbovePressure || m.id == MessageId::PartlyLiquid ||
        m.id == MessageId::SeveralVolumes) {
      phase = m;
    }
  }
  ASSERT_EQ(phase ? std::optional(phase->id) : std::nullopt, c.note);
  if (!phase) return;
  const std::size_t at = phase->id == MessageId::LiquidAbovePressure ? 2 : 4;
  const double named = ValueOf(std::get<std::string>(phase->args.at(at)));
  EXPECT_NEAR(named, c.vapourPsiGauge, 0.005 * c.vapourPsiGauge) << EnglishText(*phase);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiquidNotes,
    ::testing::Values(
        LiquidCase{"CarbonDioxideCylinder",
                   7,
                   Unknown::Volume,
                   {70, 900, 0, 1000},
                   MessageId::LiquidAbovePressure,
                   838.24},
        LiquidCase{"CarbonDioxideTwoLitres",
                   7,
                   Unknown::Pressure,
                   {70, 0, 2, 1000},
                   MessageId::PartlyLiquid,
                   838.24},
        LiquidCase{"CarbonDioxideGasBelowItsVapourPressure",
                   7,
                   Unknown::Volume,
                   {70, 500, 0, 1000},
                   std::nullopt,
                   0},
        LiquidCase{"AmmoniaAboveItsVapourPressure",
                   8,
                   Unknown::Volume,
                   {70, 200, 0, 100},
                   MessageId::LiquidAbovePressure,
                   114.09},
        LiquidCase{"AmmoniaBelowItsVapourPressureIsAGas",
                   8,
                   Unknown::Volume,
                   {100, 150, 0, 100},
                   std::nullopt,
                   0},
        // Nitrogen at -250 °F condenses only above about 2.5 MPa (NIST): 200 psi is a gas.
        LiquidCase{"NitrogenGasBelowItsVapourPressure",
                   4,
                   Unknown::Volume,
                   {-250, 200, 0, 100},
                   std::nullopt,
                   0},
        // Above the critical point no curve applies: several volumes claim no condensation.
        LiquidCase{"NoVapourPressureAboveTheCriticalPoint",
                   4,
                   Unknown::Volume,
                   {-200, 2000, 0, 100},
                   std::nullopt,
                   0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ResultAndGasNotes, SeveralVolumesWhereNoVapourPressureApplies) {
  state.GasIndex = 7;
  state.TempF = -80;  // carbon dioxide below its triple point (-69.8 °F): no vapour curve
  state.MolarVol = 1;
  state.StableRoots = 2;
  EXPECT_EQ(
      ResultNotes(state, table, true),
      (std::vector<Message>{{MessageId::OutsideRange, {"-80"}}, {MessageId::SeveralVolumes, {}}}));
  // A pressure computed from a given volume solved nothing: an older count says nothing.
  state.TempF = 600;
  EXPECT_EQ(ResultNotes(state, table, false).size(), 1u);
}

}  // namespace
