#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Where a number stands in its text, and enough about it to tell an overflow from an underflow
// when from_chars reports the value out of range without giving one.
struct NumberSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool hasDigits = false;
  bool gaps = false;     // blanks inside the span, to be squeezed out before converting
  bool nonZero = false;  // a digit other than 0 in the mantissa
  long order = 0;        // decimal order of magnitude of the leading significant digit
};

// Reads the longest prefix of the form [sign] digits [. digits] [e [sign] digits]; the lenient
// form steps over blanks anywhere.
class Scanner {
 public:
  Scanner(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

  NumberSpan Scan() {
    NumberSpan span;
    Peek();
    span.begin = at_.pos;
    at_.end = at_.pos;
    if (Peek() == '+' || Peek() == '-') Take();
    ScanMantissa(span);
    if (span.hasDigits) ScanExponent(span);
    span.end = at_.end;
    span.gaps = at_.taken != span.end - span.begin;
    return span;
  }

 private:
  // An exponent this large already puts any mantissa beyond the double range.
  static constexpr long kExponentCap = 1L << 24;

  struct Position {
    std::size_t pos = 0;
    std::size_t end = 0;    // one past the last character taken
    std::size_t taken = 0;  // characters taken, blanks not counted
  };

  char Peek() {
    while (skipBlanks_ && at_.pos < text_.size() && IsBlank(text_[at_.pos])) ++at_.pos;
    return at_.pos < text_.size() ? text_[at_.pos] : '\0';
  }

  void Take() {
    ++at_.pos;
    at_.end = at_.pos;
    ++at_.taken;
  }

  void ScanMantissa(NumberSpan& span) {
    bool point = false;
    bool significant = false;
    long integerDigits = 0;  // significant digits before the point
    long zerosAfterPoint = 0;
    for (char c = Peek(); IsDigit(c) || (c == '.' && !point); c = Peek()) {
      if (c == '.') {
        point = true;
      } else {
        span.hasDigits = true;
        significant = significant || c != '0';
        if (!point && significant) ++integerDigits;
        if (point && !significant) ++zerosAfterPoint;
      }
      Take();
    }
    span.order = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1);
    span.nonZero = significant;
  }

  void ScanExponent(NumberSpan& span) {
    const Position before = at_;
    if (Peek() != 'e' && Peek() != 'E') return;
    Take();
    const bool negative = Peek() == '-';
    if (Peek() == '+' || Peek() == '-') Take();
    if (!IsDigit(Peek())) {
      at_ = before;  // "1e" or "1e+" is the number 1 followed by text
      return;
    }
    long exponent = 0;
    for (char c = Peek(); IsDigit(c); c = Peek()) {
      exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
      Take();
    }
    span.order += negative ? -exponent : exponent;
  }

  std::string_view text_;
  bool skipBlanks_;
  Position at_;
};

struct Converted {
  double value = 0.0;
  bool overflow = false;
  bool underflow = false;  // a number other than 0 read as 0 or as a subnormal
};

Converted Flagged(Converted c, const NumberSpan& span) {
  c.underflow = span.nonZero && std::fabs(c.value) < std::numeric_limits<double>::min();
  return c;
}

Converted Convert(std::string_view text, const NumberSpan& span) {
  if (!span.hasDigits) return {};
  std::string_view number = text.substr(span.begin, span.end - span.begin);
  std::string squeezed;
  if (span.gaps) {
    std::copy_if(number.begin(), number.end(), std::back_inserter(squeezed),
                 [](char c) { return !IsBlank(c); });
    number = squeezed;
  }
  const bool negative = number.front() == '-';
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    const bool overflow = span.order >= 0;
    const double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    return Flagged({negative ? -magnitude : magnitude, overflow}, span);
  }
  assert(ec == std::errc() && ptr == number.data() + number.size());
  return Flagged({value, false}, span);
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Halves to even on the magnitude, where x - floor(x) is exact; no dependence on the rounding mode.
double RoundHalfEven(double x) {
  const double magnitude = std::fabs(x);
  const double down = std::floor(magnitude);
  const double rest = magnitude - down;
  const bool up = rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0);
  return std::copysign(up ? down + 1.0 : down, x);
}

