// The session without a window: events in, answers out. Each test reads as what a user does
// and what the window would then show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WorkedExample.h"
#include "core/NumberText.h"
#include "logic/Calculation.h"
#include "logic/Message.h"
#include "logic/ResultSummary.h"
#include "logic/Session.h"
#include "model/Solvers.h"

namespace {

using namespace std::string_literals;

std::string Text(const std::optional<Message>& m) {
  return m ? EnglishText(*m) : std::string();
}

class SessionEvents : public ::testing::Test {
 protected:
  // Clicking into a field, typing its whole text and leaving it, as a user does.
  Answer Type(Field f, std::string_view text) {
    session.Entered(f);
    session.Edited(f, text);
    return session.Left(f);
  }

  void WorkedExample(std::string_view gas = "Nitrogen") {
    Type(Field::Gas, gas);
    Type(Field::Fahrenheit, "70");
    Type(Field::Litres, "10");
    Type(Field::Grams, "100");
  }

  std::string Status() const { return Text(session.Failure()); }

  std::vector<std::string> NoteTexts() const {
    std::vector<std::string> texts;
    for (const NoteLine& line : session.Notes()) texts.push_back(EnglishText(line.note));
    return texts;
  }

  std::vector<Message> NoteMessages() const {
    std::vector<Message> notes;
    for (const NoteLine& line : session.Notes()) notes.push_back(line.note);
    return notes;
  }

  std::vector<Field> Marked() const {
    std::vector<Field> fields;
    for (const Mark& m : session.Marks()) fields.push_back(m.field);
    return fields;
  }

  std::vector<Field> StaleFields() const {
    std::vector<Field> fields;
    for (const StaleField& s : session.Stale()) fields.push_back(s.field);
    return fields;
  }

  Session session;
};

TEST_F(SessionEvents, WorkedExampleWritesThePressureAndHidesCalculate) {
  WorkedExample();
  ASSERT_EQ(session.CalculateAt(), Unknown::Pressure);
  const Answer a = session.CalculateClicked();
  EXPECT_EQ(a.writes, (std::vector<FieldText>{{Field::Psi, WorkedPsiText},
                                              {Field::Pascals, "770157.049441"}}));
  EXPECT_TRUE(a.calculated);
  ASSERT_TRUE(a.calculate);
  EXPECT_EQ(a.calculate->unknown, std::nullopt);
  EXPECT_EQ(session.Text(Field::Psi), WorkedPsiText);
  EXPECT_TRUE(session.LastCalculation()->notes.empty());
  EXPECT_EQ(session.Text(Field::Celsius), "21.11");
}

// The solvers read °F leniently, as every field is read: its leading number.
TEST_F(SessionEvents, TemperatureComesFromFahrenheitLeniently) {
  WorkedExample();
  Type(Field::Fahrenheit, "-40abc");
  ASSERT_TRUE(session.CalculateClicked().calculated);
  EXPECT_EQ(session.LastCalculation()->state.TempF, -40);
}

// Each field keeps only the note of its last leaving; the result notes follow the inputs'.
TEST_F(SessionEvents, EachInputKeepsOnlyItsLatestNoteAndResultsFollow) {
  Type(Field::Gas, "Nitrogen");
  Type(Field::Fahrenheit, "600");
  Type(Field::Grams, "1 g");
  Type(Field::Grams, "100 g");
  Type(Field::Litres, "10 L");
  session.CalculateClicked();
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{
                             "liters: '10 L' is read as 10", "grams: '100 g' is read as 100",
                             "The temperature 600 °F lies outside -60 to 500 °F, where the "
                             "equation is reasonable"}));
  Type(Field::Litres, "10");
  EXPECT_EQ(NoteTexts().size(), 2u);
}

