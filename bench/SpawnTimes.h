#pragma once
// What the drivers that time whole processes share: the clock they read, the median they keep,
// and the figure they write as JSON, {"name", "value" in ms, "unit", "runs_ms"}.

#include <time.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

inline long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t mid = v.size() / 2;
  return v.size() % 2 != 0 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

inline void WriteFigure(std::ofstream& json, const std::string& name,
                        const std::vector<double>& ns) {
  json << "    {\"name\": \"" << name << "\", \"value\": " << Median(ns) / 1e6
       << ", \"unit\": \"ms\", \"runs_ms\": [";
  for (std::size_t i = 0; i < ns.size(); ++i) json << (i != 0 ? ", " : "") << ns[i] / 1e6;
  json << "]}";
}