template <typename Int>
Outcome<Int> RoundTo(double x) {
  if (!std::isfinite(x)) return Fault::IntegerRange;
  const double rounded = RoundHalfEven(x);
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return Fault::IntegerRange;
  }
  return static_cast<Int>(rounded);
}

double PowerOfTen(int n) {
  switch (n) {
    case 2:
      return 100.0;
    case 3:
      return 1000.0;
    case 6:
      return 1000000.0;
    case 9:
      return 1000000000.0;
    default:
      assert(!"TruncDec cuts to 2, 3, 6 or 9 decimals");
      return std::numeric_limits<double>::quiet_NaN();
  }
}

// The shortest decimal text that reads back as the value: its digits, no trailing zeros, and
// the decimal exponent of the first one.
struct Shortest {
  std::array<char, 17> digit{};
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

Shortest ShortestDigitsOf(double x) {
  std::array<char, 32> text{};
  const char* end =
      std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific).ptr;
  const char* at = text.data();
  Shortest d;
  d.negative = *at == '-';
  if (d.negative) ++at;
  for (; *at != 'e'; ++at) {
    if (*at != '.') d.digit[static_cast<std::size_t>(d.count++)] = *at;
  }
  ++at;  // 'e'
  if (*at == '+') ++at;
  std::from_chars(at, end, d.exponent);
  return d;
}

// The first `kept` digits as a whole number of 10^-n units, floored: a negative value whose
// cut dropped a digit (never a zero, the text being shortest) goes one unit further from zero.
double ReadCut(const Shortest& d, std::size_t kept, double scale) {
  std::uint64_t units = 0;
  for (std::size_t i = 0; i < kept; ++i) {
    units = units * 10 + static_cast<unsigned>(d.digit[i] - '0');
  }
  if (d.negative) ++units;
  if (units == 0) return 0.0;
  // A cut keeps at most 16 of the 17 digits, and a value that needs all 17 starts below
  // 9007199254740992 (2^53): units and 10^n are exact doubles, and one division rounds as
  // reading the decimal text would.
  const double magnitude = static_cast<double>(units) / scale;
  return d.negative ? -magnitude : magnitude;
}

}  // namespace

double ValueOf(std::string_view text) {
  const NumberSpan span = Scanner(text, true).Scan();
  return Convert(text, span).value;
}

namespace {

bool CommaAndDigitAt(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at >= text.size() || text[at] != ',') return false;
  ++at;
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at < text.size() && IsDigit(text[at]);
}

}  // namespace

bool HasDecimalComma(std::string_view text) {
  const NumberSpan span = Scanner(text, true).Scan();
  return span.hasDigits && CommaAndDigitAt(text, span.end);
}

LeadingNumber ReadLeadingNumber(std::string_view text) {
  const NumberSpan span = Scanner(text, true).Scan();
  if (!span.hasDigits) return {};
  const Converted converted = Convert(text, span);
  return {converted.value, CommaAndDigitAt(text, span.end), converted.underflow};
}

Outcome<double> StrictValue(std::string_view text) {
  const std::string_view number = TrimBlanks(text);
  const NumberSpan span = Scanner(number, false).Scan();
  if (!span.hasDigits || span.end != number.size()) return Fault::NotANumber;
  const Converted converted = Convert(number, span);
  if (converted.overflow || converted.underflow) return Fault::OutOfRange;
  return converted.value;
}

double FloorOf(double x) {
  return std::floor(x);
}

Outcome<std::int16_t> RoundToInt16(double x) {
  return RoundTo<std::int16_t>(x);
}
Outcome<std::int32_t> RoundToInt32(double x) {
  return RoundTo<std::int32_t>(x);
}

double TruncDec(double x, int n) {
  const double scale = PowerOfTen(n);
  if (std::isnan(scale)) return scale;
  if (!std::isfinite(x)) return x;
  if (x == 0.0) return 0.0;
  const Shortest d = ShortestDigitsOf(x);
  const int kept = d.exponent + n + 1;  // digits at or above the n-th decimal
  if (kept >= d.count) return x;        // the shortest text already ends there
  return ReadCut(d, static_cast<std::size_t>(std::max(kept, 0)), scale);
}

bool BlankText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}
