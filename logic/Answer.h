#pragma once
// What the window shows besides the texts, and the Answer that carries what an event changed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "logic/Fields.h"
#include "logic/Message.h"
#include "logic/Panel.h"

// A warning mark on a field: the notes and the failure that concern it.
struct Mark {
  Field field;
  std::vector<Message> messages;
  bool operator==(const Mark&) const = default;
};

// A field that shows a value no longer true for the other fields, and why.
struct StaleField {
  Field field;
  Message why;
  bool operator==(const StaleField&) const = default;
};

// One note of the notes line; a stale one belongs to results that are out of date.
struct NoteLine {
  Message note;
  bool stale = false;
  bool operator==(const NoteLine&) const = default;
};

// The readout as its labels show it: the pressure is empty when it could not be computed.
struct ReadoutView {
  std::string temperature;
  std::string pressure;
  bool differsFromChart = false;  // the gas, mass or volume are not the chart's
  // The reference equation's pressure of the same tank there, as the pressure is shown; empty
  // where it gives none.
  std::string referencePressure;
};

struct CalculatePlace {
  std::optional<Unknown> unknown;  // none: Calculate is hidden
};

struct StatusLine {
  std::optional<Message> failure;  // none: the line is cleared
};

struct GasEntry {
  std::optional<std::size_t> row;  // the list entry the gas text names, if any
};

// What an event changed. A part that is absent did not change.
struct Answer {
  std::vector<FieldText> writes;                        // texts the program writes, in order
  std::optional<std::vector<std::string>> stopEntries;  // the stop list, refilled, none chosen
  std::optional<GasEntry> gasEntry;                     // the gas text was typed or chosen
  std::optional<CalculatePlace> calculate;
  std::optional<StatusLine> status;  // set by every action that succeeded or failed
  std::optional<std::vector<NoteLine>> notes;
  std::optional<std::vector<Mark>> marks;
  std::optional<std::vector<StaleField>> stale;
  bool calculated = false;  // a calculation succeeded: LastCalculation() is new
  bool chartDrawn = false;  // Chart() is new; the slider takes its range and value from it
  std::optional<bool> chartStale;
  std::optional<ReadoutView> readout;
  bool quit = false;
};
