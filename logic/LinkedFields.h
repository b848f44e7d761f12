#pragma once
// The linked unit fields: each metric field and its imperial twin, the conversions between
// them, and the text leaving one writes into the other.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Outcome.h"
#include "logic/Fields.h"

// The factor the linked pressure fields convert with, psi = Pa * PsiPerPascal, either way.
inline constexpr double PsiPerPascal = 0.000145038;

// One pair of linked fields: the metric field, its imperial twin and the two conversions.
struct LinkedField {
  Field metric;
  Field imperial;
  double (*toImperial)(double);
  double (*toMetric)(double);
};
extern const std::array<LinkedField, 4> LinkedFields;

Field TwinOf(Field unitField);
// The pair a unit field belongs to, 0 (temperature) to 3 (mass).
std::size_t PairIndexOf(Field unitField);

// The text that leaving `left` with `text` writes into its twin; OutOfRange when the
// converted value leaves the double range, or a pressure, volume or mass other than 0 converts
// to 0 or a subnormal.
Outcome<std::string> TwinText(Field left, std::string_view text);
