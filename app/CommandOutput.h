#pragma once
// How a subcommand ends: its text on standard output, or its complaint on standard error.

#include <string>
#include <string_view>

// Writes the text whole to standard output; false (and says so) when it could not.
bool WriteOut(std::string_view command, std::string_view text);

// "gaseos calc: why", then the usage; gives UsageError.
int Usage(std::string_view command, std::string_view why, std::string_view usage);

// "gaseos calc: why"; gives CalculationFailed.
int Failed(std::string_view command, std::string_view why);

// Flushes standard output; gives status, or CalculationFailed when the output was lost.
int Finish(std::string_view command, int status);
