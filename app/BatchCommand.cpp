#include <sched.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <istream>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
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
                              const CsvView& row) {
  if (!column || row.fields[column->index].empty()) return std::nullopt;
  return GivenText{layout.header[column->index], row.fields[column->index], column->unit};
}

struct Batch {
  GasModel model;
  Layout layout;
  BatchFormat format;
  bool withReference;
};

// The row's solved state, or why there is none.
struct RowResult {
  std::optional<CalculationRecord> record;
  StateInput input;
  std::string error;
};

RowResult CalculateRow(const Batch& batch, const CsvView& row) {
  const Layout& layout = batch.layout;
  if (!row.problem.empty()) return {std::nullopt, {}, std::string(row.problem)};
  if (row.fields.size() != layout.header.size()) {
    return {std::nullopt,
            {},
            Concat("the row has ", std::to_string(row.fields.size()), " fields, the header ",
                   std::to_string(layout.header.size()))};
  }
  const StateTexts texts{Cell(layout, layout.gas, row), Cell(layout, layout.temperature, row),
                         Cell(layout, layout.pressure, row), Cell(layout, layout.volume, row),
                         Cell(layout, layout.mass, row)};
  StateReading reading = ReadState(batch.model.table, texts);
  if (!reading.problem.empty()) return {std::nullopt, {}, std::move(reading.problem)};
  reading.input.withReference = batch.withReference;
  Outcome<CalculationRecord> record = SolveState(batch.model, reading.input);
  if (!record) return {std::nullopt, {}, FaultMessage(record.fault())};
  return {std::move(record).value(), reading.input, {}};
}

std::string_view Field(const CsvView& row, std::size_t i) {
  return i < row.fields.size() ? row.fields[i] : std::string_view();
}

void AppendCsvRow(std::string& out, const Layout& layout, const CsvView& row, const RowResult& r) {
  bool first = true;
  for (std::size_t i : layout.copied) {
    if (!std::exchange(first, false)) out.push_back(',');
    AppendCsvField(out, Field(row, i));
  }
  if (r.record) {
    AppendResultCells(out, *r.record, r.input);
  } else {
    AppendEmptyResultCells(out);
  }
  out.push_back(',');
  AppendCsvField(out, r.error);
  out.push_back('\n');
}

// The copied columns stay strings, as they were read.
void AppendJsonRow(std::string& out, const Layout& layout, const CsvView& row, const RowResult& r) {
  JsonObject object = JsonObject::object();
  for (std::size_t i : layout.copied) object[layout.header[i]] = Field(row, i);
  if (r.record) {
    AddResultMembers(object, Summarized(*r.record, r.input));
    object[ErrorColumn()] = nullptr;
  } else {
    AddNullResultMembers(object);
    object[ErrorColumn()] = r.error;
  }
  out += JsonLine(object);
}

std::string CsvHeader(const Layout& layout) {
  CsvLine line;
  for (std::size_t i : layout.copied) line.Add(layout.header[i]);
  for (const std::string& name : ResultColumns()) line.Add(name);
  return line.Add(ErrorColumn()).Close();
}

bool Blank(const CsvView& row) {
  return row.problem.empty() && row.fields.size() == 1 && row.fields[0].empty();
}

// The input is read, calculated and written a block of whole records at a time: one thread
// reads, a fixed pool calculates, one writes the blocks in their order, so that the three
// overlap. A block's input is about BlockBytes; a row's output is about 600 bytes, ten times its
// input, so the blocks in flight hold a few megabytes whatever the number of rows.
constexpr std::size_t BlockBytes = 1 << 14;

struct Block {
  std::string input;   // whole records
  std::string output;  // their rows
  bool anyFailed = false;
};

// One thread's parse of a record, kept from block to block so that no row allocates.
struct Worker {
  CsvView record;
};

