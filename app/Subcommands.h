#pragma once
// gaseos calc and gaseos chart: the window's calculations without a window. Each takes the
// arguments after its own name, writes to standard output and standard error, and gives the
// exit status: 0 done, 1 a calculation failed (the window's message on standard error), 2 the
// arguments cannot be taken (with the usage on standard error).

#include <span>

inline constexpr int CalculationFailed = 1;
inline constexpr int UsageError = 2;

int RunCalc(std::span<const char* const> args);
int RunChart(std::span<const char* const> args);
