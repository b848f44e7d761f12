// What gaseos calc and gaseos chart read: quantities with their units, and CSV records.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/Csv.h"
#include "app/Units.h"

namespace {

// The window's factors and the definitions of the units, written out here.
constexpr double PsiPerPa = 0.000145038;
constexpr double PsiPerAtm = 14.6959;
constexpr double CuInPerLitre = 61.0237;
constexpr double GramsPerPound = 453.592;

struct Conversion {
  Quantity quantity;
  const char* text;
  double expected;  // °F, gauge psi, L, g, or °F of difference
};

TEST(Units, EveryUnitConvertsByItsFactor) {
  const std::vector<Conversion> cases{
      {Quantity::Temperature, "70F", 70},
      {Quantity::Temperature, "70 F", 70},
      {Quantity::Temperature, "21.5C", 21.5 * 1.8 + 32},
      {Quantity::Temperature, "-40C", -40},
      {Quantity::Temperature, "273.16K", 32},
      {Quantity::Temperature, "294.26K", (294.26 - 273.16) * 1.8 + 32},
      {Quantity::Pressure, "100psi", 100},
      {Quantity::Pressure, "100psig", 100},
      {Quantity::Pressure, "-5psi", -5},
      {Quantity::Pressure, "0psia", -PsiPerAtm},
      {Quantity::Pressure, "100000Pa", 100000 * PsiPerPa},
      {Quantity::Pressure, "100kPa", 14.5038},
      {Quantity::Pressure, "1.5MPa", 1.5e6 * PsiPerPa},
      {Quantity::Pressure, "1bar", 14.5038},
      {Quantity::Pressure, "1barg", 14.5038},
      {Quantity::Pressure, "114.6959psia", 100},
      {Quantity::Pressure, "2bara", 2 * 14.5038 - PsiPerAtm},
      {Quantity::Pressure, "1atm", 0},
      {Quantity::Pressure, "3atm", 2 * PsiPerAtm},
      {Quantity::Volume, "10L", 10},
      {Quantity::Volume, "0.01m3", 10},
      {Quantity::Volume, "610.237cuin", 10},
      {Quantity::Volume, "1ft3", 1728 / CuInPerLitre},
      {Quantity::Mass, "100g", 100},
      {Quantity::Mass, "0.1kg", 100},
      {Quantity::Mass, "2lb", 2 * GramsPerPound},
      {Quantity::TemperatureDifference, "2F", 2},
      {Quantity::TemperatureDifference, "1C", 1.8},
      {Quantity::TemperatureDifference, "1K", 1.8},
  };
  for (const Conversion& c : cases) {
    const Reading reading = ReadQuantity(c.quantity, c.text);
    EXPECT_EQ(reading.problem, "") << c.text;
    EXPECT_NEAR(reading.value, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.text;
  }
}

// A unit defined in decimal multiples reads as its decimal value, as "1.1bar" is 110000 Pa, not
// the 110000.00000000001 that 1.1 * 1e5 gives; a pressure so given keeps its pascals, and its psi
// are the window's pascals field's.
TEST(Units, DecimalMultiplesConvertExactlyAndPressuresKeepTheirPascals) {
  struct Exact {
    Quantity quantity;
    const char* text;
    double value;                   // in the working unit
    std::optional<double> pascals;  // gauge
  };
  const std::vector<Exact> cases{
      {Quantity::Pressure, "1.1bar", 110000 * PsiPerPa, 110000},
      {Quantity::Pressure, "8.2barg", 820000 * PsiPerPa, 820000},
      {Quantity::Pressure, "700bar", 7e7 * PsiPerPa, 7e7},
      {Quantity::Pressure, "1.15e-2MPa", 11500 * PsiPerPa, 11500},
      {Quantity::Pressure, "0.07kPa", 70 * PsiPerPa, 70},
      {Quantity::Pressure, "689475.7Pa", 689475.7 * PsiPerPa, 689475.7},
      {Quantity::Pressure, "1.1bara", 110000 * PsiPerPa - PsiPerAtm, std::nullopt},
      {Quantity::Pressure, "100psi", 100, std::nullopt},
      {Quantity::Mass, "1.005kg", 1005, std::nullopt},
      {Quantity::Volume, "1.1e+2m3", 110000, std::nullopt},
  };
  for (const Exact& c : cases) {
    const Reading reading = ReadQuantity(c.quantity, c.text);
    EXPECT_EQ(reading.problem, "") << c.text;
    EXPECT_EQ(reading.value, c.value) << c.text;
    EXPECT_EQ(reading.pascalsGauge, c.pascals) << c.text;
  }
}

TEST(Units, ATextThatIsNotOneNumberAndOneUnitIsRefusedAndSaysWhy) {
  struct Refusal {
    Quantity quantity;
    const char* text;
    const char* problem;
  };
  const std::vector<Refusal> cases{
      {Quantity::Mass, "12,5g",
       "'12,5g' is not a number with a unit (g, kg, lb); the decimal point is '.'"},
      {Quantity::Volume, "10", "'10' has no unit: give one of L, m3, cuin, ft3"},
      {Quantity::Volume, "10mL", "'10mL' is not a number with a unit (L, m3, cuin, ft3)"},
      {Quantity::Volume, "10l", "'10l' is not a number with a unit (L, m3, cuin, ft3)"},
      {Quantity::Pressure, "5mPa",
       "'5mPa' is not a number with a unit (psi, psig, Pa, kPa, MPa, bar, barg, psia, bara, "
       "atm)"},
      {Quantity::Temperature, "F", "'F' is not a number with a unit (F, C, K)"},
      {Quantity::Temperature, "", "'' is not a number with a unit (F, C, K)"},
      {Quantity::Temperature, "70F5", "'70F5' is not a number with a unit (F, C, K)"},
      {Quantity::Mass, "1e999g", "'1e999g' is out of range"},
      {Quantity::Pressure, "1e308MPa", "'1e308MPa' is out of range"},
      {Quantity::Volume, "-1L", "'-1L' is below zero"},
      {Quantity::Mass, "-0.5kg", "'-0.5kg' is below zero"},
  };
  for (const Refusal& c : cases) {
    EXPECT_EQ(ReadQuantity(c.quantity, c.text).problem, c.problem) << c.text;
  }
}

TEST(Units, AColumnsUnitTakesBareNumbersAndRefusesAnother) {
  EXPECT_DOUBLE_EQ(ReadQuantity(Quantity::Volume, "2", "m3").value, 2000);
  EXPECT_DOUBLE_EQ(ReadQuantity(Quantity::Volume, "2m3", "m3").value, 2000);
  EXPECT_EQ(ReadQuantity(Quantity::Volume, "2L", "m3").problem, "'2L' is in L, the column in m3");
  EXPECT_EQ(ReadQuantity(Quantity::Volume, "2,5", "m3").problem,
            "'2,5' is not a number with a unit (L, m3, cuin, ft3); the decimal point is '.'");
}

// A record kept past the next one: CsvText's views last only until then.
struct CsvRecord {
  std::vector<std::string> fields;
  std::string problem;
};

std::vector<CsvRecord> ReadAll(const std::string& text) {
  CsvText reader(text);
  std::vector<CsvRecord> records;
  for (CsvView r; reader.Next(r);) {
    records.push_back({{r.fields.begin(), r.fields.end()}, std::string(r.problem)});
  }
  return records;
}

using Fields = std::vector<std::string>;

TEST(Csv, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
  const std::vector<CsvRecord> records =
      ReadAll("gas,tank\r\n\"Carbon Dioxide\",\"A, \"\"3\"\"\"\n\"two\nlines\",\n\nx");
  ASSERT_EQ(records.size(), 5U);
  EXPECT_EQ(records[0].fields, (Fields{"gas", "tank"}));
  EXPECT_EQ(records[1].fields, (Fields{"Carbon Dioxide", "A, \"3\""}));
  EXPECT_EQ(records[2].fields, (Fields{"two\nlines", ""}));
  EXPECT_EQ(records[3].fields, (Fields{""}));
  EXPECT_EQ(records[4].fields, (Fields{"x"}));
  for (const CsvRecord& r : records) EXPECT_EQ(r.problem, "");
}

TEST(Csv, AMalformedRecordSaysWhyAndTheNextOneStillReads) {
  const std::vector<CsvRecord> records =
      ReadAll("a\"b,c\nnext,1\n\"ab\"c,d\nnext,2\n\"never closed,\n");
  ASSERT_EQ(records.size(), 5U);
  EXPECT_EQ(records[0].problem, "a quote inside a field that does not start with one");
  EXPECT_EQ(records[1].fields, (Fields{"next", "1"}));
  EXPECT_EQ(records[2].problem, "text after the closing quote of a field");
  EXPECT_EQ(records[3].fields, (Fields{"next", "2"}));
  EXPECT_EQ(records[4].problem, "a quoted field is not closed before the end of the input");
}

TEST(Csv, WrittenFieldsAreQuotedOnlyWhereNeededAndReadBackWhole) {
  const Fields fields{"plain", "a,b", "say \"hi\"", "two\nlines", "cr\rhere", "", "°F"};
  CsvLine line;
  for (const std::string& f : fields) line.Add(f);
  const std::string text = line.Close();
  EXPECT_EQ(text, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\rhere\",,°F\n");
  const std::vector<CsvRecord> back = ReadAll(text);
  ASSERT_EQ(back.size(), 1U);
  EXPECT_EQ(back[0].fields, fields);
}

}  // namespace