// Leaving a field writes its twin only when the user changed it: passing through a field never
// changes data.
TEST_F(SessionEvents, PassingThroughAFieldChangesNothing) {
  WorkedExample();
  session.CalculateClicked();
  session.Entered(Field::Pascals);
  const Answer a = session.Left(Field::Pascals);
  EXPECT_TRUE(a.writes.empty());
  EXPECT_EQ(session.Text(Field::Psi), WorkedPsiText);
  // Retyping a field's own text converts nothing either.
  session.Entered(Field::Litres);
  session.Edited(Field::Litres, "1");
  session.Edited(Field::Litres, "10");
  EXPECT_TRUE(session.Left(Field::Litres).writes.empty());
}

// The impossible states of the gas: nothing is written and the status says why.
struct FailureCase {
  const char* name;
  const char* gas;
  const char* fahrenheit;
  const char* psi;
  const char* litres;
  const char* grams;
  const char* status;
  std::vector<Field> marked;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class Failures : public SessionEvents, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, WriteNothingAndSayWhy) {
  const FailureCase& c = GetParam();
  Type(Field::Gas, c.gas);
  Type(Field::Fahrenheit, c.fahrenheit);
  if (std::string_view(c.psi) != "0") Type(Field::Psi, c.psi);
  Type(Field::Litres, c.litres);
  Type(Field::Grams, c.grams);
  const PerField<std::string> before = [this] {
    PerField<std::string> texts;
    for (Field f : UnitFields) texts[f] = session.Text(f);
    return texts;
  }();
  const Answer a = session.CalculateClicked();
  EXPECT_EQ(Status(), c.status);
  EXPECT_FALSE(a.calculated);
  for (Field f : UnitFields) EXPECT_EQ(session.Text(f), before[f]) << FieldWord(f);
  for (Field f : c.marked) {
    const std::vector<Field> marked = Marked();
    EXPECT_NE(std::find(marked.begin(), marked.end(), f), marked.end()) << FieldWord(f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    ::testing::Values(
        FailureCase{"AmmoniaWithNoPositivePressure",
                    "Ammonia",
                    "70",
                    "0",
                    "10",
                    "1000",
                    "No gas state: the equation gives no positive pressure for this much gas in "
                    "this volume at this temperature",
                    {Field::Psi}},
        FailureCase{"BelowAbsoluteZero",
                    "Nitrogen",
                    "-500",
                    "0",
                    "10",
                    "100",
                    "Temperature below absolute zero is not allowed",
                    {Field::Fahrenheit}},
        FailureCase{"AtAbsoluteZero",
                    "Nitrogen",
                    "-459.688",
                    "0",
                    "10",
                    "100",
                    "Temperature of absolute zero is not allowed",
                    {Field::Fahrenheit}}),
    [](const auto& param) { return std::string(param.param.name); });

// A decimal comma is never read as its leading number.
TEST_F(SessionEvents, DecimalCommaIsRefusedEverywhereItIsRead) {
  WorkedExample();
  Answer a = Type(Field::Grams, "12,5");
  EXPECT_TRUE(a.writes.empty());  // the pounds keep their old value, marked out of date
  const Message comma{MessageId::DecimalComma, {Field::Grams, "'12,5'"s}};
  EXPECT_EQ(session.Failure(), comma);
  EXPECT_EQ(Marked(), std::vector<Field>{Field::Grams});
  EXPECT_EQ(StaleFields(), std::vector<Field>{Field::Pounds});
  // It counts as given, so Calculate stays on the pressure row, and then refuses it.
  EXPECT_EQ(session.CalculateAt(), Unknown::Pressure);
  a = session.CalculateClicked();
  EXPECT_FALSE(a.calculated);
  EXPECT_EQ(session.Text(Field::Psi), "0");
  EXPECT_EQ(session.Failure(), comma);
  Type(Field::Start, "32");
  session.StopChosen("192");
  session.RangeClicked();
  EXPECT_FALSE(session.Chart());
  EXPECT_EQ(session.Failure(), comma);
  // Written with a point it converts, and everything works again.
  Type(Field::Grams, "12.5");
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(StaleFields().empty());
  EXPECT_TRUE(session.CalculateClicked().calculated);
}

TEST_F(SessionEvents, DecimalCommaInTheMissingQuantityIsNotOverwritten) {
  WorkedExample();
  Type(Field::Psi, "100");
  Type(Field::Grams, "0,5");
  EXPECT_EQ(session.CalculateAt(), std::nullopt);  // all three given
}

// While a field holds a value that could not be converted, its twin is not used.
TEST_F(SessionEvents, FailedConversionLeavesItsTwinOutOfDateAndUnused) {
  WorkedExample();
  Type(Field::Celsius, "1e400");
  const Message tooLarge{MessageId::ConversionOutOfRange, {Field::Celsius, "'1e400'"s}};
  EXPECT_EQ(session.Failure(), tooLarge);
  EXPECT_EQ(session.Text(Field::Fahrenheit), "70");
  EXPECT_EQ(StaleFields(), std::vector<Field>{Field::Fahrenheit});
  ASSERT_EQ(session.CalculateAt(), Unknown::Pressure);
  session.CalculateClicked();
  EXPECT_EQ(session.Text(Field::Psi), "0");
  EXPECT_EQ(session.Failure(), tooLarge);
  Type(Field::Celsius, "20");
  EXPECT_EQ(session.Text(Field::Fahrenheit), "68");
  EXPECT_TRUE(session.CalculateClicked().calculated);
}

TEST_F(SessionEvents, OverflowingPascalsGiveNoVolumeAtAStalePsi) {
  Type(Field::Gas, "Nitrogen");
  Type(Field::Fahrenheit, "70");
  Type(Field::Grams, "100");
  Type(Field::Pascals, "1e400");
  ASSERT_EQ(session.CalculateAt(), Unknown::Volume);
  session.CalculateClicked();
  EXPECT_EQ(session.Text(Field::Litres), "0");
  EXPECT_EQ(session.Failure(),
            (Message{MessageId::ConversionOutOfRange, {Field::Pascals, "'1e400'"s}}));
}

// "1,000" psi is given though it cannot be read: Calculate offers the volume and then says why
// it cannot calculate it.
TEST_F(SessionEvents, DecimalCommaInATwinCountsAsGiven) {
  Type(Field::Gas, "Argon");
  Type(Field::Fahrenheit, "70");
  Type(Field::Psi, "1,000");
  Type(Field::Grams, "100");
  EXPECT_EQ(session.Text(Field::Pascals), "0");
  ASSERT_EQ(session.CalculateAt(), Unknown::Volume);
  EXPECT_FALSE(session.CalculateClicked().calculated);
  ASSERT_TRUE(session.Failure());
  EXPECT_EQ(session.Failure()->id, MessageId::DecimalComma);
  EXPECT_EQ(session.Text(Field::Litres), "0");
}

// A number other than 0 that a double holds only as 0 or a subnormal is out of range wherever it
// is read: never "must not be zero", never taken for the missing quantity.
TEST_F(SessionEvents, NumbersTooSmallToHoldAreOutOfRange) {
  const std::string manyZeros = "0." + std::string(400, '0') + "1";
  for (const std::string& tiny : {std::string("1e-400"), std::string("1e-320"), manyZeros}) {
    for (const auto& [field, twin] :
         {std::pair{Field::Grams, Field::Pounds}, std::pair{Field::Litres, Field::CubicInches}}) {
      Session fresh;
      session = fresh;
      Type(Field::Gas, "Nitrogen");
      Type(Field::Fahrenheit, "70");
      Type(Field::Psi, "100");
      Type(field, tiny);
      const std::string shown = tiny.substr(0, 10);
      ASSERT_TRUE(session.Failure()) << shown;
      EXPECT_EQ(session.Failure()->id, MessageId::ConversionOutOfRange) << shown;
      EXPECT_EQ(session.Text(twin), "0") << shown;
      // The other amount is missing, not this one.
      EXPECT_EQ(session.CalculateAt(), field == Field::Grams ? Unknown::Volume : Unknown::Mass);
      EXPECT_FALSE(session.CalculateClicked().calculated);
      EXPECT_EQ(session.Failure()->id, MessageId::ConversionOutOfRange) << shown;
      EXPECT_FALSE(session.RangeClicked().chartDrawn);
      EXPECT_EQ(session.Failure()->id, MessageId::ConversionOutOfRange) << shown;
    }
  }
}

// 2e-305 g of air at 1e15 Pa and 500 °F would fill 9e-311 L, a subnormal: no tank holds it.
TEST_F(SessionEvents, ResultTooSmallToHoldIsOutOfRangeAndWritesNothing) {
  Type(Field::Gas, "Air");
  Type(Field::Fahrenheit, "500");
  Type(Field::Pascals, "1e15");
  Type(Field::Grams, "2e-305");
  ASSERT_EQ(session.CalculateAt(), Unknown::Volume);
  EXPECT_FALSE(session.CalculateClicked().calculated);
  ASSERT_TRUE(session.Failure());
  EXPECT_EQ(session.Failure()->id, MessageId::OutOfRange);
  EXPECT_EQ(session.Text(Field::Litres), "0");
  EXPECT_FALSE(session.LastCalculation());
  EXPECT_EQ(Marked(), (std::vector<Field>{Field::Litres, Field::CubicInches}));
}

// Methane's vapour pressure at -150 °F is about 348 psi gauge: at 500 psi the equation finds no
// volume, and the status says so beside the note that names the liquid.
TEST_F(SessionEvents, FailedSolveStillNamesTheLiquid) {
  Type(Field::Gas, "Methane");
  Type(Field::Fahrenheit, "-150");
  Type(Field::Psi, "500");
  Type(Field::Grams, "100");
  ASSERT_EQ(session.CalculateAt(), Unknown::Volume);
  session.CalculateClicked();
  ASSERT_TRUE(session.Failure());
  EXPECT_EQ(session.Failure()->id, MessageId::NoVolume);
  ASSERT_EQ(session.Notes().size(), 2u);
  EXPECT_EQ(session.Notes()[0].note.id, MessageId::LiquidAbovePressure);
  EXPECT_EQ(session.Notes()[1].note.id, MessageId::ReferenceLiquid);
  EXPECT_FALSE(session.Notes()[0].stale);
  const std::string vapour = std::get<std::string>(session.Notes()[0].note.args[2]);
  EXPECT_NEAR(ValueOf(vapour), 348, 2);
  // Below the vapour pressure the gas solves, and the liquid's note went with the failure.
  Type(Field::Psi, "200");
  EXPECT_TRUE(session.CalculateClicked().calculated);
  for (const NoteLine& line : session.Notes()) {
    EXPECT_NE(line.note.id, MessageId::LiquidAbovePressure);
  }
}

// A pressure the equation gives as none, at a density between ammonia's vapour and liquid at
// 70 °F, is the two-phase tank's: its vapour pressure, 114.1 psi gauge (NIST: 0.8884 MPa).
TEST_F(SessionEvents, NoGasStateStillNamesTheVapourPressure) {
  Type(Field::Gas, "Ammonia");
  Type(Field::Fahrenheit, "70");
  Type(Field::Litres, "10");
  Type(Field::Grams, "1000");
  ASSERT_EQ(session.CalculateAt(), Unknown::Pressure);
  session.CalculateClicked();
  ASSERT_TRUE(session.Failure());
  EXPECT_EQ(session.Failure()->id, MessageId::NoGasState);
  ASSERT_EQ(session.Notes().size(), 2u);
  EXPECT_EQ(session.Notes()[0].note.id, MessageId::PartlyLiquid);
  EXPECT_EQ(session.Notes()[1].note.id, MessageId::ReferenceTwoPhase);
  const double psiPerMPa = 145.0377;
  const double vapour = 0.8884 * psiPerMPa - 14.6959;
  EXPECT_NEAR(ValueOf(std::get<std::string>(session.Notes()[0].note.args[4])), vapour, 0.3);
}

// Copy Results gives a pressure in the other unit as the window's linked field converts it,
// 3000 psi = 3000 / 0.000145038 Pa, and a solved one as the field it was written into.
TEST_F(SessionEvents, CopiedPressureAgreesWithThePascalsField) {
  const auto copied = [this](const char* unit) {
    for (const SummaryRow& row : SummarizeResult(*session.LastCalculation())) {
      if (row.unit == unit) return ValueOf(row.value);
    }
    return -1.0;
  };
  Type(Field::Gas, "Air");
  Type(Field::Fahrenheit, "70");
  Type(Field::Psi, "3000");
  Type(Field::Litres, "11.1");
  EXPECT_EQ(session.Text(Field::Pascals).substr(0, 12), "20684234.476");
  ASSERT_TRUE(session.CalculateClicked().calculated);
  EXPECT_NEAR(copied("Pa gauge"), 3000 / 0.000145038, 1e-6);
  Type(Field::Pascals, "20684271");
  EXPECT_NEAR(ValueOf(session.Text(Field::Psi)), 20684271 * 0.000145038, 1e-9);
  Type(Field::Grams, "0");
  ASSERT_TRUE(session.CalculateClicked().calculated);
  EXPECT_NEAR(copied("psi gauge"), 20684271 * 0.000145038, 1e-9);
  EXPECT_NEAR(copied("Pa gauge"), 20684271, 1e-6);
  // Solved, the pressure's pascals are the ones written beside it.
  Type(Field::Psi, "0");
  ASSERT_TRUE(session.CalculateClicked().calculated);
  EXPECT_NEAR(copied("Pa gauge"), ValueOf(session.Text(Field::Pascals)), 1e-6);
}

// The solvers' results as Compute checks them, for the window and the command line alike.
class Computed : public ::testing::Test {
 protected:
  void SetUp() override { FillGasModel(table, constants); }
  Outcome<CalculationRecord> Run(std::size_t gas, Unknown unknown, const CalcValues& in) {
    return Compute(constants, table, gas, unknown, in);
  }
  GasTable table;
  GasState constants;
};

TEST_F(Computed, AResultOfNothingOrBeyondTheDoubleRangeIsOutOfRange) {
  struct Case {
    const char* what;
    std::size_t gas;
    Unknown unknown;
    CalcValues in;
    Fault fault;
  };
  constexpr std::size_t Air = 6, Nitrogen = 4;
  const double tinyLb = 5e-324 * 453.592;  // 5e-324 lb, in grams: a subnormal
  const Case cases[] = {
      {"subnormal mass given", Air, Unknown::Volume, {500, 1.45e11, 0, tinyLb}, Fault::OutOfRange},
      {"volume underflows", Air, Unknown::Volume, {500, 1.45e11, 0, 1e-305}, Fault::OutOfRange},
      {"subnormal volume given", Nitrogen, Unknown::Mass, {70, 100, 1e-310, 0}, Fault::OutOfRange},
      {"mass overflows", Nitrogen, Unknown::Mass, {70, 100, 1e308, 0}, Fault::OutOfRange},
      {"zero mass given", Nitrogen, Unknown::Volume, {70, 100, 0, 0}, Fault::ZeroMass},
      {"zero volume given", Nitrogen, Unknown::Mass, {70, 100, 0, 0}, Fault::ZeroVolume},
  };
  for (const Case& c : cases) {
    const Outcome<CalculationRecord> r = Run(c.gas, c.unknown, c.in);
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(MessageOf(r.fault()).id, MessageOf(c.fault).id) << c.what;
  }
}

// 0 °F and a gauge pressure of 0 are ordinary states: 100 g of nitrogen then fills
// n R T / P = (100 / 28.013) * 0.08206 * 255.38 / 1 = 74.8 L, near the ideal gas.
TEST_F(Computed, ZeroFahrenheitAndZeroGaugeStayValid) {
  const Outcome<CalculationRecord> r = Run(4, Unknown::Volume, {0, 0, 0, 100});
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->state.VolumeL, 100 / 28.013 * 0.08206 * 255.382, 0.5);
  EXPECT_EQ(r->state.PsiGauge, 0);
}

// Notes are never stale, and Copy Results holds the calculation's own.
TEST_F(SessionEvents, NotesFollowTheirFieldsAndTheirResults) {
  Type(Field::Gas, "Nitrogen");
  Type(Field::Fahrenheit, "70");
  Type(Field::Grams, "100 g");
  Type(Field::Litres, "abc");
  const Message grams{MessageId::ReadInPart, {Field::Grams, "'100 g'"s, "100"s}};
  EXPECT_EQ(NoteMessages(), (std::vector<Message>{
                                {MessageId::ReadInPart, {Field::Litres, "'abc'"s, "0"s}}, grams}));
  Type(Field::Psi, "100");
  ASSERT_EQ(session.CalculateAt(), Unknown::Volume);
  session.CalculateClicked();
  // The volume written into the liters field ends its note.
  EXPECT_EQ(NoteMessages(), std::vector<Message>{grams});
  EXPECT_EQ(session.LastCalculation()->notes, std::vector<Message>{session.Notes()[0].note});
  // A chart's notes replace the line, not the calculation's record.
  Type(Field::Start, "600");  // no stop: the chart fails and nothing else changes
  EXPECT_EQ(session.LastCalculation()->notes.size(), 1u);
  const std::vector<SummaryRow> rows = SummarizeResult(*session.LastCalculation());
  EXPECT_EQ(rows.back().value, "grams: '100 g' is read as 100");
}

TEST_F(SessionEvents, ResultNotesGoOutOfDateWithTheirResults) {
  Type(Field::Gas, "Carbon Dioxide");
  Type(Field::Fahrenheit, "70");
  Type(Field::Psi, "900");
  Type(Field::Grams, "1000");
  session.CalculateClicked();
  ASSERT_EQ(session.Notes().size(), 2u);
  EXPECT_EQ(session.Notes()[0].note.id, MessageId::LiquidAbovePressure);
  EXPECT_EQ(session.Notes()[1].note.id, MessageId::ReferenceLiquid);
  EXPECT_FALSE(session.Notes()[0].stale);
  EXPECT_EQ(Marked(), (std::vector<Field>{Field::Litres, Field::CubicInches}));
  Type(Field::Fahrenheit, "100");
  EXPECT_TRUE(session.Notes()[0].stale);
  EXPECT_TRUE(session.Notes()[1].stale);
  EXPECT_EQ(StaleFields(), (std::vector<Field>{Field::Litres, Field::CubicInches, Field::Newton}));
  EXPECT_EQ(EnglishText(session.Stale()[0].why),
            "out of date: computed for Carbon Dioxide at 70 °F, 900 psi, 1000 grams");
}

TEST_F(SessionEvents, TypingIntoAResultMakesItCurrent) {
  WorkedExample();
  session.CalculateClicked();
  Type(Field::Grams, "200");
  EXPECT_EQ(StaleFields(), (std::vector<Field>{Field::Psi, Field::Pascals}));
  session.Entered(Field::Psi);
  session.Edited(Field::Psi, "5");
  EXPECT_EQ(StaleFields(), std::vector<Field>{Field::Pascals});
}

TEST_F(SessionEvents, GasNameInAnyCaseIsChosenAndSpelledAsListedOnLeaving) {
  session.Entered(Field::Gas);
  Answer a = session.Edited(Field::Gas, "carbon dioxide");
  ASSERT_TRUE(a.gasEntry);
  EXPECT_EQ(a.gasEntry->row, 7u);  // the list opens at the gas typed
  EXPECT_EQ(session.State().GasIndex, 7.0f);
  a = session.Left(Field::Gas);
  EXPECT_EQ(a.writes, (std::vector<FieldText>{{Field::Gas, "Carbon Dioxide"}}));
  Type(Field::Gas, "Xenon");
  EXPECT_EQ(NoteMessages(), (std::vector<Message>{{MessageId::NotAGas, {"'Xenon'"s}}}));
  EXPECT_EQ(Marked(), std::vector<Field>{Field::Gas});
  EXPECT_EQ(session.State().GasIndex, 7.0f);  // a text naming no gas keeps the last one
}

// The window hands the session the names its list shows in the user's language: those are
// the entries, a name typed in either language names its gas, leaving writes the list's name,
// and the results stay data in English.
TEST_F(SessionEvents, GasNamesOfTheListAreAcceptedBesideTheTablesAndWrittenBack) {
  std::vector<std::string> german{"Helium",     "Neon", "Argon",        "Wasserstoff", "Stickstoff",
                                  "Sauerstoff", "Luft", "Kohlendioxid", "Ammoniak",    "Methan"};
  session.SetGasNames(german);
  EXPECT_EQ(session.GasEntries(), german);
  EXPECT_EQ(session.GasChosen(4).gasEntry->row, 4u);
  EXPECT_EQ(session.Text(Field::Gas), "Stickstoff");
  for (const char* typed : {"STICKSTOFF", "nitrogen"}) {
    session.Entered(Field::Gas);
    EXPECT_EQ(session.Edited(Field::Gas, typed).gasEntry->row, 4u) << typed;
    EXPECT_EQ(session.Left(Field::Gas).writes,
              (std::vector<FieldText>{{Field::Gas, "Stickstoff"}}));
  }
  Type(Field::Gas, "Kohlendioxid");
  EXPECT_EQ(session.State().GasIndex, 7.0f);
  EXPECT_TRUE(session.Notes().empty());
  WorkedExample("Luft");
  EXPECT_EQ(session.CalculateAt(), Unknown::Pressure);
  session.CalculateClicked();
  EXPECT_EQ(SummarizeResult(*session.LastCalculation()).front().value, "Air");
  Type(Field::Gas, "Stikstof");
  EXPECT_EQ(NoteMessages(), (std::vector<Message>{{MessageId::NotAGas, {"'Stikstof'"s}}}));
}

// A language's other name of a gas names it as typed, and leaving writes the list's name.
TEST_F(SessionEvents, OtherGasNamesAreAcceptedAndWrittenAsListed) {
  std::vector<std::string> french{"Hélium",  "Néon", "Argon",          "Hydrogène", "Azote",
                                  "Oxygène", "Air",  "Gaz carbonique", "Ammoniac",  "Méthane"};
  std::vector<std::string> other = french;
  other[7] = "Dioxyde de carbone";
  session.SetGasNames(french, other);
  EXPECT_EQ(session.GasEntries(), french);
  session.Entered(Field::Gas);
  EXPECT_EQ(session.Edited(Field::Gas, "DIOXYDE de carbone").gasEntry->row, 7u);
  EXPECT_EQ(session.Left(Field::Gas).writes,
            (std::vector<FieldText>{{Field::Gas, "Gaz carbonique"}}));
  EXPECT_TRUE(session.Notes().empty());
}

TEST_F(SessionEvents, GasNamesOfAnotherLengthChangeNothing) {
  const std::vector<std::string> english = session.GasEntries();
  session.SetGasNames({"Stickstoff"});
  EXPECT_EQ(session.GasEntries(), english);
  session.SetGasNames(english, {"Kohlensäure"});
  Type(Field::Gas, "Kohlensäure");
  EXPECT_EQ(session.Notes().size(), 1u);
  Type(Field::Gas, "Stickstoff");
  EXPECT_EQ(session.Notes().size(), 1u);
}

class Chart : public SessionEvents {
 protected:
  void Range(std::string_view gas, std::string_view litres, std::string_view grams,
             std::string_view start, std::string_view stop) {
    Type(Field::Gas, gas);
    Type(Field::Litres, litres);
    Type(Field::Grams, grams);
    Type(Field::Start, start);
    session.StopChosen(stop);
  }
};

TEST_F(Chart, RefusesWhatCalculateRefuses) {
  for (const char* grams : {"0", "-5"}) {
    Range("Nitrogen", "10", grams, "32", "192");
    EXPECT_FALSE(session.RangeClicked().chartDrawn) << grams;
    EXPECT_EQ(session.Failure(), MessageOf(Fault::NoMassOrVolume));
  }
  Range("Nitrogen", "-5", "100", "32", "192");
  EXPECT_FALSE(session.RangeClicked().chartDrawn);
  // 1e12 g in 10 L has no gas state anywhere in the range.
  Range("Nitrogen", "10", "1e12", "32", "192");
  EXPECT_FALSE(session.RangeClicked().chartDrawn);
  EXPECT_EQ(Status(), Text(MessageOf(Fault::NoGasState)));
}

// The failure asked for a stop: choosing one answers it, and no other failure.
TEST_F(Chart, ChoosingAStopClearsOnlyTheFailureThatAskedForIt) {
  Range("Nitrogen", "10", "100", "32", "");
  session.RangeClicked();
  ASSERT_EQ(Status(), Text(MessageOf(Fault::NoStopChosen)));
  const Answer chosen = session.StopChosen("192");
  ASSERT_TRUE(chosen.status);
  EXPECT_FALSE(chosen.status->failure);
  Range("Nitrogen", "10", "0", "32", "192");
  session.RangeClicked();
  const std::string other = Status();
  ASSERT_FALSE(other.empty());
  EXPECT_FALSE(session.StopChosen("208").status);
  EXPECT_EQ(Status(), other);
}

TEST_F(Chart, GoesOutOfDateWithItsInputsAndTheReadoutSaysSo) {
  Range("Nitrogen", "10", "100", "32", "192");
  Answer a = session.RangeClicked();
  ASSERT_TRUE(a.chartDrawn);
  ASSERT_TRUE(a.readout);
  EXPECT_EQ(a.readout->temperature, "32");
  EXPECT_EQ(a.readout->pressure, "102.437");
  EXPECT_FALSE(a.readout->differsFromChart);
  session.Entered(Field::Grams);
  EXPECT_EQ(session.Edited(Field::Grams, "200").chartStale, true);
  session.Left(Field::Grams);
  a = session.SliderMoved(132);
  EXPECT_TRUE(a.readout->differsFromChart);
  // The readout reads the fields as they stand: 200 g at 32 °F, as a calculation gives it.
  Type(Field::Fahrenheit, "32");
  session.CalculateClicked();
  EXPECT_EQ(a.readout->pressure, TextOf(TruncDec(ValueOf(session.Text(Field::Psi)), 3)));
  Type(Field::Grams, "100");
  EXPECT_FALSE(session.ChartStale());
}

TEST_F(Chart, CarbonDioxideCylinderNamesWhereItHoldsLiquid) {
  Range("Carbon Dioxide", "2", "1000", "-60", "84");
  ASSERT_TRUE(session.RangeClicked().chartDrawn);
  const ChartPlan& plan = *session.Chart();
  // 500 kg/m3 lies between the saturated vapour and liquid at every temperature of the range,
  // so the tank holds liquid up to the critical point, 304.1282 K = 87.76 °F (Span & Wagner
  // 1996), where the vapour-pressure line ends.
  ASSERT_TRUE(plan.liquidBelowF);
  EXPECT_NEAR(*plan.liquidBelowF, 87.76, 0.05);
  for (double psi : plan.vapourPsiGauge) EXPECT_TRUE(std::isfinite(psi));
  ASSERT_FALSE(plan.notes.empty());
  EXPECT_EQ(plan.notes.back().id, MessageId::ChartLiquidBelow);
}

TEST_F(Chart, NamesWhereTheEquationGivesNoGasState) {
  // Ammonia, 1000 g in 10 L: no positive pressure at 70 °F, a gas state at 500 °F.
  Range("Ammonia", "10", "1000", "-60", "492");
  ASSERT_TRUE(session.RangeClicked().chartDrawn);
  const ChartPlan& plan = *session.Chart();
  ASSERT_TRUE(plan.noGasStateBelowF);
  EXPECT_GT(*plan.noGasStateBelowF, 70);
  EXPECT_LT(*plan.noGasStateBelowF, 492);
  // The readout below it fails, above it reads.
  session.SliderMoved(100 + 70);
  EXPECT_EQ(Status(), Text(MessageOf(Fault::NoGasState)));
  session.SliderMoved(100 + 492);
  EXPECT_EQ(Status(), "");
}

}  // namespace
