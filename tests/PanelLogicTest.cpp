#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "logic/Panel.h"
#include "model/Solvers.h"

// Found by argument-dependent lookup, so it stands beside FieldText, outside the namespace.
void PrintTo(const FieldText& w, std::ostream* os) {
  *os << static_cast<int>(w.field) << ":" << w.text;
}

namespace {

class PanelLogic : public ::testing::Test {
 protected:
  void SetUp() override { FillGasModel(table, state); }

  GasTable table;
  GasState state;
  LoopCounter loop;
};

// --- Gas list and gas selection ---

TEST_F(PanelLogic, GasListOffersTheTenNamesInTableOrder) {
  const std::vector<std::string> names = GasListEntries(loop, table);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.front(), "Helium");
  EXPECT_EQ(names[6], "Air");
  EXPECT_EQ(names[7], "Carbon Dioxide");
  EXPECT_EQ(names.back(), "Methane");
  EXPECT_EQ(loop.LoopI, 10.0f);
}

struct GasCase {
  const char* text;
  float index;
};
// A case's text in quotes for its test's name: as written where it is whole UTF-8, else with
// every byte beyond ASCII as \xHH, so that no name holds a broken character.
std::string NameOf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4 || i + length > text.size())) break;
    std::size_t k = 1;
    while (k < length && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80) ++k;
    if (k < length) break;
    i += length;
  }
  std::string name = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (i < text.size() && byte >= 0x80) {
      static constexpr char Digits[] = "0123456789ABCDEF";
      name += {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
    } else {
      name += c;
    }
  }
  return name + '"';
}

void PrintTo(const GasCase& c, std::ostream* os) {
  *os << NameOf(c.text);
}

class GasSelection : public PanelLogic, public ::testing::WithParamInterface<GasCase> {};

