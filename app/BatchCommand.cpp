#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Batch.h"
#include "app/BatchBlocks.h"
#include "app/BatchLayout.h"
#include "app/CalculateState.h"
#include "app/CommandOutput.h"
#include "app/Csv.h"
#include "app/InputFile.h"
#include "app/ResultOutput.h"
#include "app/StateReading.h"
#include "app/Texts.h"
#include "logic/GasNames.h"
#include "logic/Message.h"

namespace {

constexpr std::string_view Command = "calc";

std::optional<GivenText> Cell(const BatchLayout& layout, const std::optional<BatchColumn>& column,
                              const CsvView& row) {
  if (!column || row.fields[column->index].empty()) return std::nullopt;
  return GivenText{layout.header[column->index], row.fields[column->index], column->unit};
}

// A gas column holds a few names over and over: each thread keeps the rows of those it has
// read. A text that names no gas is looked up each time, for its message.
std::optional<std::size_t> GasRowOf(const GasTable& table, std::string_view text) {
  constexpr std::size_t MostKept = 32;
  thread_local std::vector<std::pair<std::string, std::size_t>> known;
  thread_local const GasTable* keptFor = nullptr;
  if (keptFor != &table) {
    known.clear();
    keptFor = &table;
  }
  for (const auto& [name, row] : known) {
    if (name == text) return row;
  }
  const std::optional<std::size_t> row = GasNamed(table, text);
  if (row && known.size() < MostKept) known.emplace_back(text, *row);
  return row;
}

struct Batch {
  GasModel model;
  BatchLayout layout;
  BatchFormat format;
  bool withReference;
};

// The row's solved state, or why there is none.
struct RowResult {
  const CalculationRecord* record = nullptr;
  StateInput input;
  std::string error;
  std::vector<std::string> failureNotes;  // what the inputs alone say of a failed solve
};

// The state is written into `kept`, which each thread keeps from row to row.
RowResult CalculateRow(const Batch& batch, const CsvView& row, KeptRecord& kept) {
  const BatchLayout& layout = batch.layout;
  if (!row.problem.empty()) return {nullptr, {}, std::string(row.problem), {}};
  if (row.fields.size() != layout.header.size()) {
    return {nullptr,
            {},
            Concat("the row has ", std::to_string(row.fields.size()), " fields, the header ",
                   std::to_string(layout.header.size())),
            {}};
  }
  StateTexts texts{Cell(layout, layout.gas, row),      Cell(layout, layout.temperature, row),
                   Cell(layout, layout.pressure, row), Cell(layout, layout.volume, row),
                   Cell(layout, layout.mass, row),     std::nullopt};
  if (texts.gas) texts.gasRow = GasRowOf(batch.model.table, texts.gas->text);
  StateReading reading = ReadState(batch.model.table, texts);
  if (!reading.problem.empty()) return {nullptr, {}, std::move(reading.problem), {}};
  reading.input.withReference = batch.withReference;
  if (Done d = SolveState(kept, batch.model, reading.input); !d) {
    return {nullptr, {}, FaultMessage(d.fault()), FailureNotesOf(batch.model, reading.input)};
  }
  return {&kept.record, reading.input, {}, {}};
}

std::string_view Field(const CsvView& row, std::size_t i) {
  return i < row.fields.size() ? row.fields[i] : std::string_view();
}

void AppendCsvRow(std::string& out, const BatchLayout& layout, const CsvView& row,
                  const RowResult& r) {
  bool first = true;
  for (std::size_t i : layout.copied) {
    if (!std::exchange(first, false)) out.push_back(',');
    AppendCsvField(out, Field(row, i));
  }
  if (r.record) {
    AppendResultCells(out, *r.record, r.input);
  } else {
    AppendEmptyResultCells(out, r.failureNotes);
  }
  out.push_back(',');
  AppendCsvField(out, r.error);
  out.push_back('\n');
}

// The copied columns stay strings, as they were read.
void AppendJsonRow(std::string& out, const BatchLayout& layout, const CsvView& row,
                   const RowResult& r) {
  JsonObject object = JsonObject::object();
  for (std::size_t i : layout.copied) object[layout.header[i]] = Field(row, i);
  if (r.record) {
    AddResultMembers(object, Summarized(*r.record, r.input));
    object[ErrorColumn()] = nullptr;
  } else {
    AddNullResultMembers(object, r.failureNotes);
    object[ErrorColumn()] = r.error;
  }
  out += JsonLine(object);
}

std::string CsvHeader(const BatchLayout& layout) {
  CsvLine line;
  for (std::size_t i : layout.copied) line.Add(layout.header[i]);
  for (const std::string& name : ResultColumns()) line.Add(name);
  return line.Add(ErrorColumn()).Close();
}

bool Blank(const CsvView& row) {
  return row.problem.empty() && row.fields.size() == 1 && row.fields[0].empty();
}

void CalculateRows(const Batch& batch, Block& block) {
  // Kept from block to block, so that no row allocates.
  thread_local CsvView record;
  thread_local KeptRecord kept;
  block.output.clear();
  block.anyFailed = false;
  CsvText records(block.input);
  while (records.Next(record)) {
    if (Blank(record)) continue;
    const RowResult result = CalculateRow(batch, record, kept);
    block.anyFailed |= !result.record;
    if (batch.format == BatchFormat::Csv) {
      AppendCsvRow(block.output, batch.layout, record, result);
    } else {
      AppendJsonRow(block.output, batch.layout, record, result);
    }
  }
}

int Rows(InputFile& input, BatchFormat format, bool withReference) {
  BlockReader reader(input);
  CsvView header;
  const bool headed = reader.Header(header);
  if (!input.Problem().empty()) return Unreadable(Command, input.Problem());
  if (!headed) return Usage(Command, "the batch has no header row");
  if (!header.problem.empty()) return Usage(Command, Concat("the header row: ", header.problem));
  BatchLayout layout{{header.fields.begin(), header.fields.end()}, {}, {}, {}, {}, {}, {}};
  if (std::string problem = ReadLayout(layout, format); !problem.empty()) {
    return Usage(Command, problem);
  }
  const Batch batch{LoadGasModel(), std::move(layout), format, withReference};
  if (format == BatchFormat::Csv && !WriteOut(Command, CsvHeader(batch.layout))) return 1;
  ResultColumns();  // made once, before the threads read it
  const Written written = RunBlocks(
      reader, [&batch](Block& block) { CalculateRows(batch, block); }, Command);
  if (!written.ok) return 1;
  if (!input.Problem().empty()) {
    Finish(Command, 0);
    return Unreadable(Command, input.Problem());
  }
  return Finish(Command, written.anyFailed ? 1 : 0);
}

}  // namespace

int RunBatch(std::string_view file, BatchFormat format, bool withReference) {
  InputFile input(file);
  if (!input.Problem().empty()) return Unreadable(Command, input.Problem());
  return Rows(input, format, withReference);
}
