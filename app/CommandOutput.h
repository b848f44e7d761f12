#pragma once
// How a subcommand ends: its text on standard output, or its complaint on standard error.

#include <optional>
#include <string>
#include <string_view>

#include "app/Arguments.h"

// Writes the text whole to standard output; false (and says so, once) when it could not.
bool WriteOut(std::string_view command, std::string_view text);

// "gaseos calc: why", then where the usage is; gives UsageError.
int Usage(std::string_view command, std::string_view why);

// "gaseos calc: why" for an input that cannot be read; gives UsageError.
int Unreadable(std::string_view command, std::string_view why);

// "gaseos chart: note: text" on standard error, for a doubt that stops nothing.
void Note(std::string_view command, std::string_view text);

// "gaseos calc: why"; gives CalculationFailed.
int Failed(std::string_view command, std::string_view why);

// Flushes standard output; gives status, or CalculationFailed when any output was lost (a note
// on standard error included).
int Finish(std::string_view command, int status);

// The arguments' problem as a usage error, or --help answered with the usage; gives the exit
// status then, none when the command goes on.
std::optional<int> AnswerUsage(std::string_view command, const Arguments& args,
                               std::string_view usage);
