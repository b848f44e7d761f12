#include "app/Units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "app/Texts.h"
#include "core/NumberText.h"
#include "logic/Panel.h"
#include "model/GasTable.h"

namespace {

constexpr double CuInPerCuFt = 1728;

// The window's own conversion of a field's value into its twin's unit.
double AsTwin(Field from, double x) {
  for (const LinkedField& pair : LinkedFields) {
    if (pair.metric == from) return pair.toImperial(x);
    if (pair.imperial == from) return pair.toMetric(x);
  }
  return NAN;
}

double Same(double x) {
  return x;
}
double PascalsToPsi(double x) {
  return AsTwin(Field::Pascals, x);
}

struct Unit {
  Quantity quantity;
  std::string_view name;
  double (*toWorking)(double);
  // The value is read as its text times ten to this power, so that a unit defined in decimal
  // multiples (kPa, bar, kg, m3) converts exactly, as the decimal text does.
  int decimalShift = 0;
  bool pascalsGauge = false;  // the value so read is gauge pascals
};

// The kelvin scale is the program's: 0 °C = 273.16 K, as the solvers convert back.
constexpr std::array Units{
    Unit{Quantity::Temperature, "F", Same},
    Unit{Quantity::Temperature, "C", [](double x) { return (x * 9) / 5 + 32; }},
    Unit{Quantity::Temperature, "K", [](double x) { return ((x - 273.16) * 9) / 5 + 32; }},
    Unit{Quantity::Pressure, "psi", Same},
    Unit{Quantity::Pressure, "psig", Same},
    Unit{Quantity::Pressure, "Pa", PascalsToPsi, 0, true},
    Unit{Quantity::Pressure, "kPa", PascalsToPsi, 3, true},
    Unit{Quantity::Pressure, "MPa", PascalsToPsi, 6, true},
    Unit{Quantity::Pressure, "bar", PascalsToPsi, 5, true},
    Unit{Quantity::Pressure, "barg", PascalsToPsi, 5, true},
    Unit{Quantity::Pressure, "psia", [](double x) { return x - PsiPerAtmosphere; }},
    Unit{Quantity::Pressure, "bara", [](double x) { return PascalsToPsi(x) - PsiPerAtmosphere; },
         5},
    Unit{Quantity::Pressure, "atm", [](double x) { return (x - 1) * PsiPerAtmosphere; }},
    Unit{Quantity::Volume, "L", Same},
    Unit{Quantity::Volume, "m3", Same, 3},
    Unit{Quantity::Volume, "cuin", [](double x) { return AsTwin(Field::CubicInches, x); }},
    Unit{Quantity::Volume, "ft3",
         [](double x) { return AsTwin(Field::CubicInches, x * CuInPerCuFt); }},
    Unit{Quantity::Mass, "g", Same},
    Unit{Quantity::Mass, "kg", Same, 3},
    Unit{Quantity::Mass, "lb", [](double x) { return AsTwin(Field::Pounds, x); }},
    Unit{Quantity::TemperatureDifference, "F", Same},
    Unit{Quantity::TemperatureDifference, "C", [](double x) { return (x * 9) / 5; }},
    Unit{Quantity::TemperatureDifference, "K", [](double x) { return (x * 9) / 5; }},
};

const Unit* Named(Quantity q, std::string_view name) {
  for (const Unit& u : Units) {
    if (u.quantity == q && u.name == name) return &u;
  }
  return nullptr;
}

// The longest of the quantity's units that the text ends with ("kPa" before "Pa"). Most texts
// of a batch are bare numbers: their last character already rules out every unit.
const Unit* Ending(Quantity q, std::string_view text) {
  if (text.empty()) return nullptr;
  const Unit* found = nullptr;
  for (const Unit& u : Units) {
    if (u.quantity == q && u.name.back() == text.back() && text.ends_with(u.name) &&
        (!found || u.name.size() > found->name.size()))
      found = &u;
  }
  return found;
}

bool SpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && SpaceOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && SpaceOrTab(text.back())) text.remove_suffix(1);
  return text;
}

Reading Refused(std::string problem) {
  return {0, std::move(problem), {}};
}

// The number's text read times ten to `shift`: its exponent moved, so the decimal value is
// rounded once. The text is already known to be one number.
double Shifted(std::string_view number, int shift, double value) {
  if (shift == 0) return value;
  number = Trimmed(number);
  int exponent = 0;
  const std::size_t e = number.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (read.ec != std::errc() || exponent > 100000 || exponent < -100000) {
      return value * std::pow(10.0, shift);
    }
    number = number.substr(0, e);
  }
  const Outcome<double> shifted =
      StrictValue(Concat(number, "e", std::to_string(exponent + shift)));
  return shifted ? *shifted : value * std::pow(10.0, shift);
}

Reading NotANumber(Quantity q, std::string_view text, std::string_view number) {
  std::string why = Concat(Quoted(text), " is not a number with a unit (", UnitList(q), ")");
  if (number.find(',') != std::string_view::npos) why += "; the decimal point is '.'";
  return Refused(why);
}

// A negative volume or mass, which the window never calculates from. A temperature below
// absolute zero or a pressure below vacuum goes on to the calculation, which names it as the
// window does, as it names a zero.
std::string OutsideNature(Quantity q, double value, std::string_view text) {
  if (!std::isfinite(value)) return Concat(Quoted(text), " is out of range");
  if ((q == Quantity::Volume || q == Quantity::Mass) && value < 0) {
    return Concat(Quoted(text), " is below zero");
  }
  return {};
}

}  // namespace

std::string_view QuantityName(Quantity q) {
  switch (q) {
    case Quantity::Temperature:
      return "temperature";
    case Quantity::Pressure:
      return "pressure";
    case Quantity::Volume:
      return "volume";
    case Quantity::Mass:
      return "mass";
    case Quantity::TemperatureDifference:
      break;
  }
  return "temperature difference";
}

std::string UnitList(Quantity q) {
  std::string list;
  for (const Unit& u : Units) {
    if (u.quantity != q) continue;
    if (!list.empty()) list += ", ";
    list += u.name;
  }
  return list;
}

bool IsUnitOf(Quantity q, std::string_view unit) {
  return Named(q, unit) != nullptr;
}

Reading ReadQuantity(Quantity q, std::string_view text, std::string_view defaultUnit) {
  const std::string_view given = Trimmed(text);
  const Unit* unit = Ending(q, given);
  std::string_view number = given;
  if (unit) {
    number.remove_suffix(unit->name.size());
    if (!defaultUnit.empty() && unit->name != defaultUnit) {
      return Refused(Concat(Quoted(text), " is in ", unit->name, ", the column in ", defaultUnit));
    }
  } else {
    unit = Named(q, defaultUnit);
  }
  const Outcome<double> value = StrictValue(number);
  if (!value && value.fault() == Fault::OutOfRange) {
    return Refused(Concat(Quoted(text), " is out of range"));
  }
  if (!value) return NotANumber(q, text, number);
  if (!unit) return Refused(Concat(Quoted(text), " has no unit: give one of ", UnitList(q)));
  const double scaled = Shifted(number, unit->decimalShift, *value);
  const double working = unit->toWorking(scaled);
  if (std::string problem = OutsideNature(q, working, text); !problem.empty()) {
    return Refused(std::move(problem));
  }
  if (unit->pascalsGauge) return {working, {}, scaled};
  return {working, {}, {}};
}
