// A batch row that calculates allocates nothing once the thread's buffers have grown: counted by
// this binary's own operator new over a longer and a shorter run of the same rows, whose
// difference is what the extra rows cost.

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "CountedNew.h"
#include "app/Batch.h"

namespace {

// Rows with none to four notes in turn, so that each row's notes are written over longer or
// shorter ones: reference names longer than a short string holds, fifteen-digit temperatures,
// gases and fields in the places another note had a text.
constexpr const char* Rows =
    "Air,70,,10,2000\n"
    "Nitrogen,-250.123456789012,500,,100\n"
    "Air,70,,10,100\n"
    "Carbon Dioxide,50,,1,600\n"
    "Argon,900.123456789012,1000,,100\n"
    "Ammonia,60,,2,1500\n"
    "Helium,-300.987654321098,100,5,\n";

std::string WriteRows(int times) {
  const std::string path = testing::TempDir() + "rows-" + std::to_string(times) + ".csv";
  std::ofstream file(path);
  file << "gas,temperature_F,pressure_psi,volume_L,mass_g\n";
  for (int i = 0; i < times; ++i) file << Rows;
  return path;
}

// The batch's output goes to /dev/null, the test's own stays on standard output.
long AllocationsOfBatch(const std::string& path) {
  std::fflush(stdout);
  const int kept = dup(STDOUT_FILENO);
  if (!std::freopen("/dev/null", "w", stdout)) return -1;
  const long before = allocations;
  const int status = RunBatch(path, BatchFormat::Csv);
  const long made = allocations - before;
  std::fflush(stdout);
  dup2(kept, STDOUT_FILENO);
  close(kept);
  return status == 0 ? made : -1;
}

TEST(BatchAllocations, RowsWithNotesAllocateNothingOnceWarm) {
  // On one core the batch calculates on this thread, whose buffers outlive a run.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::string shorter = WriteRows(300), longer = WriteRows(600);
  ASSERT_GE(AllocationsOfBatch(shorter), 0);  // warms the thread's buffers
  const long shorterRun = AllocationsOfBatch(shorter);
  EXPECT_GE(shorterRun, 0);
  EXPECT_EQ(AllocationsOfBatch(longer), shorterRun);
}

}  // namespace
