#include <sched.h>
#include <time.h>

#include <algorithm>
#include <istream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/Batch.h"
#include "app/CalculateState.h"
#include "app/CommandOutput.h"
#include "app/Csv.h"
#include "app/InputFile.h"
#include "app/ResultOutput.h"
#include "app/StateReading.h"
#include "app/Texts.h"
#include "app/Units.h"
#include "logic/Message.h"

namespace {

constexpr std::string_view Command = "calc";

struct Column {
  std::size_t index = 0;
  std::string_view unit;
};

// Where the header puts each input, and its names as given.
struct Layout {
  std::vector<std::string> header;
  std::optional<Column> gas, temperature, pressure, volume, mass;
  std::vector<std::size_t> copied;  // the columns written back: all but computed ones
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

std::optional<Column>* Slot(Layout& layout, std::string_view name, Quantity& quantity) {
  const std::pair<std::string_view, Quantity> known[] = {{"temperature", Quantity::Temperature},
                                                         {"pressure", Quantity::Pressure},
                                                         {"volume", Quantity::Volume},
                                                         {"mass", Quantity::Mass}};
  std::optional<Column>* slots[] = {&layout.temperature, &layout.pressure, &layout.volume,
                                    &layout.mass};
  for (std::size_t k = 0; k < std::size(known); ++k) {
    if (name == known[k].first) {
      quantity = known[k].second;
      return slots[k];
    }
  }
  return nullptr;
}

// Names one column; gives the problem, or nothing. Columns the program does not read are copied,
// but for those it computes, which an earlier batch wrote and this one writes anew.
std::string Place(Layout& layout, std::size_t index) {
  const std::string& field = layout.header[index];
  if (IsResultColumn(field)) return {};
  layout.copied.push_back(index);
  const std::size_t cut = field.find('_');
  const std::string name = Lower(field.substr(0, cut));
  const std::string_view unit =
      cut == std::string::npos ? std::string_view() : std::string_view(field).substr(cut + 1);
  Quantity quantity = Quantity::Temperature;
  std::optional<Column>* slot = name == "gas" ? &layout.gas : Slot(layout, name, quantity);
  if (!slot) return {};
  if (*slot) {
    return Concat("two columns of ", name, ": ", Quoted(layout.header[(*slot)->index]), " and ",
                  Quoted(field));
  }
  if (slot == &layout.gas && cut != std::string::npos) {
    return Concat("column ", Quoted(field), ": a gas takes no unit");
  }
  if (slot != &layout.gas && cut != std::string::npos && !IsUnitOf(quantity, unit)) {
    return Concat("column ", Quoted(field), ": ", Quoted(unit), " is no unit of ", name, " (",
                  UnitList(quantity), ")");
  }
  *slot = Column{index, unit};
  return {};
}

// A JSON object holds one member of a name, so the copied columns need names of their own.
std::string SameNames(const Layout& layout) {
  for (std::size_t i = 0; i < layout.copied.size(); ++i) {
    const std::string& name = layout.header[layout.copied[i]];
    for (std::size_t j = 0; j < i; ++j) {
      if (layout.header[layout.copied[j]] == name) {
        return Concat("two columns named ", Quoted(name), ": a JSON object holds one of a name");
      }
    }
  }
  return {};
}

std::string ReadLayout(Layout& layout, BatchFormat format) {
  for (std::size_t i = 0; i < layout.header.size(); ++i) {
    if (std::string problem = Place(layout, i); !problem.empty()) return problem;
  }
  if (format == BatchFormat::JsonLines) {
    if (std::string problem = SameNames(layout); !problem.empty()) return problem;
  }
  if (!layout.gas) return "the header names no gas column";
  if (!layout.temperature) return "the header names no temperature column";
  const int given = (layout.pressure ? 1 : 0) + (layout.volume ? 1 : 0) + (layout.mass ? 1 : 0);
  if (given < 2) return "the header names fewer than two of pressure, volume and mass";
  return {};
}

std::optional<GivenText> Cell(const Layout& layout, const std::optional<Column>& column,
                              const CsvRecord& row) {
  if (!column || row.fields[column->index].empty()) return std::nullopt;
  return GivenText{layout.header[column->index], row.fields[column->index], column->unit};
}

// The row's results, or why there are none.
struct RowResult {
  std::optional<Calculated> result;
  std::string error;
};

RowResult CalculateRow(const GasModel& model, const Layout& layout, const CsvRecord& row) {
  if (!row.problem.empty()) return {std::nullopt, row.problem};
  if (row.fields.size() != layout.header.size()) {
    return {std::nullopt, Concat("the row has ", std::to_string(row.fields.size()),
                                 " fields, the header ", std::to_string(layout.header.size()))};
  }
  const StateTexts texts{Cell(layout, layout.gas, row), Cell(layout, layout.temperature, row),
                         Cell(layout, layout.pressure, row), Cell(layout, layout.volume, row),
                         Cell(layout, layout.mass, row)};
  const StateReading reading = ReadState(model.table, texts);
  if (!reading.problem.empty()) return {std::nullopt, reading.problem};
  Outcome<Calculated> result = CalculateState(model, reading.input);
  if (!result) return {std::nullopt, FaultMessage(result.fault())};
  return {std::move(result).value(), {}};
}

std::string_view Field(const CsvRecord& row, std::size_t i) {
  return i < row.fields.size() ? std::string_view(row.fields[i]) : std::string_view();
}

std::string CsvRow(const Layout& layout, const CsvRecord& row, const RowResult& r) {
  CsvLine line;
  for (std::size_t i : layout.copied) line.Add(Field(row, i));
  if (r.result) {
    AddResultCells(line, *r.result);
  } else {
    AddEmptyResultCells(line);
  }
  return line.Add(r.error).Close();
}

// The copied columns stay strings, as they were read.
std::string JsonRow(const Layout& layout, const CsvRecord& row, const RowResult& r) {
  JsonObject object = JsonObject::object();
  for (std::size_t i : layout.copied) object[layout.header[i]] = Field(row, i);
  if (r.result) {
    AddResultMembers(object, *r.result);
    object[ErrorColumn()] = nullptr;
  } else {
    AddNullResultMembers(object);
    object[ErrorColumn()] = r.error;
  }
  return JsonLine(object);
}

std::string CsvHeader(const Layout& layout) {
  CsvLine line;
  for (std::size_t i : layout.copied) line.Add(layout.header[i]);
  for (const std::string& name : ResultColumns()) line.Add(name);
  return line.Add(ErrorColumn()).Close();
}

bool Blank(const CsvRecord& row) {
  return row.problem.empty() && row.fields.size() == 1 && row.fields[0].empty();
}

// Rows are calculated a block at a time, the block spread over the processor's cores, and
// written in their order. One row takes about 3 us, most of it writing the summary's numbers:
// ten thousand rows on one core would take as long as the window's start-up. A block holds
// its rows and their output, about 12 MB.
constexpr std::size_t BlockRows = 16384;
constexpr std::size_t LeastRowsPerThread = 256;

// Fills the block with up to BlockRows rows that are not blank; gives how many. A row that a
// failed read cut short is not one.
std::size_t ReadBlock(CsvReader& reader, const InputFile& input, std::vector<CsvRecord>& block) {
  std::size_t count = 0;
  while (count < BlockRows) {
    if (count == block.size()) block.emplace_back();
    if (!reader.Next(block[count]) || !input.Problem().empty()) break;
    if (!Blank(block[count])) ++count;
  }
  return count;
}

// The cores this process may run on, which a container or taskset may make fewer than the
// machine's.
std::size_t UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    return static_cast<std::size_t>(CPU_COUNT(&cores));
  return std::max(1U, std::thread::hardware_concurrency());
}

// work(i) for every i below count, in contiguous runs on up to one thread per core.
template <typename Work>
void InParallel(std::size_t count, const Work& work) {
  static const std::size_t cores = UsableCores();
  const std::size_t threads = std::clamp<std::size_t>(count / LeastRowsPerThread, 1, cores);
  const auto run = [&work, count, threads](std::size_t t) {
    for (std::size_t i = count * t / threads; i < count * (t + 1) / threads; ++i) work(i);
  };
  std::vector<std::jthread> helpers;
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(run, t);
    } catch (const std::system_error&) {  // no thread to be had: this one does the run
      run(t);
    }
  }
  run(0);
}

