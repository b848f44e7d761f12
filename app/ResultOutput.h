#pragma once
// The summary of a calculation as named columns, for CSV and JSON alike: snake_case names with
// their unit, numbers as numbers, nothing where a row has no value, the notes last. Every
// computed name starts with ResultPrefix, which a batch reads as its own output and skips: so a
// batch's output reads back as a batch, and no input column clashes with a computed one.

#include <string>
#include <string_view>
#include <vector>

#include "app/CalculateState.h"
#include "app/Csv.h"
#include "app/Json.h"

inline constexpr std::string_view ResultPrefix = "result_";

// Whether a column is one the program computes: ResultPrefix in any letter case.
bool IsResultColumn(std::string_view name);

// The computed columns, notes last.
const std::vector<std::string>& ResultColumns();

// A batch row's error column, after the results.
const std::string& ErrorColumn();

void AddResultCells(CsvLine& line, const Calculated& result);

// The same cells as AddResultCells, each after a comma, straight from the solved record:
// each number is written once into the line, and nothing is allocated but for the notes.
void AppendResultCells(std::string& line, const CalculationRecord& r, const StateInput& in);
// A row with no state: its cells empty but for the notes its inputs alone call for.
void AppendEmptyResultCells(std::string& line, const std::vector<std::string>& notes = {});
void AddEmptyResultCells(CsvLine& line);
void AddResultMembers(JsonObject& object, const Calculated& result);
void AddNullResultMembers(JsonObject& object, const std::vector<std::string>& notes = {});
