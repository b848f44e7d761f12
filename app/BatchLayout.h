#pragma once
// A batch's header row: which column holds each input, with its unit, and which are copied to
// the output. Columns the program computes (ResultPrefix) are dropped: a batch's output reads
// back as a batch.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Batch.h"

struct BatchColumn {
  std::size_t index = 0;
  std::string_view unit;  // a view of the header's name
};

// Where the header puts each input, and its names as given.
struct BatchLayout {
  std::vector<std::string> header;
  std::optional<BatchColumn> gas, temperature, pressure, volume, mass;
  std::vector<std::size_t> copied;  // the columns written back: all but computed ones
};

// Places every column of layout.header; gives why the header cannot be taken, or nothing.
std::string ReadLayout(BatchLayout& layout, BatchFormat format);