struct Batch {
  GasModel model;
  Layout layout;
  BatchFormat format;
};

// The rows' output texts, in their order; sets anyFailed when a row failed.
std::vector<std::string> BlockTexts(const Batch& batch, const std::vector<CsvRecord>& block,
                                    std::size_t count, bool& anyFailed) {
  std::vector<std::string> texts(count);
  std::vector<char> failed(count, 0);
  InParallel(count, [&](std::size_t i) {
    const RowResult result = CalculateRow(batch.model, batch.layout, block[i]);
    failed[i] = result.result ? 0 : 1;
    texts[i] = batch.format == BatchFormat::Csv ? CsvRow(batch.layout, block[i], result)
                                                : JsonRow(batch.layout, block[i], result);
  });
  anyFailed |= std::find(failed.begin(), failed.end(), 1) != failed.end();
  return texts;
}

int Rows(InputFile& input, BatchFormat format) {
  std::istream in(&input);
  CsvReader reader(in);
  CsvRecord header;
  const bool headed = reader.Next(header);
  if (!input.Problem().empty()) return Unreadable(Command, input.Problem());
  if (!headed) return Usage(Command, "the batch has no header row");
  if (!header.problem.empty()) return Usage(Command, Concat("the header row: ", header.problem));
  Layout layout{header.fields, {}, {}, {}, {}, {}, {}};
  if (std::string problem = ReadLayout(layout, format); !problem.empty()) {
    return Usage(Command, problem);
  }
  const Batch batch{LoadGasModel(), std::move(layout), format};
  if (format == BatchFormat::Csv && !WriteOut(Command, CsvHeader(batch.layout))) return 1;
  ResultColumns();  // made once, before the threads read it
  bool anyFailed = false;
  std::vector<CsvRecord> block;
  for (std::size_t count; (count = ReadBlock(reader, input, block)) != 0;) {
    for (const std::string& text : BlockTexts(batch, block, count, anyFailed)) {
      if (!WriteOut(Command, text)) return 1;
    }
  }
  if (!input.Problem().empty()) {
    Finish(Command, 0);
    return Unreadable(Command, input.Problem());
  }
  return Finish(Command, anyFailed ? 1 : 0);
}

}  // namespace

int RunBatch(std::string_view file, BatchFormat format) {
  InputFile input(file);
  if (!input.Problem().empty()) return Unreadable(Command, input.Problem());
  return Rows(input, format);
}