// Starting from Nitrogen (4): a name in any letter case selects its row, anything else keeps
// the previous one.
TEST_P(GasSelection, MatchesWholeNamesIgnoringCase) {
  SelectGas(state, loop, table, "Nitrogen");
  SelectGas(state, loop, table, GetParam().text);
  EXPECT_EQ(state.GasIndex, GetParam().index);
  EXPECT_EQ(loop.LoopI, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Texts, GasSelection,
                         ::testing::Values(GasCase{"Helium", 0}, GasCase{"Air", 6},
                                           GasCase{"Carbon Dioxide", 7}, GasCase{"Methane", 9},
                                           GasCase{"helium", 0}, GasCase{"Air ", 4},
                                           GasCase{" Air", 4}, GasCase{"carbon DIOXIDE", 7},
                                           GasCase{"CarbonDioxide", 4}, GasCase{"", 4},
                                           GasCase{"Argonx", 4}));

TEST_F(PanelLogic, TypingAirLetterByLetterSelectsItAtTheThirdLetterAndKeepsIt) {
  const std::vector<std::pair<const char*, float>> steps{{"A", 0},    {"Ai", 0},  {"Air", 6},
                                                         {"Airy", 6}, {"Air", 6}, {"Ai", 6}};
  for (const auto& [text, index] : steps) {
    SelectGas(state, loop, table, text);
    EXPECT_EQ(state.GasIndex, index) << text;
  }
}

// A list shown in the user's language: its names name their rows as the table's do, in any
// letter case of the Latin alphabets; the table's own names stay accepted. The language's other
// names follow, one per row again, where only carbon dioxide has one.
const std::vector<std::string> FrenchNames{
    "Hélium",   "Néon",           "Argon",    "Hydrogène", "Azote",  "Oxygène",
    "Air",      "Gaz carbonique", "Ammoniac", "Méthane",   "Hélium", "Néon",
    "Argon",    "Hydrogène",      "Azote",    "Oxygène",   "Air",    "Dioxyde de carbone",
    "Ammoniac", "Méthane"};

struct ShownNameCase {
  const char* text;
  std::optional<std::size_t> row;
};
void PrintTo(const ShownNameCase& c, std::ostream* os) {
  *os << NameOf(c.text);
}

class ShownGasNamesCase : public PanelLogic, public ::testing::WithParamInterface<ShownNameCase> {};

TEST_P(ShownGasNamesCase, NameTheirRowsBesideTheTablesNames) {
  EXPECT_EQ(GasNamed(table, GetParam().text, FrenchNames), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownGasNamesCase,
    ::testing::Values(ShownNameCase{"Azote", 4}, ShownNameCase{"aZOTE", 4},
                      ShownNameCase{"Nitrogen", 4}, ShownNameCase{"HÉLIUM", 0},
                      ShownNameCase{"mÉthanE", 9}, ShownNameCase{"GAZ CARBONIQUE", 7},
                      ShownNameCase{"dioxyde de carbone", 7}, ShownNameCase{"Carbon dioxide", 7},
                      ShownNameCase{"Helium", 0}, ShownNameCase{"Hélium ", std::nullopt},
                      ShownNameCase{"Helium\xCC\x81", std::nullopt},  // a combining accent
                      ShownNameCase{"H\xC3", std::nullopt},           // a sequence cut short
                      ShownNameCase{"Stickstoff", std::nullopt}, ShownNameCase{"", std::nullopt}));

// Capitals beyond Latin-1 fold too (Latin Extended-A), and no letter folds into another one.
TEST_F(PanelLogic, ShownNamesFoldLatinExtendedCapitals) {
  std::vector<std::string> names = FrenchNames;
  names[1] = "Łódź";
  EXPECT_EQ(GasNamed(table, "ŁÓDŹ", names), 1u);
  EXPECT_EQ(GasNamed(table, "łódź", names), 1u);
  EXPECT_EQ(GasNamed(table, "Lodz", names), std::nullopt);
  names[2] = "Ÿ";
  EXPECT_EQ(GasNamed(table, "ÿ", names), 2u);
}

TEST_F(PanelLogic, ShownNameSelectsTheGasAndMakesTheFormReady) {
  SelectGas(state, loop, table, "Nitrogen");
  SelectGas(state, loop, table, "gaz carbonique", FrenchNames);
  EXPECT_EQ(state.GasIndex, 7.0f);
  EXPECT_EQ(MissingQuantity(table, {"", "70", "Azote", "0", "10", "100", FrenchNames}),
            Unknown::Pressure);
  EXPECT_EQ(MissingQuantity(table, {"", "70", "Azote", "0", "10", "100"}), std::nullopt);
}

// --- Readiness decision ---

struct ReadyCase {
  const char* name;
  ReadyTexts in;
  std::optional<Unknown> unknown;
};
void PrintTo(const ReadyCase& c, std::ostream* os) {
  *os << c.name;
}

class Readiness : public ::testing::TestWithParam<ReadyCase> {
 protected:
  void SetUp() override { FillGasModel(table, state); }
  GasTable table;
  GasState state;
};

TEST_P(Readiness, NamesTheOneMissingQuantity) {
  EXPECT_EQ(MissingQuantity(table, GetParam().in), GetParam().unknown);
}

// Fields: °C, °F, gas, pascals, liters, grams; then the gas names, psi, cu.in. and lb.
INSTANTIATE_TEST_SUITE_P(
    Cases, Readiness,
    ::testing::Values(
        ReadyCase{"PressureMissing", {"", "70", "Nitrogen", "0", "10", "100"}, Unknown::Pressure},
        ReadyCase{"VolumeMissing", {"", "70", "Nitrogen", "5", "0", "100"}, Unknown::Volume},
        ReadyCase{"MassMissing", {"", "70", "Nitrogen", "5", "10", "0"}, Unknown::Mass},
        ReadyCase{"BothTemperaturesEmpty", {"", "", "Air", "0", "10", "100"}, std::nullopt},
        ReadyCase{"BothTemperaturesZero", {"0", "0.0", "Air", "0", "10", "100"}, std::nullopt},
        ReadyCase{"CelsiusAloneIsEnough", {"20", "", "Air", "0", "10", "100"}, Unknown::Pressure},
        ReadyCase{"ZeroCelsiusNotYetLeft", {"0", "", "Air", "0", "10", "100"}, std::nullopt},
        ReadyCase{
            "NegativeTemperaturePasses", {"", "-40", "Air", "0", "10", "100"}, Unknown::Pressure},
        ReadyCase{"EmptyGas", {"", "70", "", "0", "10", "100"}, std::nullopt},
        ReadyCase{"GasNameInAnyCase", {"", "70", "helium", "0", "10", "100"}, Unknown::Pressure},
        ReadyCase{"TextNamingNoGas", {"", "70", "Xenon", "0", "10", "100"}, std::nullopt},
        ReadyCase{"GasNameWithABlank", {"", "70", "Air ", "0", "10", "100"}, std::nullopt},
        ReadyCase{"AllThreeGiven", {"", "70", "Air", "5", "10", "100"}, std::nullopt},
        ReadyCase{"TwoMissing", {"", "70", "Air", "0", "0", "100"}, std::nullopt},
        ReadyCase{"NegativePressure", {"", "70", "Air", "-5", "10", "100"}, std::nullopt},
        ReadyCase{"NegativeVolume", {"", "70", "Air", "5", "-10", "0"}, std::nullopt},
        ReadyCase{"NegativeMass", {"", "70", "Air", "5", "0", "-1"}, std::nullopt},
        ReadyCase{
            "UnreadableCountsAsMissing", {"", "70", "Air", "abc", "10", "100"}, Unknown::Pressure},
        ReadyCase{"LeadingNumberCounts", {"", "70", "Air", "0", "12abc", "1 0"}, Unknown::Pressure},
        ReadyCase{"MinusZeroIsZero", {"", "70", "Air", "-0", "10", "100"}, Unknown::Pressure},
        // A decimal comma is refused when calculating, so it is never the missing quantity.
        ReadyCase{"CommaMassIsGiven", {"", "70", "Air", "5", "10", "0,5"}, std::nullopt},
        ReadyCase{"CommaVolumeIsGiven", {"", "70", "Air", "5", "0,5", "0"}, Unknown::Mass},
        ReadyCase{"CommaTemperatureIsGiven", {"", "0,5", "Air", "0", "10", "1"}, Unknown::Pressure},
        // Left with a comma, the psi did not reach the pascals: the pressure is given all the same.
        ReadyCase{
            "CommaPsiIsGiven", {"", "70", "Argon", "0", "0", "100", {}, "1,000"}, Unknown::Volume},
        ReadyCase{"CommaPoundsAreGiven",
                  {"", "70", "Argon", "5", "10", "0", {}, "", "", "0,5"},
                  std::nullopt},
        // So is a number other than 0 too small to hold, in either field.
        ReadyCase{"TinyMassIsGiven", {"", "70", "Air", "5", "0", "1e-400"}, Unknown::Volume},
        ReadyCase{"TinyCubicInchesAreGiven",
                  {"", "70", "Air", "5", "0", "1", {}, "", "1e-320"},
                  std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// --- Linked unit fields ---

TEST(LinkedFieldPairs, EachFieldHasItsRowTwin) {
  const std::vector<std::pair<Field, Field>> pairs{{Field::Celsius, Field::Fahrenheit},
                                                   {Field::Pascals, Field::Psi},
                                                   {Field::Litres, Field::CubicInches},
                                                   {Field::Grams, Field::Pounds}};
  for (const auto& [metric, imperial] : pairs) {
    EXPECT_EQ(TwinOf(metric), imperial);
    EXPECT_EQ(TwinOf(imperial), metric);
  }
}

struct ConversionCase {
  const char* name;
  Field left;
  const char* text;
  const char* twin;  // nullptr: out of range
};
void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << c.name;
}

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, WritesTheTwinText) {
  const ConversionCase& c = GetParam();
  const Outcome<std::string> text = TwinText(c.left, c.text);
  if (c.twin == nullptr) {
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.fault(), Fault::OutOfRange);
  } else {
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, c.twin);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Conversion,
    ::testing::Values(
        ConversionCase{"BodyTemperature", Field::Celsius, "37", "98.6"},
        ConversionCase{"BackCutsAHundredthBelow", Field::Fahrenheit, "98.6", "36.99"},
        ConversionCase{"Boiling", Field::Celsius, "100", "212"},
        ConversionCase{"BoilingBack", Field::Fahrenheit, "212", "100"},
        ConversionCase{"MinusFortyC", Field::Celsius, "-40", "-40"},
        ConversionCase{"MinusFortyF", Field::Fahrenheit, "-40", "-40"},
        ConversionCase{"EmptyCelsius", Field::Celsius, "", "32"},
        ConversionCase{"EmptyFarenheitFloors", Field::Fahrenheit, "", "-17.78"},
        ConversionCase{"JustAboveFreezing", Field::Fahrenheit, "32.01", "0"},
        ConversionCase{"PascalsToPsi", Field::Pascals, "100000", "14.5038"},
        ConversionCase{"PsiDividesNotMultiplies", Field::Psi, "1", "6894.74482549401"},
        ConversionCase{"LitresInFull", Field::Litres, "10", "610.237"},
        ConversionCase{"CubicInchesBack", Field::CubicInches, "610.237", "10"},
        ConversionCase{"OnePound", Field::Pounds, "1", "453.592"},
        ConversionCase{"NotExactlyOnePoundBack", Field::Grams, "453.592", "1.000000263"},
        ConversionCase{"LeadingNumberOnly", Field::Grams, "12abc", "0.0264555"},
        ConversionCase{"OverflowingText", Field::Pascals, "1e400", nullptr},
        ConversionCase{"PsiOverflows", Field::Psi, "1e305", nullptr},
        ConversionCase{"PoundsOverflow", Field::Pounds, "-1e306", nullptr},
        ConversionCase{"HugeButFiniteCut", Field::Celsius, "1e307", "1.8e+307"},
        ConversionCase{"LargeButFinite", Field::Litres, "1e300", "6.10237e+301"},
        // 1e-305 g is 2.2e-308 lb, below the doubles held in full; 1e-300 g is not.
        ConversionCase{"PoundsBecomeSubnormal", Field::Grams, "1e-305", nullptr},
        ConversionCase{"SmallButNormal", Field::Grams, "1e-300", "2.204625e-303"},
        ConversionCase{"PascalsBelowTheDoubles", Field::Pascals, "1e-320", nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

// --- Calculation ---

class Calculation : public PanelLogic {
 protected:
  void SetUp() override {
    PanelLogic::SetUp();
    SelectGas(state, loop, table, "Nitrogen");
    expected = state;
    expected.TempF = 70;
  }

  Done Run(Unknown unknown, const CalcValues& in) {
    return Calculate(state, table, unknown, in,
                     [this](double step) { shown.push_back(NewtonText(step).value_or("(none)")); });
  }

  GasState expected;
  std::vector<std::string> shown;  // Newton box texts, one per step
  std::vector<double> steps;
  StepReport record = [this](double s) { steps.push_back(s); };
};

// Each row hands its solver the numbers of the right fields, in the right order.
TEST_F(Calculation, PressureRowReadsLitreAndGram) {
  ASSERT_TRUE(Run(Unknown::Pressure, {70, 999, 10, 100}).ok());
  ASSERT_TRUE(CalcPressure(expected, table, 10, 100).ok());
  EXPECT_EQ(state.TempF, 70);
  EXPECT_EQ(state.PsiGauge, expected.PsiGauge);
  EXPECT_NEAR(state.PsiGauge, 111.7, 0.1);
  EXPECT_TRUE(shown.empty());
}

TEST_F(Calculation, VolumeRowReadsPsiAndGramAndShowsEachNewtonStep) {
  ASSERT_TRUE(Run(Unknown::Volume, {70, 100, 999, 1000}).ok());
  ASSERT_TRUE(CalcVolume(expected, table, 100, 1000, record).ok());
  EXPECT_EQ(state.VolumeL, expected.VolumeL);
  EXPECT_NEAR(state.VolumeL, 110, 1);
  ASSERT_EQ(shown.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(shown[i], TextOf(TruncDec(steps[i], 9)));
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back(), TextOf(1e-9));
}

TEST_F(Calculation, MassRowReadsLitreAndPsi) {
  ASSERT_TRUE(Run(Unknown::Mass, {70, 100, 100, 999}).ok());
  ASSERT_TRUE(CalcMass(expected, table, 100, 100, record).ok());
  EXPECT_EQ(state.MassG, expected.MassG);
  EXPECT_NEAR(state.MassG, 907, 1);
}

TEST_F(Calculation, FailuresCarryTheSolversFault) {
  const Done noVolume = Run(Unknown::Mass, {-300, 200, 10, 0});
  ASSERT_FALSE(noVolume.ok());
  EXPECT_EQ(noVolume.fault(), Fault::NoVolume);
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(MaxNewtonSteps));

  const Done zeroMass = Run(Unknown::Pressure, {70, 0, 10, 0});
  ASSERT_FALSE(zeroMass.ok());
  EXPECT_EQ(zeroMass.fault(), Fault::ZeroMass);
}

// --- Result texts ---

class Results : public PanelLogic {
 protected:
  std::vector<FieldText> Writes(Unknown solved, const CalcTexts& in) {
    const Outcome<std::vector<FieldText>> writes = ShowResults(state, solved, in);
    EXPECT_TRUE(writes.ok());
    return writes.ok() ? *writes : std::vector<FieldText>{};
  }
};

TEST_F(Results, PressureIsCutAfterConvertingToPascals) {
  state.PressAtm = 1.123456789;
  const std::vector<FieldText> expected{{Field::Psi, "1.814308"}, {Field::Pascals, "12509.217095"}};
  EXPECT_EQ(Writes(Unknown::Pressure, {"0", "10", "100"}), expected);
  EXPECT_EQ(state.PsiGauge, (1.123456789 - 1) * state.Patm);
}

TEST_F(Results, NegativeGaugePressureIsCutDownward) {
  state.PressAtm = 0.5;
  const std::vector<FieldText> expected{{Field::Psi, "-7.34795"},
                                        {Field::Pascals, "-50662.329699"}};
  EXPECT_EQ(Writes(Unknown::Pressure, {"", "10", "1"}), expected);
}

TEST_F(Results, VolumeAndMassRows) {
  state.PressAtm = 2;
  state.VolumeL = 110.123456789;
  state.MassG = 907.123456789;
  const std::vector<FieldText> volume{{Field::Litres, "110.123456"},
                                      {Field::CubicInches, "6720.14079"}};
  EXPECT_EQ(Writes(Unknown::Volume, {"100", "0", "1000"}), volume);
  const std::vector<FieldText> mass{{Field::Grams, "907.123456"}, {Field::Pounds, "1.999867"}};
  EXPECT_EQ(Writes(Unknown::Mass, {"100", "12abc", "abc"}), mass);
  // The solved row is written whatever its text reads by then.
  EXPECT_EQ(Writes(Unknown::Volume, {"100", "5", "1000"}), volume);
}

TEST_F(Results, EveryRowReadingZeroIsWrittenInOrder) {
  state.PressAtm = 2;
  state.VolumeL = 10;
  state.MassG = 1000;
  const std::vector<FieldText> expected{{Field::Psi, "14.6959"}, {Field::Pascals, "101324.659396"},
                                        {Field::Litres, "10"},   {Field::CubicInches, "610.237"},
                                        {Field::Grams, "1000"},  {Field::Pounds, "2.204625"}};
  EXPECT_EQ(Writes(Unknown::Pressure, {"", "0", "-0"}), expected);
}

TEST_F(Results, AnyValueOutOfRangeWritesNothing) {
  state.PressAtm = 2;
  state.VolumeL = 1e307;  // in cubic inches it overflows
  const Outcome<std::vector<FieldText>> writes =
      ShowResults(state, Unknown::Volume, {"0", "0", "0"});
  ASSERT_FALSE(writes.ok());
  EXPECT_EQ(writes.fault(), Fault::OutOfRange);
}

}  // namespace
