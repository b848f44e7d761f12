// Any finite double written by TextOf reads back within 1e-14 relative, writes again to the same
// text, and never shows a negative zero.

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
  if (!back.ok()) std::abort();
  // The smallest subnormals carry fewer than 15 significant digits: there the bound is one step.
  const double bound = std::max(1e-14 * std::abs(x), std::numeric_limits<double>::denorm_min());
  if (!(std::abs(*back - x) <= bound)) std::abort();
  if (TextOf(*back) != text) std::abort();
  if (text.rfind("-0", 0) == 0 && *back == 0) std::abort();
  return 0;
}
