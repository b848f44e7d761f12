#include "app/BatchBlocks.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "app/CommandOutput.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool BlockReader::Header(CsvView& header) {
  Fill(BatchBlockBytes);
  if (carried_.starts_with(ByteOrderMark)) carried_.erase(0, ByteOrderMark.size());
  std::size_t end = CsvText::RecordEnd(carried_, 0, scratch_);
  while (end == std::string::npos && !ended_) {
    Fill(carried_.size() + BatchBlockBytes);
    end = CsvText::RecordEnd(carried_, 0, scratch_);
  }
  if (carried_.empty()) return false;
  header_.assign(carried_, 0, std::min(end, carried_.size()));
  carried_.erase(0, header_.size());
  CsvText(header_).Next(header);
  return true;
}

bool BlockReader::Next(std::string& block) {
  block.clear();
  for (;;) {
    if (carried_.size() < BatchBlockBytes && !ended_) Fill(BatchBlockBytes);
    const std::size_t cut = Cut();
    if (cut != std::string::npos || ended_) {
      const std::size_t size = ended_ && cut == std::string::npos ? carried_.size() : cut;
      if (!input_.Problem().empty()) return false;  // the last record may be cut short
      block.append(carried_, 0, size);
      carried_.erase(0, size);
      return !block.empty();
    }
    Fill(carried_.size() + BatchBlockBytes);  // a record longer than a block
  }
}

void BlockReader::Fill(std::size_t size) {
  const std::size_t had = carried_.size();
  if (ended_ || had >= size) return;
  carried_.resize(size);
  const std::streamsize got =
      input_.sgetn(carried_.data() + had, static_cast<std::streamsize>(size - had));
  carried_.resize(had + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
  ended_ = carried_.size() < size;
}

// After the last whole record, at or before BatchBlockBytes where it can; npos for none.
std::size_t BlockReader::Cut() {
  std::string_view text(carried_);
  std::size_t cut = std::string::npos;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = CsvText::RecordEnd(text, at, scratch_);
    if (end == std::string::npos) break;
    cut = end;
    if (end >= BatchBlockBytes) break;
    // Most records hold no quote: the block ends after the last line end before its size.
    const std::size_t lastLine = text.rfind('\n', BatchBlockBytes - 1);
    if (lastLine != std::string_view::npos && lastLine >= end &&
        text.substr(end, lastLine - end).find('"') == std::string_view::npos) {
      return lastLine + 1;
    }
    at = end;
  }
  return cut;
}

namespace {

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
    Reached(state).wait(lock, [&] { return stopped_ || states_[n % blocks_.size()] == state; });
    return states_[n % blocks_.size()] == state ? &blocks_[n % blocks_.size()] : nullptr;
  }
  // Wakes only those that wait for the state: the reader for a free block, the writer for a
  // calculated one. Waking every thread at every block costs more than a worker's block.
  void Set(std::size_t n, State state) {
    {
      const std::lock_guard lock(mutex_);
      states_[n % blocks_.size()] = state;
    }
    Reached(state).notify_all();
  }
  // The next block to calculate, for a worker; none once every block read is taken and the
  // input has ended.
  std::optional<std::size_t> Take() {
    std::unique_lock lock(mutex_);
    published_.wait(lock, [&] { return stopped_ || ended_ || taken_ < read_; });
    if (taken_ >= read_) return std::nullopt;
    return taken_++;
  }
  // One more block read, for one worker; or the end, for all.
  void Published(std::size_t count, bool ended = false) {
    {
      const std::lock_guard lock(mutex_);
      read_ = count;
      ended_ = ended;
    }
    if (ended) {
      published_.notify_all();
    } else {
      published_.notify_one();
    }
  }
  // No more blocks: the input ended or the output failed.
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    published_.notify_all();
    for (std::condition_variable& reached : reached_) reached.notify_all();
  }

 private:
  std::condition_variable& Reached(State state) {
    return reached_[static_cast<std::size_t>(state)];
  }

  std::vector<Block> blocks_;
  std::vector<State> states_;
  std::mutex mutex_;
  std::condition_variable published_;
  std::array<std::condition_variable, 3> reached_;  // one for each State
  std::size_t read_ = 0, taken_ = 0;
  bool stopped_ = false, ended_ = false;
};

// One thread: read, calculate, write, a block after the other.
Written RunSerial(BlockReader& reader, const CalculateBlock& calculate, std::string_view command) {
  Block block;
  Written written;
  while (reader.Next(block.input)) {
    calculate(block);
    written.anyFailed |= block.anyFailed;
    if (!WriteOut(command, block.output)) return {false, written.anyFailed};
  }
  return written;
}

Written RunPipelined(BlockReader& reader, const CalculateBlock& calculate, std::string_view command,
                     std::size_t workers) {
  using State = Pipeline::State;
  Pipeline pipeline(workers + 4);
  std::vector<std::jthread> pool;
  std::atomic<std::size_t> total = std::numeric_limits<std::size_t>::max();
  Written written;
  std::jthread writer;
  try {
    for (std::size_t w = 0; w < workers; ++w) {
      pool.emplace_back([&] {
        while (const std::optional<std::size_t> n = pipeline.Take()) {
          Block* block = pipeline.Await(*n, State::Read);
          if (!block) return;
          calculate(*block);
          pipeline.Set(*n, State::Calculated);
        }
      });
    }
    writer = std::jthread([&] {
      for (std::size_t n = 0; n < total.load(); ++n) {
        Block* block = pipeline.Await(n, State::Calculated);
        if (!block) return;
        written.anyFailed |= block->anyFailed;
        if (!WriteOut(command, block->output)) {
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
    return RunSerial(reader, calculate, command);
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

}  // namespace

Written RunBlocks(BlockReader& reader, const CalculateBlock& calculate, std::string_view command) {
  static const std::size_t cores = UsableCores();
  return cores == 1 ? RunSerial(reader, calculate, command)
                    : RunPipelined(reader, calculate, command, cores);
}
