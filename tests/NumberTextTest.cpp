/*
 * Checks the conversions between text and numbers: a lenient reading that takes the number a text
 * starts with, a strict one that wants the whole text to be one number, the writing of doubles in
 * fifteen digits, and the rounding and cutting of values. Most tests run a table of inputs with
 * exact expected results; a few sweep random values from fixed seeds and check properties instead,
 * such as a text reading back and being written the same again. The readers and writers are tested
 * against each other as well as alone. The process locale is set before the first test, so the
 * same expectations must hold where the C library uses a decimal comma.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"

namespace {

// The window's toolkit sets the C library's locale from the environment; so do the tests, which
// CTest also runs under a German locale, where the C library writes a decimal comma.
class ProcessLocale : public testing::Environment {
 public:
  // Runs once before the first test and is not undone, so the locale holds for the whole run.
  void SetUp() override { std::setlocale(LC_ALL, ""); }
};
// The initialiser registers the environment during static initialisation, before the tests start.
// GoogleTest takes ownership of the pointer, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const processLocale =
    testing::AddGlobalTestEnvironment(new ProcessLocale);

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// For a floating type min() is the smallest positive normal value, not the most negative one.
// Between it and zero lie the subnormals, which hold fewer significant bits.
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Repeat(char c, std::size_t count) {
  return std::string(count, c);
}

// Appended piece by piece: GCC 12 misreads a literal put before a string (-Wrestrict).
std::string Cat(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) text.append(part);
  return text;
}

TEST(ProcessLocale, GermanRunReallyHasADecimalComma) {
  const char* wanted = std::getenv("LC_ALL");
  // Five characters are compared, so a name with an encoding after it, such as de_DE.UTF-8, counts
  // as German too.
  if (wanted == nullptr || std::string_view(wanted).substr(0, 5) != "de_DE") {
    GTEST_SKIP() << "LC_ALL does not name a German locale";
  }
  // When setlocale fails it leaves the old locale in place, and the decimal point stays a full
  // stop. This check then fails, so a German run without that locale installed cannot pass
  // unnoticed.
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

struct ValueCase {
  std::string text;
  double value;
};

// Blanks are dropped inside a number too: "1 e 2" is read as 1e2, which is 100. An exponent
// without digits is left out, so "1e+" gives 1, and a second sign means there is no number, so
// "--5" gives 0. Reading stops at the first character that does not fit: "0x1A" gives the 0 before
// the x.
TEST(ValueOf, ReadsTheLeadingNumberAndStepsOverBlanks) {
  const std::vector<ValueCase> cases = {
      {"", 0},          {"12abc", 12},
      {"abc", 0},       {"  7", 7},
      {"1,5", 1},       {"2e3", 2000},
      {"1 2", 12},      {"\t-3.5\n", -3.5},
      {"1\t2\n3", 123}, {"+4", 4},
      {"- 4", -4},      {"1 e 2", 100},
      {"1E-2", 0.01},   {"2.5e+1", 25},
      {".5", 0.5},      {"5.", 5},
      {"-.25", -0.25},  {".", 0},
      {"-", 0},         {"+", 0},
      {"--5", 0},       {"+-5", 0},
      {"1e", 1},        {"1e+", 1},
      {"1e-x", 1},      {"e5", 0},
      {"1.2.3", 1.2},   {"0x1A", 0},
      {"&H10", 0},      {"1d3", 1},
      {"inf", 0},       {"nan", 0},
      {"-0", 0},        {"000123.4500", 123.45},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueOf(c.text), c.value) << '"' << c.text << '"';
}

// The range is judged on the whole number, not on its parts. The 1 after 500 zeros stands for
// 1e-501, and with e600 the result is 1e99, although both parts alone are out of range. An
// exponent of thirty nines fits no built-in integer type, yet it must still give infinity, or zero
// when it is negative or the digits are zero.
TEST(ValueOf, BeyondTheDoubleRangeGivesInfinityAndBelowItZero) {
  const std::vector<ValueCase> cases = {
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"-1e-400", 0},
      {"1.8e308", kInf},
      {Cat({"1", Repeat('0', 400)}), kInf},
      {Cat({"-", Repeat('9', 100000)}), -kInf},
      {Cat({"0.", Repeat('0', 400), "1"}), 0},
      {Cat({"1e", Repeat('9', 30)}), kInf},
      {Cat({"1e-", Repeat('9', 30)}), 0},
      {Cat({"0e", Repeat('9', 30)}), 0},
      {Cat({"0.", Repeat('0', 500), "1e600"}), 1e99},
      {"4.94065645841247e-324", kMinSubnormal},
      {"1 e 4 0 0", kInf},
  };
  for (const auto& c : cases) {
    // The message is cut to 40 characters because one of the texts is over 100000 long.
    EXPECT_EQ(ValueOf(c.text), c.value) << '"' << c.text.substr(0, 40) << '"';
  }
}

// What ValueOf would cut at a comma the user meant as a decimal point or a thousands separator.
TEST(HasDecimalComma, FindsANumberFollowedByACommaAndADigit) {
  for (const char* text : {"12,5", "1,000", "12,5g", "-0,5", " 1 , 5", ".5,1", "1e3,2"}) {
    EXPECT_TRUE(HasDecimalComma(text)) << text;
  }
  // A comma counts only with a number before it and a digit after it: ",5" lacks the first, "12,"
  // and "12, g" lack the second.
  for (const char* text : {"12.5", "12,", "12, g", ",5", "abc,5", "", "100 g", "1;5"}) {
    EXPECT_FALSE(HasDecimalComma(text)) << text;
  }
  // Both at once, as readiness reads a field on every keystroke.
  for (const char* text : {"12,5g", "100 g", "-0,5", "abc", "1e3,2"}) {
    // One call delivers the value and the comma flag together; both must agree with the separate
    // functions.
    const LeadingNumber read = ReadLeadingNumber(text);
    EXPECT_EQ(read.value, ValueOf(text)) << text;
    EXPECT_EQ(read.decimalComma, HasDecimalComma(text)) << text;
  }
}

// A number the user wrote as more than nothing that a double holds only as 0 or a subnormal.
TEST(ReadLeadingNumber, FlagsANumberOtherThanZeroTooSmallToHold) {
  for (const std::string& text : {std::string("1e-400 g"), std::string("-1e-320"),
                                  std::string("5e-324"), Cat({"0.", Repeat('0', 400), "1"})}) {
    EXPECT_TRUE(ReadLeadingNumber(text).underflow) << text.substr(0, 40);
  }
  // Zero is not an underflow however it is written, and neither is 1e400, which is too large.
  // 2.3e-308 lies just above the smallest normal value, about 2.225e-308, so it is still held in
  // full.
  for (const char* text : {"0", "0e-400", "-0.000", "2.3e-308", "1e-300", "", "abc", "1e400"}) {
    EXPECT_FALSE(ReadLeadingNumber(text).underflow) << text;
  }
}

// Digits count from the first one that is not zero, so 0.000123456 to two digits is 0.00012, while
// 1627.6 to four has no decimals left.
TEST(TextOfSignificant, RoundsToTheDigitsGiven) {
  EXPECT_EQ(TextOfSignificant(838.14279, 4), "838.1");
  EXPECT_EQ(TextOfSignificant(114.0966, 4), "114.1");
  EXPECT_EQ(TextOfSignificant(-12.87451, 4), "-12.87");
  EXPECT_EQ(TextOfSignificant(1627.6, 4), "1628");
  EXPECT_EQ(TextOfSignificant(0.000123456, 2), "0.00012");
  EXPECT_EQ(TextOfSignificant(0, 4), "0");
}

// The smallest normal value, 2.2250738585072014e-308, is still accepted. "0e-400" passes as well,
// because its value is exactly zero and nothing is lost.
TEST(StrictValue, AcceptsExactlyOneNumberWithBlanksAround) {
  const std::vector<ValueCase> cases = {
      {" 70 ", 70},
      {"\t70\n", 70},
      {"-1.5", -1.5},
      {"+2", 2},
      {".5", 0.5},
      {"5.", 5},
      {"2e3", 2000},
      {"1E-2", 0.01},
      {"-2.5e+1", -25},
      {"0", 0},
      {"0e-400", 0},
      {"-0.000", 0},
      {"2.2250738585072014e-308", 2.2250738585072014e-308},
      {"007", 7},
      {"1.79769313486231e308", 1.79769313486231e308},
  };
  for (const auto& c : cases) {
    const Outcome<double> read = StrictValue(c.text);
    // The assertion must come before the dereference: it leaves the test when there is no value to
    // read.
    ASSERT_TRUE(read.ok()) << '"' << c.text << '"';
    EXPECT_EQ(*read, c.value) << '"' << c.text << '"';
  }
}

// Two faults are kept apart: NotANumber for a text of the wrong form, OutOfRange for a well-formed
// number that a double cannot hold in full. Inner blanks are of the wrong form here, so "1 2" is
// refused where ValueOf reads 12.
TEST(StrictValue, RejectsEverythingElse) {
  const std::vector<std::string> notNumbers = {
      "",   "   ", "12abc", "1 2",  "1,5", "abc", ".",     "-",   "+",   "- 1", "1e",    "1e+",
      "e5", ".e1", "0x10",  "&H10", "inf", "nan", "1.2.3", "--1", "+-1", "1d3", "1e5.5", "1e 5",
  };
  for (const auto& text : notNumbers) {
    const Outcome<double> read = StrictValue(text);
    ASSERT_FALSE(read.ok()) << '"' << text << '"';
    EXPECT_EQ(read.fault(), Fault::NotANumber) << '"' << text << '"';
  }
  // Too large, or too small to be held in full: a subnormal or nothing at all.
  const std::vector<std::string> outOfRange = {"1e400",
                                               "-1e400",
                                               "1.8e308",
                                               Cat({"1", Repeat('0', 400)}),
                                               Cat({"1e", Repeat('9', 30)}),
                                               "1e-400",
                                               "-1e-320",
                                               "4.9e-324",
                                               Cat({"0.", Repeat('0', 400), "1"})};
  for (const auto& text : outOfRange) {
    const Outcome<double> read = StrictValue(text);
    ASSERT_FALSE(read.ok()) << '"' << text.substr(0, 40) << '"';
    EXPECT_EQ(read.fault(), Fault::OutOfRange) << '"' << text.substr(0, 40) << '"';
  }
}

struct TextCase {
  double value;
  std::string text;
};

// Plain digits are used from 1e-5 up to just below 1e15, and the form is chosen after rounding:
// 999999999999999.9 rounds up to 1e+15 and is written that way. kMax is a special case: its
// nearest fifteen-digit text ends in 232 and would read back as infinity, so 1.79769313486231e+308
// is expected.
TEST(TextOf, WritesFifteenSignificantDigitsPlainOrWithExponent) {
  const std::vector<TextCase> cases = {
      {600, "600"},
      {0.5, "0.5"},
      {1.8, "1.8"},
      {0.1 + 0.2, "0.3"},
      {0.0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {-60, "-60"},
      {1234567.5, "1234567.5"},
      {-123456.789, "-123456.789"},
      {1.0 / 3.0, "0.333333333333333"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {1e14, "100000000000000"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1e+15"},
      {1e15, "1e+15"},
      {2e15, "2e+15"},
      {-2.5e20, "-2.5e+20"},
      {123456789012345678.0, "1.23456789012346e+17"},
      {1e100, "1e+100"},
      {1e-5, "0.00001"},
      {-1.25e-5, "-0.0000125"},
      {9.99999e-6, "9.99999e-6"},
      {9.9999999999999995e-6, "0.00001"},
      {1.5e-7, "1.5e-7"},
      {-1.5e-7, "-1.5e-7"},
      {1e-100, "1e-100"},
      {kMax, "1.79769313486231e+308"},
      {-kMax, "-1.79769313486231e+308"},
      {kMinNormal, "2.2250738585072e-308"},
      {kMinSubnormal, "4.94065645841247e-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(c.value), c.text) << c.text;
}

TEST(TextOf, WritesSixteenBitIntegersAsPlainDigits) {
  EXPECT_EQ(TextOf(std::int16_t{-60}), "-60");
  EXPECT_EQ(TextOf(std::int16_t{0}), "0");
  EXPECT_EQ(TextOf(std::int16_t{32767}), "32767");
  // The magnitude 32768 has no int16_t of its own, so the sign cannot be split off within sixteen
  // bits.
  EXPECT_EQ(TextOf(std::numeric_limits<std::int16_t>::min()), "-32768");
}

// What TextOf writes reads back as nearly the same value, and writing that again gives the same
// text, so a field keeps its text through any number of read-write cycles.
// Below the normal range the strict reading refuses the text as too small to hold in full, and
// the lenient one still reads it back.
void ExpectRoundTrip(double x) {
  const std::string text = TextOf(x);
  // The branch depends on the value read back, not on x. kMinNormal itself is written as
  // 2.2250738585072e-308, slightly less than it is, so a normal x can end up here.
  if (std::fabs(ValueOf(text)) < kMinNormal) {
    EXPECT_EQ(StrictValue(text).fault(), Fault::OutOfRange) << text;
    // Fifteen digits are off by at most about 5e-15 of the value, which 1e-14 covers. The extra
    // kMinSubnormal allows for the fixed spacing of subnormals, which is coarse beside values this
    // small.
    EXPECT_LE(std::fabs(ValueOf(text) - x), 1e-14 * std::fabs(x) + kMinSubnormal) << text;
    EXPECT_EQ(TextOf(ValueOf(text)), text) << text;
    return;
  }
  const Outcome<double> read = StrictValue(text);
  // A failed assertion leaves only this function; the caller's loop goes on with its next value.
  ASSERT_TRUE(read.ok()) << text;
  EXPECT_LE(std::fabs(*read - x), 1e-14 * std::fabs(x)) << text;
  EXPECT_EQ(ValueOf(text), *read) << text;
  EXPECT_EQ(TextOf(*read), text) << text;
}

TEST(TextOf, RoundTripsAtTheEdgesOfTheFormats) {
  // These values sit where the output changes form or rounding could leave the range. The double
  // just below 1e15, for instance, already rounds to the text 1e+15.
  for (const double x : {kMax, std::nextafter(kMax, 0.0), 1.797693134862315e308, kMinNormal,
                         kMinSubnormal, 3 * kMinSubnormal, 1e-310, 1e15, std::nextafter(1e15, 0.0),
                         1e-5, std::nextafter(1e-5, 0.0), 0.1 + 0.2}) {
    ExpectRoundTrip(x);
    ExpectRoundTrip(-x);
  }
}

TEST(TextOf, RoundTripsOverRandomValues) {
  std::mt19937_64 random(20240611);
  int tested = 0;
  while (tested < 200000) {
    // Random bits spread the exponents evenly, so tiny and huge values come up as often as
    // moderate ones. Infinities and NaNs are drawn again and not counted.
    const double x = std::bit_cast<double>(random());
    if (!std::isfinite(x)) continue;
    ExpectRoundTrip(x);
    ++tested;
  }
  // Random bit patterns seldom land where fields live, so sweep those magnitudes too.
  std::uniform_real_distribution<double> decade(-7.0, 17.0);
  // The exponents from -7 to 17 reach past both switches between plain and exponent form, at 1e-5
  // and 1e15.
  for (int i = 0; i < 100000; ++i) {
    const double x = std::pow(10.0, decade(random));
    ExpectRoundTrip(i % 2 == 0 ? x : -x);
  }
}

// The fifteen digits are those the standard library rounds to, over random values and where
// rounding is closest to a tie: exact doubles with a 5 in the sixteenth digit (halves to even),
// their neighbours, and runs of nines that carry.
TEST(TextOf, RoundsToTheFifteenDigitsTheLibraryGives) {
  // Scientific form with 14 decimals has one digit before the point, hence fifteen in all.
  // std::to_chars ignores the locale.
  const auto fifteen = [](double x) {
    std::array<char, 40> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific, 14)
            .ptr;
    return std::string(text.data(), end);
  };
  std::vector<double> values{1000000000000005.0,     1000000000000015.0, 999999999999999.5,
                             9999999999999995.0,     0.1 + 0.2,          2.0 / 3,
                             99.99999999999999,      1.0000000000000049, 5e-324,
                             1.79769313486231e308,   100000000000000.5,  100000000000001.5,
                             10000000000000.25,      10000000000000.75,  999999999999999.5,
                             0.000099999999999999995};
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    // The sum is a fifteen-digit integer plus one half, which a double holds exactly, so it is a
    // true tie: 100000000000000.5 goes down to the even 0 and 100000000000001.5 up to the even 2.
    const double tie = static_cast<double>(100000000000000 + random() % 900000000000000) + 0.5;
    for (double x : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)}) {
      values.push_back(x);
      // Scaling by a power of two is exact and moves the value to between about 90 and 910, so the
      // same bits are tried with different decimal digits.
      values.push_back(std::ldexp(x, -40));
    }
  }
  std::uniform_real_distribution<double> decade(-6.0, 16.0);
  for (int i = 0; i < 200000; ++i) values.push_back(std::pow(10.0, decade(random)));
  for (int i = 0; i < 100000; ++i) {
    const double x = std::bit_cast<double>(random());
    // Larger values are left out because near kMax the library rounds up to 1.79769313486232e+308,
    // which TextOf avoids.
    if (std::isfinite(x) && std::fabs(x) <= 1.79769313486231e308) values.push_back(std::fabs(x));
  }
  for (const double x : values) {
    const std::string text = TextOf(x);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // TextOf may write plain digits or an exponent, so the texts are not compared directly. Its
    // text is read back and both values are put in the same form.
    ASSERT_EQ(fifteen(back), fifteen(x)) << text;
  }
}

TEST(FloorOf, RoundsTowardsMinusInfinity) {
  const std::vector<std::pair<double, double>> cases = {
      {2.5, 2}, {-2.5, -3}, {3, 3}, {-3, -3}, {0.999999999999, 0}, {-1e-300, -1}, {1e300, 1e300},
  };
  for (const auto& [x, floor] : cases) EXPECT_EQ(FloorOf(x), floor) << x;
}

struct RoundCase {
  double value;
  std::int32_t rounded;
};

// The values fit sixteen bits after rounding, so one table serves both widths. 0.49999999999999994
// catches rounding by adding one half, since that sum comes out as 1 in a double.
const std::vector<RoundCase> kRoundCases = {
    {2.5, 2},
    {3.5, 4},
    {-0.5, 0},
    {-2.5, -2},
    {0.5, 0},
    {1.5, 2},
    {-1.5, -2},
    {2.6, 3},
    {-2.6, -3},
    {2.4, 2},
    {-2.4, -2},
    {0.49999999999999994, 0},
    {-0.49999999999999994, 0},
    {2.5000000000000004, 3},
    {32767.4, 32767},
    {-32768.5, -32768},
    {-0.0, 0},
};

TEST(RoundToInt, RoundsHalvesToEven) {
  for (const auto& c : kRoundCases) {
    const Outcome<std::int16_t> small = RoundToInt16(c.value);
    ASSERT_TRUE(small.ok()) << c.value;
    EXPECT_EQ(*small, c.rounded) << c.value;
    const Outcome<std::int32_t> large = RoundToInt32(c.value);
    ASSERT_TRUE(large.ok()) << c.value;
    EXPECT_EQ(*large, c.rounded) << c.value;
  }
}

class UnderRoundingMode : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_EQ(std::fesetround(GetParam()), 0); }
  // The rounding mode belongs to the thread, not to the test, so it has to be put back for the
  // tests that follow.
  void TearDown() override { std::fesetround(FE_TONEAREST); }
};

// Functions such as std::nearbyint follow the current mode and would turn 2.4 into 3 under
// FE_UPWARD; the result here must stay 2.
TEST_P(UnderRoundingMode, RoundToIntIgnoresTheMode) {
  for (const auto& c : kRoundCases) {
    const Outcome<std::int32_t> rounded = RoundToInt32(c.value);
    ASSERT_TRUE(rounded.ok()) << c.value;
    EXPECT_EQ(*rounded, c.rounded) << c.value;
  }
}

INSTANTIATE_TEST_SUITE_P(AllModes, UnderRoundingMode,
                         testing::Values(FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO));

TEST(RoundToInt, FailsOutsideTheTargetRange) {
  // The range applies to the rounded value. 32767.5 goes to the even 32768 and fails, while
  // -32768.5 would go to -32768 and fit, so the negative case needs -32768.6.
  for (const double x : {32767.5, 32768.0, -32768.6, -40000.0, kNaN, kInf, -kInf, 1e300}) {
    const Outcome<std::int16_t> rounded = RoundToInt16(x);
    ASSERT_FALSE(rounded.ok()) << x;
    EXPECT_EQ(rounded.fault(), Fault::IntegerRange) << x;
  }
  for (const double x : {2147483647.5, 2147483648.0, -2147483648.6, kNaN, kInf, -kInf, -1e300}) {
    const Outcome<std::int32_t> rounded = RoundToInt32(x);
    ASSERT_FALSE(rounded.ok()) << x;
    EXPECT_EQ(rounded.fault(), Fault::IntegerRange) << x;
  }
  EXPECT_EQ(*RoundToInt32(2147483647.4), 2147483647);
  // The lowest value is written as a difference because 2147483648 does not fit an int.
  EXPECT_EQ(*RoundToInt32(-2147483648.5), -2147483647 - 1);
}

struct CutCase {
  double value;
  int decimals;
  double cut;
};

// The cut goes towards minus infinity, so -0.125 becomes -0.13 and -9.999 becomes -10. (98.6 - 32)
// / 1.8 comes out a little under 37 and is therefore cut to 36.99. Huge values come back
// unchanged, even where scaling by a power of ten would overflow, as with -kMax.
TEST(TruncDec, FloorsTheShortestDecimalText) {
  // 71.6 and 0.29 are stored a hair below their decimal value: a cut of the binary product
  // would lose a hundredth. The conversions are those of the temperature fields.
  const std::vector<CutCase> cases = {
      {0.125, 2, 0.12},
      {-0.125, 2, -0.13},
      {71.6, 2, 71.6},
      {-71.6, 2, -71.6},
      {0.29, 2, 0.29},
      {-0.57, 2, -0.57},
      {0.1 + 0.2, 2, 0.3},
      {0.129999999999, 2, 0.12},
      {-1e-20, 2, -0.01},
      {-0.999, 2, -1},
      {-9.999, 2, -10},
      {1.23456789, 3, 1.234},
      {-1.23456789, 3, -1.235},
      {111.7145936, 6, 111.714593},
      {0.0000000015, 9, 0.000000001},
      {0.0000000005, 9, 0},
      {1e-7, 6, 0},
      {-1e-7, 6, -0.000001},
      {1.5e20, 2, 1.5e20},
      {1e307, 2, 1e307},
      {-kMax, 9, -kMax},
      {-kMinSubnormal, 9, -0.000000001},
      {123456789012345.67, 2, 123456789012345.67},
      {1234567890.1234567, 6, 1234567890.123456},
      {-1234567890.1234567, 6, -1234567890.123457},
      {37 * 1.8 + 32, 2, 98.6},
      {(98.6 - 32) / 1.8, 2, 36.99},
      {100 * 1.8 + 32, 2, 212},
      {(212.0 - 32) / 1.8, 2, 100},
      {-40 * 1.8 + 32, 2, -40},
      {(-40.0 - 32) / 1.8, 2, -40},
      {(0.0 - 32) / 1.8, 2, -17.78},
      {(32.017 - 32) / 1.8, 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TruncDec(c.value, c.decimals), c.cut) << c.value << " to " << c.decimals;
  }
}

TEST(TruncDec, NeverGivesMinusZeroAndPassesNonFiniteValues) {
  for (const double x : {-0.0, 0.0, 0.001, 1e-300}) {
    // The sign bit is checked because -0.0 == 0.0 holds, so EXPECT_EQ could not tell them apart.
    EXPECT_FALSE(std::signbit(TruncDec(x, 2))) << x;
  }
  EXPECT_EQ(TruncDec(kInf, 9), kInf);
  EXPECT_EQ(TruncDec(-kInf, 9), -kInf);
  EXPECT_TRUE(std::isnan(TruncDec(kNaN, 2)));
}

// The cut lies at most one unit of the last decimal below the value, and is its own cut.
TEST(TruncDec, StaysWithinOneUnitBelowOverRandomValues) {
  std::mt19937_64 random(20240612);
  std::uniform_real_distribution<double> decade(-12.0, 6.0);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::pow(10.0, decade(random)) * (i % 2 == 0 ? 1 : -1);
    const int n = std::array{2, 3, 6, 9}[static_cast<std::size_t>(i % 4)];
    const double unit = std::pow(10.0, -n);
    const double cut = TruncDec(x, n);
    ASSERT_LE(cut, x) << x << " to " << n;
    // The factor leaves room for rounding errors in the unit and in the subtraction.
    ASSERT_LT(x - cut, unit * (1 + 1e-9)) << x << " to " << n;
    ASSERT_EQ(TruncDec(cut, n), cut) << x << " to " << n;
  }
}

TEST(TruncDec, OtherDecimalCountsAreAProgrammingError) {
#ifdef NDEBUG
  // With NDEBUG an unsupported count gives NaN; otherwise the call must end the process with a
  // message containing TruncDec. EXPECT_DEATH makes that call in a child process, so the test run
  // itself goes on.
  EXPECT_TRUE(std::isnan(TruncDec(1.5, 4)));
#else
  EXPECT_DEATH(TruncDec(1.5, 4), "TruncDec");
#endif
}

}  // namespace
