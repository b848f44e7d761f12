#include "app/CommandOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/Subcommands.h"
#include "app/Texts.h"

namespace {

// Set once the output has failed and said so, so that it says so once.
bool outputLost = false;

void Complain(std::string_view command, std::string_view why) {
  const std::string line = Concat("gaseos ", command, ": ", why, "\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Lost(std::string_view command) {
  if (!outputLost) Complain(command, Concat("cannot write the output: ", std::strerror(errno)));
  outputLost = true;
}

}  // namespace

bool WriteOut(std::string_view command, std::string_view text) {
  if (!outputLost && std::fwrite(text.data(), 1, text.size(), stdout) == text.size()) return true;
  Lost(command);
  return false;
}

int Usage(std::string_view command, std::string_view why) {
  Complain(command, why);
  const std::string hint = Concat("Try 'gaseos ", command, " --help'\n");
  std::fwrite(hint.data(), 1, hint.size(), stderr);
  return UsageError;
}

int Unreadable(std::string_view command, std::string_view why) {
  Complain(command, why);
  return UsageError;
}

void Note(std::string_view command, std::string_view text) {
  Complain(command, Concat("note: ", text));
}

int Failed(std::string_view command, std::string_view why) {
  Complain(command, why);
  return CalculationFailed;
}

int Finish(std::string_view command, int status) {
  if (!outputLost && (std::fflush(stdout) != 0 || std::ferror(stdout))) Lost(command);
  // A note that standard error lost has no other place to be told.
  return outputLost || std::ferror(stderr) ? CalculationFailed : status;
}

std::optional<int> AnswerUsage(std::string_view command, const Arguments& args,
                               std::string_view usage) {
  if (!args.problem.empty()) return Usage(command, args.problem);
  if (!args.help) return std::nullopt;
  WriteOut(command, usage);
  return Finish(command, 0);
}
