/*
 * Checks the rows SummarizeResult makes of a calculation, and the text JoinTabbed makes of those
 * rows, against figures worked out here from the gas equation and unit factors. The fixture fills
 * a gas table and a state, and its Solve runs Compute for one unknown and turns the record into
 * rows. A test stores those rows in the fixture first, because Value looks cells up there by
 * quantity and unit before parsing them strictly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "WorkedExample.h"
#include "logic/Calculation.h"
#include "logic/Panel.h"
#include "logic/ResultSummary.h"
#include "model/Solvers.h"

namespace {

// The same table row as the literal 4 given to Compute and EquationAtm; change them together.
constexpr float Nitrogen = 4;
constexpr double PsiPerAtm = 14.6959;
constexpr double R = 0.08206;

// A number as a spreadsheet reads it: the whole cell, '.' decimals, whatever the locale.
double Number(const std::string& cell) {
  // A cell that does not parse leaves x as NaN, so the caller's comparison fails as well. A
  // decimal comma stops the parse early, and the check on the end pointer catches it.
  double x = NAN;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), x);
  EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << '"' << cell << '"';
  return x;
}

const SummaryRow& RowOf(const std::vector<SummaryRow>& rows, const std::string& quantity,
                        const std::string& unit) {
  for (const SummaryRow& row : rows) {
    if (row.quantity == quantity && row.unit == unit) return row;
  }
  // Static because the function returns a reference. Its "NaN" parses as a number, so a missing
  // row is reported once here and not again as a malformed cell.
  static const SummaryRow none{"missing", "NaN", ""};
  ADD_FAILURE() << "no row " << quantity << " [" << unit << "]";
  return none;
}

// The Beattie-Bridgeman pressure in atm, written out here from the equation itself.
double EquationAtm(const GasTable& t, std::size_t k, double tempK, double v) {
  // With v in L/mol and tempK in kelvin the result is an absolute pressure; the tests subtract 1
  // atm to compare it with gauge values.
  const double A = t.A0[k] * (1 - t.a[k] / v);
  const double B = t.B0[k] * (1 - t.b[k] / v);
  const double eps = t.c[k] / (v * tempK * tempK * tempK);
  return R * tempK * (1 - eps) * (v + B) / (v * v) - A / (v * v);
}

class SummaryTest : public ::testing::Test {
 protected:
  // Under the German locale of the second CTest run the C library writes decimal commas.
  void SetUp() override {
    std::setlocale(LC_ALL, "");
    FillGasModel(table, state);
    state.GasIndex = Nitrogen;
  }
  // The locale belongs to the whole process and would otherwise carry over into later tests.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }

  // The window's path: the calculation's record, with the Newton box text it would show.
  std::vector<SummaryRow> Solve(Unknown unknown, const CalcValues& in,
                                std::vector<Message> notes = {}) {
    std::string newton;
    // Each reported step overwrites the text, so the last one remains; with no step reported it
    // stays empty.
    const StepReport box = [&newton](double step) { newton = *NewtonText(step); };
    Outcome<CalculationRecord> r = Compute(state, table, 4, unknown, in, box);
    EXPECT_TRUE(r.ok());
    // EXPECT_TRUE does not stop the function, and value() needs a result, so a failure returns no
    // rows.
    if (!r.ok()) return {};
    CalculationRecord record = std::move(r).value();
    record.notes = std::move(notes);
    newtonText = newton;
    return SummarizeResult(record);
  }

  double Value(const std::string& quantity, const std::string& unit) const {
    return Number(RowOf(rows, quantity, unit).value);
  }

  GasTable table;
  GasState state;
  std::vector<SummaryRow> rows;
  std::string newtonText;
};

TEST_F(SummaryTest, WorkedExampleAgreesWithTheEquationAndTheIdealGasLaw) {
  // The values are °F, psi gauge, liters and grams; the 0 stands in the place of the unknown.
  rows = Solve(Unknown::Pressure, {70, 0, 10, 100});
  const double tempK = (70.0 - 32) / 1.8 + 273.16;
  const double v = 10 / (100 / table.M[4]);
  const double p = EquationAtm(table, 4, tempK, v);
  // About 0.08206 * 294.27 / 2.80 = 8.62 atm, slightly above the real pressure, which puts Z just
  // below 1.
  const double ideal = R * tempK / v;

  EXPECT_EQ(RowOf(rows, "Gas", "").value, "Nitrogen");
  EXPECT_EQ(Value("Temperature", "°F"), 70);
  EXPECT_NEAR(Value("Temperature", "°C"), 21.1111111111111, 1e-12);
  EXPECT_NEAR(Value("Temperature", "K (0 °C = 273.16 K)"), tempK, 1e-10);
  EXPECT_NEAR(Value("Pressure", "psi gauge"), WorkedPsi, 1e-5);
  EXPECT_NEAR(Value("Pressure", "psi gauge"), (p - 1) * PsiPerAtm, 1e-9);
  EXPECT_NEAR(Value("Pressure", "psi absolute"), p * PsiPerAtm, 1e-9);
  EXPECT_NEAR(Value("Pressure", "Pa gauge"), (p - 1) * PsiPerAtm * 6894.757, 1e-5);
  EXPECT_EQ(Value("Volume", "L"), 10);
  EXPECT_NEAR(Value("Volume", "cu.in."), 610.237, 1e-9);
  EXPECT_EQ(Value("Mass", "g"), 100);
  EXPECT_NEAR(Value("Mass", "lb"), 100 * 0.035274 / 16, 1e-13);
  EXPECT_NEAR(Value("Molar volume", "L/mol"), v, 1e-12);
  EXPECT_NEAR(Value("Density", "kg/m³"), 10, 1e-12);
  const double z = Value("Compressibility factor Z = P·v/(R·T)", "");
  EXPECT_NEAR(z, p * v / (R * tempK), 1e-12);
  EXPECT_NEAR(z, p / ideal, 1e-12);
  EXPECT_GT(z, 0.98);  // nitrogen near room temperature at 8.6 atm is nearly ideal
  EXPECT_LT(z, 1);
  EXPECT_NEAR(Value("Ideal-gas pressure at the same T and v", "psi gauge"), (ideal - 1) * PsiPerAtm,
              1e-9);
  EXPECT_EQ(RowOf(rows, "Computed", "").value, "pressure");
  // Every unit of the pressure is flagged, but not the ideal-gas pressure, whose quantity has
  // another name.
  for (const SummaryRow& row : rows)
    EXPECT_EQ(row.solvedFor, row.quantity == "Pressure") << row.quantity;
  EXPECT_EQ(RowOf(rows, "Last Newton step", "").value, "none: the pressure is computed directly");
  EXPECT_EQ(RowOf(rows, "Notes", "").value, "none");
}

// Solved by Newton's method, the molar volume is a root of the equation and Z follows from it.
TEST_F(SummaryTest, SolvedVolumeAndMassAreRootsOfTheEquation) {
  struct Case {
    Unknown unknown;
    CalcValues in;
    const char* word;
    const char* solvedUnit;
    double solved;
  };
  const Case cases[] = {
      {Unknown::Volume, {70, WorkedPsi, 0, 100}, "volume", "L", 10},
      {Unknown::Mass, {70, WorkedPsi, 10, 0}, "mass", "g", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Each case starts from a freshly filled table and state, so neither depends on the other.
    FillGasModel(table, state);
    state.GasIndex = Nitrogen;
    rows = Solve(c.unknown, c.in);
    const double tempK = (70.0 - 32) / 1.8 + 273.16;
    const double p = (WorkedPsi + PsiPerAtm) / PsiPerAtm;
    const double v = Value("Molar volume", "L/mol");
    EXPECT_NEAR(EquationAtm(table, 4, tempK, v), p, 1e-6);
    EXPECT_NEAR(Value("Compressibility factor Z = P·v/(R·T)", ""), p * v / (R * tempK), 1e-12);
    // The tolerance is relative, 1e-4 L or 1e-3 g, since Newton's method only approaches the root.
    // Making one side a std::string compares the text rather than two pointers.
    EXPECT_NEAR(Value(c.solvedUnit == std::string("L") ? "Volume" : "Mass", c.solvedUnit), c.solved,
                1e-5 * c.solved);
    EXPECT_EQ(RowOf(rows, "Computed", "").value, c.word);
    const std::string quantity = c.solvedUnit == std::string("L") ? "Volume" : "Mass";
    for (const SummaryRow& row : rows)
      EXPECT_EQ(row.solvedFor, row.quantity == quantity) << row.quantity;
    ASSERT_FALSE(newtonText.empty());
    EXPECT_EQ(RowOf(rows, "Last Newton step", "L/mol").value, newtonText);
  }
}

TEST_F(SummaryTest, EveryLineHoldsThreeCellsEvenWithNotesThatBreakLines) {
  rows = Solve(Unknown::Pressure, {70, 0, 10, 100},
               {{MessageId::NotAGas, {"near\tthe\ntriple"}}, {MessageId::SeveralVolumes, {}}});
  // The notes on one line, one after another, the line breaks inside them made spaces.
  EXPECT_EQ(RowOf(rows, "Notes", "").value, EnglishText({MessageId::NotAGas, {"near the triple"}}) +
                                                "; " +
                                                EnglishText({MessageId::SeveralVolumes, {}}));
  const std::string text = JoinTabbed(rows);
  std::size_t lines = 0;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    // No decimal comma, whatever the locale; the reference's citation is prose.
    if (!line.starts_with("Reference equation\t")) {
      EXPECT_EQ(line.find(','), std::string::npos) << line;
    }
    ++lines;
  }
  // After the loop start is one past the last line feed, which equals the size only if nothing
  // follows it.
  EXPECT_EQ(start, text.size()) << "the text ends with a line feed";
  EXPECT_EQ(lines, rows.size());
  // Fourteen characters: 3 + tab + 8 + tab + line feed. The empty unit still gets its tab.
  EXPECT_EQ(text.substr(0, 14), "Gas\tNitrogen\t\n");
}

}  // namespace
