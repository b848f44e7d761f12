// Any finite double written by TextOf reads back within 1e-14 relative, writes again to the same
// text, and never shows a negative zero; a subnormal's text reads strictly as out of range.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double x = 0;
  if (size < sizeof x) return 0;
  std::memcpy(&x, data, sizeof x);
  if (!std::isfinite(x)) return 0;

  const std::string text = TextOf(x);
  const Outcome<double> back = StrictValue(text);
  // A subnormal is too small to be held in full: read strictly, its text is out of range. So is
  // the 15-digit text of a double within 1e-14 above the smallest normal, which rounds below it.
  const double smallest = std::numeric_limits<double>::min();
  if (x != 0 && std::abs(x) < smallest * (1 + 1e-14)) {
    if (std::isnormal(x) && back.ok()) return 0;
    if (back.ok() || back.fault() != Fault::OutOfRange) std::abort();
    return 0;
  }
  if (!back.ok()) std::abort();
  const double bound = 1e-14 * std::abs(x);
  if (!(std::abs(*back - x) <= bound)) std::abort();
  if (TextOf(*back) != text) std::abort();
  if (text.rfind("-0", 0) == 0 && *back == 0) std::abort();
  return 0;
}
