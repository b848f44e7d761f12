// The session's parts on their own: what an Answer reports of the views, when a calculation's
// results go out of date, and what the chart and its readout count as read. The session tests
// see these only through the views worked out afresh; here a wrong "nothing changed" shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "logic/CalculationFlow.h"
#include "logic/ChartFlow.h"
#include "logic/ShownViews.h"
#include "model/Solvers.h"

namespace {

using namespace std::string_literals;

constexpr std::size_t Nitrogen = 4;

// ------------------------------------------------------------------------------- shown views

struct ShownStep {
  const char* what;
  Views now;
  std::string_view parts;  // the parts the answer must carry
};

TEST(ShownViews, AnswerCarriesOnlyWhatDiffersFromWhatWasLastShown) {
  const std::vector<NoteLine> oneNote{{MessageOf(Fault::NoGasState), false}};
  const std::vector<NoteLine> staleNote{{MessageOf(Fault::NoGasState), true}};
  const std::vector<Mark> oneMark{{Field::Grams, {MessageOf(Fault::ZeroMass)}}};
  const std::vector<StaleField> oneStale{{Field::Pounds, MessageOf(Fault::OutOfRange)}};
  const ShownStep steps[] = {
      {"the window opens with nothing shown", {std::nullopt, false, {{}}, {{}}, {{}}}, ""},
      {"Calculate appears", {Unknown::Mass, false, {}, {}, {}}, "calculate"},
      {"a note, a mark and a stale field",
       {Unknown::Mass, true, oneNote, oneMark, oneStale},
       "chart notes marks stale"},
      {"views not worked out stand as shown", {Unknown::Mass, true, {}, {}, {}}, ""},
      {"worked out again, the same", {Unknown::Mass, true, oneNote, oneMark, oneStale}, ""},
      {"the note goes out of date", {Unknown::Mass, true, staleNote, oneMark, oneStale}, "notes"},
      {"everything cleared",
       {std::nullopt, false, {{}}, {{}}, {{}}},
       "calculate chart notes marks stale"},
  };
  ShownViews shown;
  for (const ShownStep& step : steps) {
    const auto carries = [&step](std::string_view part) {
      return step.parts.find(part) != std::string_view::npos;
    };
    const Views now = step.now;
    Answer a;
    shown.Report(step.now, a);
    ASSERT_EQ(a.calculate.has_value(), carries("calculate")) << step.what;
    if (a.calculate) {
      EXPECT_EQ(a.calculate->unknown, now.calculateAt) << step.what;
    }
    EXPECT_EQ(a.chartStale, carries("chart") ? std::optional(now.chartStale) : std::nullopt)
        << step.what;
    EXPECT_EQ(a.notes, carries("notes") ? now.notes : std::nullopt) << step.what;
    EXPECT_EQ(a.marks, carries("marks") ? now.marks : std::nullopt) << step.what;
    EXPECT_EQ(a.stale, carries("stale") ? now.stale : std::nullopt) << step.what;
  }
}

// --------------------------------------------------------------------------- the calculation

// A pressure solved for nitrogen from 70 °F, 10 L and 100 g, written into psi, pascals and the
// Newton box.
class Calculated : public ::testing::Test {
 protected:
  Calculated() {
    CalculationRecord record;
    record.state.GasIndex = Nitrogen;
    record.solved = Unknown::Pressure;
    record.resultNotes = {resultNote};
    PerField<std::string> inputs;
    inputs[Field::Fahrenheit] = " 70 ";
    inputs[Field::Litres] = "10";
    inputs[Field::Grams] = "100";
    PerField<std::optional<Message>> inputNotes;
    inputNotes[Field::Grams] = gramsNote;
    flow.Record(record, inputs, {Field::Psi, Field::Pascals, Field::Newton}, inputNotes);
  }

  std::vector<Field> StaleFields() const {
    std::vector<Field> fields;
    for (const StaleField& s : flow.StaleResults()) fields.push_back(s.field);
    return fields;
  }

  const Message resultNote{MessageId::ReferenceLiquid, {}};
  const Message gramsNote{MessageId::ReadInPart, {Field::Grams, "'100 g'"s, "100"s}};
  CalculationFlow flow;
};

TEST_F(Calculated, RecordHoldsTheInputNotesThenTheResultNotes) {
  EXPECT_EQ(flow.Last()->notes, (std::vector<Message>{gramsNote, resultNote}));
  EXPECT_EQ(flow.ResultNotes(), std::vector<Message>{resultNote});
  std::vector<Message> onPsi, onNewton, onGrams;
  flow.MarkResult(Field::Psi, onPsi);
  flow.MarkResult(Field::Newton, onNewton);
  flow.MarkResult(Field::Grams, onGrams);
  EXPECT_EQ(onPsi, std::vector<Message>{resultNote});
  EXPECT_TRUE(onNewton.empty());  // a step is no result the notes are about
  EXPECT_TRUE(onGrams.empty());
}

// Edited skips working out the views when TextChanged says nothing changed, so each "false"
// here is a keystroke whose marks and stale fields the window would not be told of.
TEST_F(Calculated, ResultsGoOutOfDateOnceAndLeaveFieldByField) {
  EXPECT_FALSE(flow.TextChanged(Field::Start));  // the chart's range is not read
  EXPECT_FALSE(flow.TextChanged(Field::Stop));
  EXPECT_TRUE(StaleFields().empty());
  EXPECT_FALSE(flow.NotesStale());

  EXPECT_TRUE(flow.TextChanged(Field::Litres));
  EXPECT_TRUE(flow.NotesStale());
  EXPECT_EQ(StaleFields(), (std::vector<Field>{Field::Psi, Field::Pascals, Field::Newton}));
  const Message why{MessageId::ComputedForPressure,
                    {GasArg{Nitrogen, false}, "70"s, "10"s, "100"s}};
  EXPECT_EQ(flow.StaleResults()[0].why, why);    // the texts it read, not those now
  EXPECT_FALSE(flow.TextChanged(Field::Grams));  // out of date already

  EXPECT_TRUE(flow.TextChanged(Field::Psi));  // typed over: no result any more
  EXPECT_EQ(StaleFields(), (std::vector<Field>{Field::Pascals, Field::Newton}));
  EXPECT_TRUE(flow.TextChanged(Field::Pascals));
  EXPECT_TRUE(flow.TextChanged(Field::Newton));
  EXPECT_TRUE(StaleFields().empty());
  EXPECT_FALSE(flow.TextChanged(Field::Fahrenheit));  // no result left to go out of date
}

TEST_F(Calculated, ANewRecordIsCurrent) {
  ASSERT_TRUE(flow.TextChanged(Field::Litres));
  flow.Record(*flow.Last(), {}, {Field::Psi, Field::Pascals}, {});
  EXPECT_FALSE(flow.NotesStale());
  EXPECT_TRUE(StaleFields().empty());
  EXPECT_TRUE(flow.TextChanged(Field::Grams));
}

// --------------------------------------------------------------------------------- the chart

class Charted : public ::testing::Test {
 protected:
  Charted() {
    FillGasModel(table, form.state);
    form.state.GasIndex = Nitrogen;  // as typing the gas's name selects it
    texts[Field::Gas] = "Nitrogen";
    texts[Field::Litres] = "10";
    texts[Field::Grams] = "100";
    texts[Field::Start] = "32";
    texts[Field::Stop] = "192";
  }

