#pragma once
// gaseos calc --batch: one state per row of a CSV file, each row written back with its results
// or its error; a failed row does not stop the others.

#include <string_view>

enum class BatchFormat : unsigned char { Csv, JsonLines };

// FILE, or "-" for standard input. Gives 0, 1 when any row failed (after all rows are written),
// or 2 when the file cannot be read or its header cannot be taken.
// Without withReference the reference equation's columns stay empty (null in JSON).
int RunBatch(std::string_view file, BatchFormat format, bool withReference = true);