void CalculateBlock(const Batch& batch, Worker& worker, Block& block) {
  block.output.clear();
  block.anyFailed = false;
  CsvText records(block.input);
  while (records.Next(worker.record)) {
    if (Blank(worker.record)) continue;
    const RowResult result = CalculateRow(batch, worker.record);
    block.anyFailed |= !result.record;
    if (batch.format == BatchFormat::Csv) {
      AppendCsvRow(block.output, batch.layout, worker.record, result);
    } else {
      AppendJsonRow(block.output, batch.layout, worker.record, result);
    }
  }
}

// The input's bytes a block at a time, cut after a whole record; what follows the cut starts
// the next block.
class BlockReader {
 public:
  explicit BlockReader(InputFile& input) : input_(input) {}

  // The header's record; false when the input holds none.
  bool Header(CsvView& header) {
    Fill(BlockBytes);
    if (carried_.starts_with(ByteOrderMark)) carried_.erase(0, ByteOrderMark.size());
    std::size_t end = CsvText::RecordEnd(carried_, 0, scratch_);
    while (end == std::string::npos && !ended_) {
      Fill(carried_.size() + BlockBytes);
      end = CsvText::RecordEnd(carried_, 0, scratch_);
    }
    if (carried_.empty()) return false;
    header_.assign(carried_, 0, std::min(end, carried_.size()));
    carried_.erase(0, header_.size());
    CsvText(header_).Next(header);
    return true;
  }

  // False when the input is read to its end (or cannot be read further).
  bool Next(std::string& block) {
    block.clear();
    for (;;) {
      if (carried_.size() < BlockBytes && !ended_) Fill(BlockBytes);
      const std::size_t cut = Cut();
      if (cut != std::string::npos || ended_) {
        const std::size_t size = ended_ && cut == std::string::npos ? carried_.size() : cut;
        if (!input_.Problem().empty()) return false;  // the last record may be cut short
        block.append(carried_, 0, size);
        carried_.erase(0, size);
        return !block.empty();
      }
      Fill(carried_.size() + BlockBytes);  // a record longer than a block
    }
  }

 private:
  static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

  void Fill(std::size_t size) {
    const std::size_t had = carried_.size();
    if (ended_ || had >= size) return;
    carried_.resize(size);
    const std::streamsize got =
        input_.sgetn(carried_.data() + had, static_cast<std::streamsize>(size - had));
    carried_.resize(had + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    ended_ = carried_.size() < size;
  }

  // After the last whole record, at or before BlockBytes where it can; npos for none.
  std::size_t Cut() {
    std::string_view text(carried_);
    std::size_t cut = std::string::npos;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = CsvText::RecordEnd(text, at, scratch_);
      if (end == std::string::npos) break;
      cut = end;
      if (end >= BlockBytes) break;
      // Most records hold no quote: the block ends after the last line end before its size.
      const std::size_t lastLine = text.rfind('\n', BlockBytes - 1);
      if (lastLine != std::string_view::npos && lastLine >= end &&
          text.substr(end, lastLine - end).find('"') == std::string_view::npos) {
        return lastLine + 1;
      }
      at = end;
    }
    return cut;
  }

  InputFile& input_;
  std::string carried_, header_;
  CsvView scratch_;
  bool ended_ = false;
};

// The cores this process may run on, which a container or taskset may make fewer than the
// machine's.
std::size_t UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    return static_cast<std::size_t>(CPU_COUNT(&cores));
  return std::max(1U, std::thread::hardware_concurrency());
}

// The blocks in flight, each in one of three states, handed on under one lock.
class Pipeline {
 public:
  enum class State : unsigned char { Free, Read, Calculated };

  explicit Pipeline(std::size_t blocks) : blocks_(blocks), states_(blocks, State::Free) {}

