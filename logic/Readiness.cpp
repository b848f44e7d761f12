#include "logic/Readiness.h"

#include <cmath>

#include "core/NumberText.h"

// A comma number, or one too small to hold, is given but cannot be read; its value never
// decides readiness.
double ReadinessValue(std::string_view text) {
  const LeadingNumber read = ReadLeadingNumber(text);
  if (read.underflow) return std::copysign(1.0, read.value);
  return read.decimalComma ? 1 : read.value;
}

double PairReadinessValue(std::string_view metric, std::string_view imperial) {
  const LeadingNumber twin = ReadLeadingNumber(imperial);
  if (twin.decimalComma || twin.underflow) return 1;
  return ReadinessValue(metric);
}

std::optional<Unknown> MissingQuantity(const GasTable& t, const ReadyTexts& in) {
  return MissingQuantity(ReadyValues{
      ReadinessValue(in.celsius), ReadinessValue(in.fahrenheit),
      PairReadinessValue(in.pascals, in.psi), PairReadinessValue(in.litres, in.cubicInches),
      PairReadinessValue(in.grams, in.pounds), GasNamed(t, in.gas, in.gasNames).has_value()});
}

std::optional<Unknown> MissingQuantity(const ReadyValues& in) {
  if (in.celsius == 0 && in.fahrenheit == 0) return std::nullopt;
  const double p = in.pascals, v = in.litres, m = in.grams;
  const bool g = in.gasNamed;
  if (p > 0 && v > 0 && m == 0 && g) return Unknown::Mass;
  if (p > 0 && v == 0 && m > 0 && g) return Unknown::Volume;
  if (p == 0 && v > 0 && m > 0 && g) return Unknown::Pressure;
  return std::nullopt;
}

std::pair<Field, Field> ResultFields(Unknown unknown) {
  switch (unknown) {
    case Unknown::Pressure:
      return {Field::Psi, Field::Pascals};
    case Unknown::Volume:
      return {Field::Litres, Field::CubicInches};
    case Unknown::Mass:
      break;
  }
  return {Field::Grams, Field::Pounds};
}
