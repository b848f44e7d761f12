// Numbers written as text: fifteen significant digits, correctly rounded.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/NumberText.h"

namespace {

// The 15 significant digits of a positive finite value, trailing zeros dropped, with the decimal
// exponent of the first one.
struct Digits {
  std::array<char, 15> digit{};
  int count = 0;
  int exponent = 0;
};

Digits RoundedDigitsOf(double magnitude) {
  // "d.dddddddddddddde+ddd": scientific to_chars rounds correctly to the 15 digits shown.
  std::array<char, 32> scientific{};
  const char* end = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                  magnitude, std::chars_format::scientific, 14)
                        .ptr;
  Digits d;
  d.digit[0] = scientific[0];
  std::copy_n(scientific.data() + 2, 14, d.digit.data() + 1);
  d.count = 15;
  while (d.count > 1 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  const char* exponent = scientific.data() + 17;  // after "d.dddddddddddddde"
  const bool negative = *exponent == '-';
  std::from_chars(exponent + 1, end, d.exponent);
  if (negative) d.exponent = -d.exponent;
  return d;
}

// The shortest digits that read back as the magnitude are quicker to find than the
// correctly rounded fifteen, and give them: fifteen-digit decimals lie more than four units in
// the last place apart, so the one within half a unit is the nearest. Longer, they round to the
// same fifteen as the magnitude does, for no sixteen-digit midpoint lies between the two (it
// would be a shorter text that reads back), unless they are that midpoint. Subnormal doubles
// carry fewer digits, so for them the argument fails.
Digits DigitsOf(double magnitude) {
  if (magnitude < std::numeric_limits<double>::min()) return RoundedDigitsOf(magnitude);
  std::array<char, 32> shortest{};
  const char* end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), magnitude,
                                  std::chars_format::scientific)
                        .ptr;
  const char* e = std::find(static_cast<const char*>(shortest.data()), end, 'e');
  Digits d;
  d.digit[0] = shortest[0];
  const int fraction = e > shortest.data() + 1 ? static_cast<int>(e - shortest.data()) - 2 : 0;
  const int count = fraction + 1;
  if (count == 16 && e[-1] == '5') return RoundedDigitsOf(magnitude);
  std::copy_n(shortest.data() + 2, std::min(fraction, 14), d.digit.data() + 1);
  d.count = std::min(count, 15);
  const bool negative = e[1] == '-';
  std::from_chars(e + 2, end, d.exponent);
  if (negative) d.exponent = -d.exponent;
  if (count > 15 && shortest[16] >= '5') {
    int i = 14;
    while (i >= 0 && d.digit[static_cast<std::size_t>(i)] == '9')
      d.digit[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digit[static_cast<std::size_t>(i)];
    } else {
      d.digit[0] = '1';
      ++d.exponent;
    }
  }
  while (d.count > 1 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  return d;
}

char* WritePlain(char* out, const Digits& d) {
  const char* digit = d.digit.data();
  if (d.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -d.exponent - 1, '0');
    return std::copy_n(digit, d.count, out);
  }
  const int whole = d.exponent + 1;
  out = std::copy_n(digit, std::min(whole, d.count), out);
  if (d.count <= whole) return std::fill_n(out, whole - d.count, '0');
  *out++ = '.';
  return std::copy(digit + whole, digit + d.count, out);
}

char* WriteScientific(char* out, const Digits& d) {
  *out++ = d.digit[0];
  if (d.count > 1) {
    *out++ = '.';
    out = std::copy_n(d.digit.data() + 1, d.count - 1, out);
  }
  *out++ = 'e';
  *out++ = d.exponent < 0 ? '-' : '+';
  return std::to_chars(out, out + 4, std::abs(d.exponent)).ptr;
}

// Below 1e15 the fifteen digits are worked out exactly in integers, far quicker than from a
// decimal text: x = m * 2^q, so x * 10^k = m * 5^k * 2^(q + k), and m * 5^k fits 128 bits
// while k is at most 22. The shift right by -(q + k) rounds half to even, as the library's
// fifteen digits do. False for a magnitude it does not cover. The digits are written in place:
// a copy of them, just written byte by byte, would wait on the stores.
__extension__ typedef unsigned __int128 Wide;