  // Waits for block `n` to reach `state` (or the pipeline to stop); gives it, or none.
  Block* Await(std::size_t n, State state) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || states_[n % blocks_.size()] == state; });
    return states_[n % blocks_.size()] == state ? &blocks_[n % blocks_.size()] : nullptr;
  }
  void Set(std::size_t n, State state) {
    {
      const std::lock_guard lock(mutex_);
      states_[n % blocks_.size()] = state;
    }
    changed_.notify_all();
  }
  // The next block to calculate, for a worker; none once every block read is taken and the
  // input has ended.
  std::optional<std::size_t> Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || ended_ || taken_ < read_; });
    if (taken_ >= read_) return std::nullopt;
    return taken_++;
  }
  void Published(std::size_t count, bool ended = false) {
    {
      const std::lock_guard lock(mutex_);
      read_ = count;
      ended_ = ended;
    }
    changed_.notify_all();
  }
  // No more blocks: the input ended or the output failed.
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::vector<Block> blocks_;
  std::vector<State> states_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t read_ = 0, taken_ = 0;
  bool stopped_ = false, ended_ = false;
};

struct Written {
  bool ok = true;
  bool anyFailed = false;
};

// One thread: read, calculate, write, a block after the other.
Written RunSerial(const Batch& batch, BlockReader& reader) {
  Worker worker;
  Block block;
  Written written;
  while (reader.Next(block.input)) {
    CalculateBlock(batch, worker, block);
    written.anyFailed |= block.anyFailed;
    if (!WriteOut(Command, block.output)) return {false, written.anyFailed};
  }
  return written;
}

Written RunPipelined(const Batch& batch, BlockReader& reader, std::size_t workers) {
  using State = Pipeline::State;
  Pipeline pipeline(workers + 4);
  std::vector<std::jthread> pool;
  std::atomic<std::size_t> total = std::numeric_limits<std::size_t>::max();
  Written written;
  std::jthread writer;
  try {
    for (std::size_t w = 0; w < workers; ++w) {
      pool.emplace_back([&] {
        Worker worker;
        while (const std::optional<std::size_t> n = pipeline.Take()) {
          Block* block = pipeline.Await(*n, State::Read);
          if (!block) return;
          CalculateBlock(batch, worker, *block);
          pipeline.Set(*n, State::Calculated);
        }
      });
    }
    writer = std::jthread([&] {
      for (std::size_t n = 0; n < total.load(); ++n) {
        Block* block = pipeline.Await(n, State::Calculated);
        if (!block) return;
        written.anyFailed |= block->anyFailed;
        if (!WriteOut(Command, block->output)) {
          written.ok = false;
          pipeline.Stop();
          return;
        }
        pipeline.Set(n, State::Free);
      }
    });
  } catch (const std::system_error&) {  // no threads to be had: nothing is read yet
    pipeline.Stop();
    pool.clear();
    return RunSerial(batch, reader);
  }
  std::size_t n = 0;
  for (;; ++n) {
    Block* block = pipeline.Await(n, State::Free);
    if (!block || !reader.Next(block->input)) break;
    pipeline.Set(n, State::Read);
    pipeline.Published(n + 1);
  }
  total = n;
  pipeline.Published(n, true);
  pool.clear();     // the workers end once every block read is calculated
  pipeline.Stop();  // wakes the writer if it waits beyond the last block
  writer.join();
  return written;
}

int Rows(InputFile& input, BatchFormat format, bool withReference) {
  BlockReader reader(input);
  CsvView header;
  const bool headed = reader.Header(header);
  if (!input.Problem().empty()) return Unreadable(Command, input.Problem());
  if (!headed) return Usage(Command, "the batch has no header row");
  if (!header.problem.empty()) return Usage(Command, Concat("the header row: ", header.problem));
  Layout layout{{header.fields.begin(), header.fields.end()}, {}, {}, {}, {}, {}, {}};
  if (std::string problem = ReadLayout(layout, format); !problem.empty()) {
    return Usage(Command, problem);
  }
  const Batch batch{LoadGasModel(), std::move(layout), format, withReference};
  if (format == BatchFormat::Csv && !WriteOut(Command, CsvHeader(batch.layout))) return 1;
  ResultColumns();  // made once, before the threads read it
  static const std::size_t cores = UsableCores();
  const Written written =
      cores == 1 ? RunSerial(batch, reader) : RunPipelined(batch, reader, cores);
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
