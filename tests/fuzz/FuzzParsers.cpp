// The two parsers against a plain reference reading of the same grammar: no crash, no read past
// the text, ValueOf equal to the C library's reading of the leading number, StrictValue
// accepting exactly the one-number form.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/NumberText.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// The leading number of a lenient read, blanks removed; empty when there is none.
std::string LeadingNumberText(std::string_view text) {
  std::string s;
  for (char c : text)
    if (!IsBlank(c)) s += c;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return {};
  std::size_t end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      end = j;
    }
  }
  return s.substr(0, end);
}

// Exactly one number with blanks at either end only.
bool IsOneNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.find_first_of(" \t\n") != std::string_view::npos) return false;
  return !text.empty() && LeadingNumberText(text).size() == text.size();
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string lead = LeadingNumberText(text);
  const double lenient = ValueOf(text);
  Check(lead.empty() ? lenient == 0 : lenient == std::strtod(lead.c_str(), nullptr));
  const LeadingNumber once = ReadLeadingNumber(text);
  Check(once.value == lenient && once.decimalComma == HasDecimalComma(text));

  const Outcome<double> strict = StrictValue(text);
  Check(strict.ok() || strict.fault() == Fault::NotANumber || strict.fault() == Fault::OutOfRange);
  Check(IsOneNumber(text) == (strict.ok() || strict.fault() == Fault::OutOfRange));
  if (strict.ok()) Check(std::isfinite(*strict) && *strict == lenient);
  return 0;
}
