#pragma once
// The summary of a calculation as columns, for CSV and JSON: one column per row of the summary
// but its notes, named by the row's quantity and unit ("Pressure [psi gauge]"), then the notes.

#include <string>
#include <vector>

#include "app/CalculateState.h"
#include "app/Csv.h"
#include "app/Json.h"

inline constexpr const char* NotesColumn = "notes";

// The columns of every calculation's summary, notes last.
const std::vector<std::string>& ResultColumns();

void AddResultCells(CsvLine& line, const Calculated& result);
void AddResultMembers(JsonObject& object, const Calculated& result);
