#pragma once
// Quantities as the command line takes them, the unit on the value ("70F", "10L", "6.9bar"),
// read into the units the calculation works in: °F, gauge psi, litres and grams. A text that
// is not exactly one number followed by one of the quantity's units is refused, never cut.

#include <optional>
#include <string>
#include <string_view>

enum class Quantity : unsigned char {
  Temperature,            // to °F
  Pressure,               // to gauge psi
  Volume,                 // to L
  Mass,                   // to g
  TemperatureDifference,  // to °F of difference (a chart's step)
};

// "temperature", "pressure", ..., as the batch header names the columns.
std::string_view QuantityName(Quantity q);

// The quantity's units, "F, C, K", for messages.
std::string UnitList(Quantity q);

struct Reading {
  double value = 0;                    // in the working unit
  std::string problem;                 // empty when read; else why not, without naming the argument
  std::optional<double> pascalsGauge;  // a pressure given in a unit defined in pascals, in Pa
};

// A number with one of the quantity's units at its end ("70F", "70 F"). A unit given apart
// (a batch header's temperature_F) is defaultUnit: then a bare number takes it, and a number
// carrying another unit is refused.
Reading ReadQuantity(Quantity q, std::string_view text, std::string_view defaultUnit = {});

// Whether the quantity has a unit of that name (units are case-sensitive: MPa is not mPa).
bool IsUnitOf(Quantity q, std::string_view unit);
