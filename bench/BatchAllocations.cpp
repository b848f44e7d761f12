// Heap allocations per row of gaseos calc --batch, CSV and JSON: the batch run in this process
// on 2,000 and on 4,000 rows of the batch benchmark's input, with every operator new counted;
// the difference, per row, is what a row costs. The process keeps to one core, where the batch
// calculates on this thread, and runs once before counting: each calculating thread grows its
// buffers over its first rows, and the pipeline makes its threads afresh for every run, so that
// on more cores the difference would count how many threads the longer run woke, not what a row
// costs. Writes {"results": [...]} as the probes do.
//   gaseos-batch-allocations OUT.json WORK_DIR

#include <sched.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "BatchInput.h"
#include "CountedNew.h"
#include "app/Batch.h"

namespace {

long Allocations(const std::string& input, BatchFormat format) {
  const long before = allocations.load();
  RunBatch(input, format);
  std::fflush(stdout);
  return allocations.load() - before;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) return 2;
  const std::string dir = argv[2], small = dir + "/alloc-2000.csv", large = dir + "/alloc-4000.csv";
  if (!WriteBatchInput(small, 2000) || !WriteBatchInput(large, 4000)) return 1;
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  if (sched_setaffinity(0, sizeof one, &one) != 0) return 1;
  RunBatch(small, BatchFormat::Csv);
  RunBatch(small, BatchFormat::JsonLines);
  std::ofstream json(argv[1]);
  json << "{\n  \"results\": [\n";
  const std::pair<const char*, BatchFormat> formats[] = {
      {"BatchCsvAllocationsPerRow", BatchFormat::Csv},
      {"BatchJsonAllocationsPerRow", BatchFormat::JsonLines}};
  for (const auto& [name, format] : formats) {
    const double perRow =
        static_cast<double>(Allocations(large, format) - Allocations(small, format)) / 2000;
    json << "    {\"name\": \"" << name << "\", \"value\": " << perRow << ", \"unit\": \"n\"}"
         << (format == BatchFormat::Csv ? ",\n" : "\n");
    std::fprintf(stderr, "%s: %.2f\n", name, perRow);
  }
  json << "  ]\n}\n";
  return json ? 0 : 1;
}
