#pragma once
// A batch's input read, calculated and written a block of whole records at a time: one thread
// reads, a fixed pool calculates, one writes the blocks in their order, so that the three
// overlap. A block's input is about BatchBlockBytes; a row's output is about 600 bytes, ten
// times its input, so the blocks in flight hold a few megabytes whatever the number of rows.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "app/Csv.h"
#include "app/InputFile.h"

inline constexpr std::size_t BatchBlockBytes = 1 << 14;

struct Block {
  std::string input;   // whole records
  std::string output;  // their rows
  bool anyFailed = false;
};

// The input's bytes a block at a time, cut after a whole record; what follows the cut starts
// the next block.
class BlockReader {
 public:
  explicit BlockReader(InputFile& input) : input_(input) {}

  // The header's record; false when the input holds none.
  bool Header(CsvView& header);
  // False when the input is read to its end (or cannot be read further).
  bool Next(std::string& block);

 private:
  void Fill(std::size_t size);
  std::size_t Cut();

  InputFile& input_;
  std::string carried_, header_;
  CsvView scratch_;
  bool ended_ = false;
};

// Each block calculated in place: its output written and anyFailed set from its input.
using CalculateBlock = std::function<void(Block&)>;

struct Written {
  bool ok = true;  // false: the output could not be written, which WriteOut reported
  bool anyFailed = false;
};

// Every block the reader gives, calculated (on as many threads as the process may use) and
// written to standard output in the input's order.
Written RunBlocks(BlockReader& reader, const CalculateBlock& calculate, std::string_view command);
