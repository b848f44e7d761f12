#include "app/ResultOutput.h"

#include <string_view>

#include "app/Texts.h"

namespace {

// The summary's own notes row gives way to the notes column.
bool IsNotesRow(const SummaryRow& row) {
  return row.quantity == "Notes";
}

std::string ColumnName(const SummaryRow& row) {
  return row.unit.empty() ? row.quantity : Concat(row.quantity, " [", row.unit, "]");
}

// A summary names a row's unit only when the row has a value in it, and a volume solve's
// summary has one in every row (its Newton step among them), so its rows name the columns.
std::vector<std::string> NamedColumns() {
  StateInput volumeSolve;
  volumeSolve.gasRow = 4;  // nitrogen
  volumeSolve.solve = Unknown::Volume;
  volumeSolve.tempF = 70;
  volumeSolve.psiGauge = 100;
  volumeSolve.grams = 100;
  const Outcome<Calculated> solved = CalculateState(LoadGasModel(), volumeSolve);
  std::vector<std::string> columns;
  for (const SummaryRow& row : solved->summary) {
    if (!IsNotesRow(row)) columns.push_back(ColumnName(row));
  }
  columns.emplace_back(NotesColumn);
  return columns;
}

}  // namespace

const std::vector<std::string>& ResultColumns() {
  static const std::vector<std::string> columns = NamedColumns();
  return columns;
}

void AddResultCells(CsvLine& line, const Calculated& result) {
  for (const SummaryRow& row : result.summary) {
    if (!IsNotesRow(row)) line.Add(row.value);
  }
  line.Add(JoinedNotes(result.notes));
}

void AddResultMembers(JsonObject& object, const Calculated& result) {
  const std::vector<std::string>& columns = ResultColumns();
  std::size_t column = 0;
  for (const SummaryRow& row : result.summary) {
    if (IsNotesRow(row)) continue;
    const std::string_view name = column < columns.size() ? columns[column] : row.quantity;
    if (row.wordValue) {
      object.String(name, row.value);
    } else {
      object.Value(name, row.value);
    }
    ++column;
  }
  object.Strings(NotesColumn, result.notes);
}
