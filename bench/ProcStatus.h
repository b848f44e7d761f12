/*
 * Reads the whole status text once and takes both figures from that one copy, ending the program
 * when either entry is absent.
 */
#pragma once
// The process's resident memory as /proc/self/status gives it, for the memory probes.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "BenchSteps.h"

struct Resident {
  long peakKb = 0;  // VmHWM
  long nowKb = 0;   // VmRSS
};

inline Resident ReadResident() {
  std::ifstream file("/proc/self/status");
  const std::string status((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  const auto entry = [&status](const std::string& key) {
    // The leading newline ties the key to a line's start; the 2 added below skips that newline and
    // the colon.
    const std::size_t at = status.find("\n" + key + ":");
    if (at == std::string::npos)
      Abandon("no " + QString::fromStdString(key) + " in /proc/self/status");
    return std::strtol(status.c_str() + at + key.size() + 2, nullptr, 10);
  };
  return {entry("VmHWM"), entry("VmRSS")};
}
