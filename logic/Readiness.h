#pragma once
// Readiness: from the fields' texts, the one quantity Calculate would solve for, or none while
// Calculate must stay hidden.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "logic/Fields.h"
#include "logic/GasNames.h"
#include "model/GasTable.h"

// The one quantity the calculation solves for.
enum class Unknown : std::uint8_t { Pressure, Volume, Mass };

// The two fields of a quantity's row: the psi, liters or grams field the solver reads and the
// Tab order reaches first, then its twin.
std::pair<Field, Field> ResultFields(Unknown unknown);

// The texts the readiness test reads, and the names the gas list shows.
struct ReadyTexts {
  std::string_view celsius, fahrenheit, gas, pascals, litres, grams;
  ShownGasNames gasNames{};
  std::string_view psi{}, cubicInches{}, pounds{};  // the twins, read for what they refuse
};

// The one missing quantity, or none when Calculate must stay hidden (also while the gas text
// names no gas). A text with a decimal comma, or with a number other than 0 too small to hold,
// counts as given, in either field of its pair (the twin of a field left with one was not
// converted): it is refused when calculating, never taken for the missing quantity and
// overwritten.
std::optional<Unknown> MissingQuantity(const GasTable& t, const ReadyTexts& in);

// The same decision from the fields' values as ReadinessValue reads them and whether the gas
// text names a gas, for a caller that keeps them from one event to the next.
struct ReadyValues {
  double celsius = 0, fahrenheit = 0, pascals = 0, litres = 0, grams = 0;
  bool gasNamed = false;
};
std::optional<Unknown> MissingQuantity(const ReadyValues& in);

// A field's text as readiness reads it: its leading number, or given (1, or -1 for a negative
// one) with a decimal comma or a number too small to hold.
double ReadinessValue(std::string_view text);
// A linked quantity as readiness reads it, from the metric field and its imperial twin: given
// (1) when the twin holds a text that cannot be converted as meant, else ReadinessValue(metric).
double PairReadinessValue(std::string_view metric, std::string_view imperial);
