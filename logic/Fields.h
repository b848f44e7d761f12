#pragma once
// The texts the user gives the panel and the chart, by what each one holds. A field's control
// name (Gaz, Farenheit, Po_cu, ...) is the window's business; here a field is its quantity and
// unit.

#include <array>
#include <cstddef>
#include <cstdint>

#include "logic/Translatable.h"

enum class Field : std::uint8_t {
  Gas,          // the gas box's text
  Celsius,      // temperature, °C
  Fahrenheit,   // temperature, °F: the one the solvers read
  Pascals,      // gauge pressure, Pa
  Psi,          // gauge pressure, psi: the one the solvers read
  Litres,       // volume, L
  CubicInches,  // volume, cu.in.
  Grams,        // mass, g
  Pounds,       // mass, lb
  Newton,       // the last Newton step, L/mol, written by the program only
  Start,        // the chart's start temperature, °F
  Stop,         // the chart's chosen stop temperature, °F, empty while none is chosen
};

inline constexpr std::size_t FieldCount = 12;

// How the messages name a field: by its unit, as the user reads it beside the field.
constexpr const char* FieldWord(Field f) {
  switch (f) {
    case Field::Gas:
      return TRANSLATABLE("Field", "gas");
    case Field::Celsius:
      return TRANSLATABLE("Field", "°C");
    case Field::Fahrenheit:
      return TRANSLATABLE("Field", "°F");
    case Field::Pascals:
      return TRANSLATABLE("Field", "pascals");
    case Field::Psi:
      return TRANSLATABLE("Field", "psi");
    case Field::Litres:
      return TRANSLATABLE("Field", "liters");
    case Field::CubicInches:
      return TRANSLATABLE("Field", "cu.in.");
    case Field::Grams:
      return TRANSLATABLE("Field", "grams");
    case Field::Pounds:
      return TRANSLATABLE("Field", "lb");
    case Field::Newton:
      return TRANSLATABLE("Field", "Newton step");
    case Field::Start:
      return TRANSLATABLE("Field", "Start Temperature");
    case Field::Stop:
      break;
  }
  return TRANSLATABLE("Field", "Stop Temperature");
}

constexpr std::size_t IndexOf(Field f) {
  return static_cast<std::size_t>(f);
}

// The eight fields of the four linked pairs, each pair's metric field first.
inline constexpr std::array UnitFields{Field::Celsius, Field::Fahrenheit, Field::Pascals,
                                       Field::Psi,     Field::Litres,     Field::CubicInches,
                                       Field::Grams,   Field::Pounds};

constexpr bool IsUnitField(Field f) {
  return f >= Field::Celsius && f <= Field::Pounds;
}

// Every field, in the order of the form.
constexpr std::array<Field, FieldCount> AllFields() {
  std::array<Field, FieldCount> all{};
  for (std::size_t i = 0; i < FieldCount; ++i) all[i] = static_cast<Field>(i);
  return all;
}

// A value for every field, looked up by the field itself.
template <typename T>
class PerField {
 public:
  T& operator[](Field f) { return values_[IndexOf(f)]; }
  const T& operator[](Field f) const { return values_[IndexOf(f)]; }
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::array<T, FieldCount> values_{};
};
