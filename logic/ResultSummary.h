#pragma once
// The last calculation as a summary to paste elsewhere: one row per quantity with its value in
// full and its unit, plus the quantities an engineer checks a result by (molar volume, density,
// compressibility factor, the ideal-gas pressure). Joined with tabs, the rows paste into a
// spreadsheet as three columns and still read as plain text.

#include <string>
#include <string_view>
#include <vector>

#include "logic/Panel.h"
#include "model/GasState.h"

struct SummaryRow {
  std::string quantity;
  std::string value;
  std::string unit;
  bool wordValue = false;  // the value is one of this program's own words, not a number or notes
};

// The record as the calculation of `solved` left it; newton is the Newton box text, notes the
// window's notes (either may be empty).
std::vector<SummaryRow> SummarizeResult(const GasState& s, std::string_view gas, Unknown solved,
                                        std::string_view newton, std::string_view notes);

// "quantity<TAB>value<TAB>unit" lines, each ending in a line feed.
std::string JoinTabbed(const std::vector<SummaryRow>& rows);
