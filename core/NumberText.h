#pragma once
// Every conversion between a number and its text, and every cut to a number of decimals.
// The decimal point is '.' whatever the user's locale.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Outcome.h"

// Lenient: blanks, tabs and line feeds are skipped wherever they stand; reads an optional sign,
// digits with at most one '.', an optional exponent, and stops at the first character that does
// not fit. Text with no leading number reads as 0. A number beyond the double range reads as
// plus or minus infinity (which the next calculation step reports), one below it as 0.
double ValueOf(std::string_view text);

// Whether the text is a number followed by a comma and a digit ("12,5", "1,000", "12,5g"): a
// decimal comma or a thousands separator, which ValueOf would cut at the comma.
bool HasDecimalComma(std::string_view text);

// ValueOf and HasDecimalComma of one text, read once; underflow: the number is not 0 but reads
// as 0 or as a subnormal, too small for the calculation to carry.
struct LeadingNumber {
  double value = 0;
  bool decimalComma = false;
  bool underflow = false;
};
LeadingNumber ReadLeadingNumber(std::string_view text);

// Whether a field's text holds nothing but white space (also carriage returns, vertical tabs
// and form feeds, which a paste can bring): such a field counts as empty, not as a number.
bool BlankText(std::string_view text);

// Strict: apart from blanks at either end, exactly one number; anything else is NotANumber, a
// number beyond the double range is OutOfRange, and so is one other than 0 that is too small
// for a double to hold in full ("1e-400", "1e-320").
Outcome<double> StrictValue(std::string_view text);

// 15 significant digits, no trailing zeros, no '+', never "-0". Plain notation for magnitudes
// from 1e-5 up to below 1e15, exponent notation ("1.5e-7", "2e+15") outside; x must be finite.
std::string TextOf(double x);
std::string TextOf(std::int16_t x);

// TextOf(x) written at out, which has room for TextOfChars; gives its end.
inline constexpr std::size_t TextOfChars = 32;
char* WriteTextOf(char* out, double x);

// x rounded to `digits` significant digits (1 to 15), for figures that carry no more than that,
// such as a correlation's pressure; otherwise as TextOf.
std::string TextOfSignificant(double x, int digits);
// TextOfSignificant(x, digits) written at out, which has room for TextOfChars; gives its end.
char* WriteTextOfSignificant(char* out, double x, int digits);

double FloorOf(double x);

// Nearest integer, halves to even; IntegerRange outside the target type (or for NaN).
Outcome<std::int16_t> RoundToInt16(double x);
Outcome<std::int32_t> RoundToInt32(double x);

// The shortest decimal text of x, floored to n = 2, 3, 6 or 9 decimals in decimal and read back:
// 71.6 stays 71.6, where FloorOf(71.6 * 100) / 100 would give 71.59.
double TruncDec(double x, int n);
