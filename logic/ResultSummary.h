#pragma once
// The last calculation as a summary to paste elsewhere: one row per quantity with its value in
// full and its unit, plus the quantities an engineer checks a result by (molar volume, density,
// compressibility factor, the ideal-gas pressure). Joined with tabs, the rows paste into a
// spreadsheet as three columns and still read as plain text.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/Calculation.h"
#include "logic/Message.h"

struct SummaryRow {
  std::string quantity;
  std::string value;
  std::string unit;
  bool wordValue = false;  // the value is one of this program's own words, not a number or notes
  bool solvedFor = false;  // the row holds the quantity the calculation solved for
};

// How a note is written into the summary: in English for other programs, or as the window
// shows it. The other words are English; the calculation sheet, a document for people, shows
// them through the translations (context "ResultSummary").
using NoteText = std::function<std::string(const Message&)>;

// The calculation as its record holds it, with the notes that were in force for it.
std::vector<SummaryRow> SummarizeResult(const CalculationRecord& r,
                                        const NoteText& noteText = EnglishText);

// "quantity<TAB>value<TAB>unit" lines, each ending in a line feed.
std::string JoinTabbed(const std::vector<SummaryRow>& rows);
