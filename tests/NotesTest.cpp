#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "logic/Notes.h"
#include "model/Solvers.h"

namespace {

struct ReadingCase {
  const char* text;
  std::optional<std::string> note;
};

TEST(ReadingNote, NamesTextThatIsReadOnlyInPart) {
  const ReadingCase cases[] = {
      {"12,5", "Gram: '12,5' is read as 12"},
      {"abc", "Gram: 'abc' is read as 0"},
      {"1 2", "Gram: '1 2' is read as 12"},
      {"100 g", "Gram: '100 g' is read as 100"},
      {"1e400", std::nullopt},  // one number, too large: the calculation says so
      {"100", std::nullopt},
      {" -2.5e3 ", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const ReadingCase& c : cases) EXPECT_EQ(ReadingNote("Gram", c.text), c.note) << c.text;
}

class ResultAndGasNotes : public ::testing::Test {
 protected:
  void SetUp() override { FillGasModel(table, state); }
  GasTable table;
  GasState state;
};

TEST_F(ResultAndGasNotes, GasTextThatNamesNoGas) {
  EXPECT_EQ(GasNote(table, "Xenon"), "'Xenon' is not one of the ten gases");
  EXPECT_EQ(GasNote(table, "Air "), "'Air ' is not one of the ten gases");
  EXPECT_EQ(GasNote(table, "carbon dioxide"), std::nullopt);
  EXPECT_EQ(GasNote(table, ""), std::nullopt);
}

TEST_F(ResultAndGasNotes, TemperatureOutsideTheEquationsRange) {
  for (double tempF : {-60.0, 70.0, 500.0}) {
    state.TempF = tempF;
    EXPECT_TRUE(ResultNotes(state, table, false).empty()) << tempF;
  }
  state.TempF = 500.5;
  ASSERT_EQ(ResultNotes(state, table, false).size(), 1u);
  EXPECT_NE(ResultNotes(state, table, false)[0].find("500.5 °F"), std::string::npos);
  state.TempF = -61;
  EXPECT_EQ(ResultNotes(state, table, false).size(), 1u);
}

TEST_F(ResultAndGasNotes, DensityBeyondTheEquationAndSeveralVolumes) {
  state.TempF = 70;
  state.GasIndex = 2;  // argon, critical molar volume 0.0749 L/mol
  for (auto [v, dense] : {std::pair{0.0749 / 0.8 * 1.01, false}, std::pair{0.0749, true}}) {
    state.MolarVol = v;
    const std::vector<std::string> notes = ResultNotes(state, table, true);
    EXPECT_EQ(notes.size(), dense ? 1u : 0u) << v;
    if (dense) {
      EXPECT_NE(notes[0].find("Argon's critical density"), std::string::npos);
    }
  }
  state.MolarVol = 1;
  state.StableRoots = 2;
  EXPECT_EQ(ResultNotes(state, table, true).size(), 1u);
  // A pressure computed from a given volume solved nothing: an older count says nothing.
  EXPECT_TRUE(ResultNotes(state, table, false).empty());
}

TEST(NoteBoardTest, EachInputKeepsOnlyItsLatestNoteAndResultsFollow) {
  NoteBoard board;
  board.SetResult({"result"});
  board.SetInput("Gram", "gram once");
  board.SetInput("Gram", "gram again");
  board.SetInput("Litre", "litre");
  EXPECT_EQ(board.All(), (std::vector<std::string>{"gram again", "litre", "result"}));
  board.SetInput("Gram", std::nullopt);
  board.SetResult({});
  EXPECT_EQ(board.All(), (std::vector<std::string>{"litre"}));
}

}  // namespace