constexpr int MostTens = 22;
constexpr std::uint64_t Fifteen = 1000000000000000;  // 10^15

constexpr std::array<std::uint64_t, MostTens + 1> PowersOfFive = [] {
  std::array<std::uint64_t, MostTens + 1> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 5;
  return powers;
}();

// The digits of n < 10^15, fifteen with leading zeros, two at a time in 32-bit halves: quicker
// than to_chars's 64-bit divisions.
void WriteFifteen(char* out, std::uint64_t n) {
  static constexpr char Pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // The last 2 * pairs digits of `part`, ending at `end`.
  const auto writePairs = [](char* end, std::uint32_t part, int pairs) {
    for (int i = 1; i <= pairs; ++i) {
      const char* pair = Pairs + 2 * (part % 100);
      end[-2 * i] = pair[0];
      end[-2 * i + 1] = pair[1];
      part /= 100;
    }
  };
  const auto high = static_cast<std::uint32_t>(n / 100000000);  // the first seven digits
  out[0] = static_cast<char>('0' + high / 1000000);
  writePairs(out + 7, high % 1000000, 3);
  writePairs(out + 15, static_cast<std::uint32_t>(n % 100000000), 4);
}

bool ExactDigitsOf(double magnitude, Digits& d) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || magnitude >= 1e15) return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int q = biased - 1075;
  // floor(log10(x)) is this or one more: floor(e * log10(2)) is (e * 78913) >> 18 for the
  // exponents of doubles, 78913 / 2^18 lying just above log10(2).
  int k = 14 - (((biased - 1023) * 78913) >> 18);
  if (k < 0 || k > MostTens) return false;
  Wide product = Wide{m} * PowersOfFive[static_cast<std::size_t>(k)];
  int shift = -(q + k);
  if ((product >> shift) >= Fifteen) {
    if (--k < 0) return false;
    product = Wide{m} * PowersOfFive[static_cast<std::size_t>(k)];
    ++shift;
  }
  auto n = static_cast<std::uint64_t>(product >> shift);
  const Wide rest = product & ((Wide{1} << shift) - 1), half = Wide{1} << (shift - 1);
  if (rest > half || (rest == half && (n & 1) != 0)) ++n;
  d.exponent = 14 - k;
  if (n == Fifteen) {
    n /= 10;
    ++d.exponent;
  }
  WriteFifteen(d.digit.data(), n);
  d.count = 15;
  while (d.count > 1 && d.digit[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  return true;
}

}  // namespace

char* WriteTextOf(char* out, double x) {
  if (!std::isfinite(x)) return std::to_chars(out, out + TextOfChars, x).ptr;
  if (x == 0.0) {
    *out = '0';
    return out + 1;
  }
  // The largest doubles round up to a 15-digit text beyond the double range; write the largest
  // one that reads back instead.
  constexpr double kLargestText = 1.79769313486231e308;
  const double magnitude = std::min(std::fabs(x), kLargestText);
  Digits digits;
  if (!ExactDigitsOf(magnitude, digits)) digits = DigitsOf(magnitude);
  if (x < 0.0) *out++ = '-';
  const bool plain = digits.exponent >= -5 && digits.exponent < 15;
  return plain ? WritePlain(out, digits) : WriteScientific(out, digits);
}

std::string TextOf(double x) {
  std::array<char, TextOfChars> text{};
  return {text.data(), WriteTextOf(text.data(), x)};
}

std::string TextOf(std::int16_t x) {
  std::array<char, 8> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), x).ptr};
}

char* WriteTextOfSignificant(char* out, double x, int digits) {
  if (!std::isfinite(x) || x == 0.0) return WriteTextOf(out, x);
  std::array<char, 40> text{};
  const int precision = std::clamp(digits, 1, 15) - 1;
  const char* end = std::to_chars(text.data(), text.data() + text.size(), x,
                                  std::chars_format::scientific, precision)
                        .ptr;
  double rounded = 0.0;
  std::from_chars(text.data(), end, rounded);
  return WriteTextOf(out, rounded);
}

std::string TextOfSignificant(double x, int digits) {
  std::array<char, TextOfChars> text{};
  return {text.data(), WriteTextOfSignificant(text.data(), x, digits)};
}