  ChartTexts In() const { return {texts, table, {}}; }

  GasTable table;
  FormVariables form;
  PerField<std::string> texts;
  ChartFlow flow;
};

TEST_F(Charted, DrawingKeepsTheSweepsWorkingValuesWithThePlan) {
  ASSERT_TRUE(flow.Draw(form, In()).ok());
  ASSERT_TRUE(flow.Chart());
  EXPECT_EQ(flow.Chart()->work.SegIndex, 67);              // one past the last dash
  EXPECT_EQ(flow.Chart()->work.DegPerTwip, 160.0 / 6000);  // 160 °F across the 6000-twip chart
}

// What each of them counts as read: the gas by the row it names, the mass and the volume; the
// range only for the chart.
struct ReadCase {
  const char* what;
  Field field;
  const char* text;
  bool chartStale, readoutStale;
};

TEST_F(Charted, GoOutOfDateWithWhatTheyRead) {
  const ReadCase cases[] = {
      {"the same gas spelled otherwise", Field::Gas, "NITROGEN", false, false},
      {"another gas", Field::Gas, "Argon", true, true},
      {"a gas text naming none", Field::Gas, "Nitro", true, true},
      {"the mass", Field::Grams, "200", true, true},
      {"the volume retyped alike", Field::Litres, "10.0", true, true},
      {"the start", Field::Start, "40", true, false},
      {"the stop", Field::Stop, "", true, false},
      {"the temperature", Field::Fahrenheit, "70", false, false},
      {"the pressure", Field::Psi, "900", false, false},
  };
  for (const ReadCase& c : cases) {
    ASSERT_TRUE(flow.Draw(form, In()).ok());
    flow.Refresh(In());
    ASSERT_FALSE(flow.Stale()) << c.what;
    const std::string before = texts[c.field];
    texts[c.field] = c.text;
    flow.Refresh(In());
    EXPECT_EQ(flow.Stale(), c.chartStale) << c.what;
    EXPECT_EQ(flow.ReadoutStale(In()), c.readoutStale) << c.what;
    EXPECT_EQ(flow.ReadOut(form, In(), 150, false).view.differsFromChart, c.readoutStale) << c.what;
    texts[c.field] = before;
  }
}

TEST_F(Charted, ReadoutNotesAreTheChartsThenTheStatesReadOff) {
  texts[Field::Gas] = "Carbon Dioxide";
  texts[Field::Litres] = "2";
  texts[Field::Grams] = "1000";
  texts[Field::Start] = "-60";
  texts[Field::Stop] = "84";
  ASSERT_TRUE(flow.Draw(form, In()).ok());
  const std::vector<Message> chartNotes = flow.Chart()->notes;
  ASSERT_FALSE(chartNotes.empty());
  EXPECT_EQ(flow.ReadoutNotes(), chartNotes);

  // Refused, or with no pressure to read, a readout keeps nothing of what it read.
  texts[Field::Grams] = "2000";
  const ReadoutAttempt refused = flow.ReadOut(form, In(), 100, true);
  EXPECT_EQ(refused.view.temperature, "0");
  EXPECT_EQ(refused.view.pressure, "");
  EXPECT_FALSE(refused.fault);
  EXPECT_TRUE(flow.ReadoutStale(In()));
  texts[Field::Grams] = "0";
  EXPECT_EQ(flow.ReadOut(form, In(), 100, false).fault, Fault::NoMassOrVolume);
  EXPECT_TRUE(flow.ReadoutStale(In()));
  EXPECT_EQ(flow.ReadoutNotes(), chartNotes);

  texts[Field::Grams] = "1000";
  const ReadoutAttempt read = flow.ReadOut(form, In(), 100, false);
  ASSERT_FALSE(read.fault);
  EXPECT_FALSE(read.view.pressure.empty());
  EXPECT_FALSE(flow.ReadoutStale(In()));
  ASSERT_GT(flow.ReadoutNotes().size(), chartNotes.size());  // 0 °F: liquid in the tank
  EXPECT_TRUE(std::equal(chartNotes.begin(), chartNotes.end(), flow.ReadoutNotes().begin()));
}

}  // namespace
