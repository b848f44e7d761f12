#pragma once
// The texts of one state, from the command line or from a batch row, read into a StateInput.
// Nothing is guessed: a gas text must name a gas, every value must carry a unit, and exactly two
// of pressure, volume and mass must be given.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/CalculateState.h"
#include "model/GasTable.h"

struct GivenText {
  std::string_view label;  // how a message names it: "--volume", "volume_L"
  std::string_view text;
  std::string_view unit = {};  // the unit of a bare number (a batch header's), if any
};

struct StateTexts {
  std::optional<GivenText> gas, temperature, pressure, volume, mass;
  std::optional<std::size_t> gasRow;  // the row the gas text names, where the caller knows it
};

struct StateReading {
  StateInput input;
  std::string problem;  // empty when read
};

StateReading ReadState(const GasTable& table, const StateTexts& texts);

// "'Xenon' is not one of the ten gases: Helium, ..."
std::string NotAGas(const GasTable& table, std::string_view text);
