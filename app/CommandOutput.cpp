#include "app/CommandOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/Subcommands.h"

namespace {

void Complain(std::string_view command, std::string_view why) {
  std::string line = "gaseos ";
  line.append(command).append(": ").append(why).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

bool WriteOut(std::string_view command, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size()) return true;
  Complain(command, std::string("cannot write the output: ") + std::strerror(errno));
  return false;
}

int Usage(std::string_view command, std::string_view why, std::string_view usage) {
  Complain(command, why);
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return UsageError;
}

void Note(std::string_view command, std::string_view text) {
  Complain(command, std::string("note: ").append(text));
}

int Failed(std::string_view command, std::string_view why) {
  Complain(command, why);
  return CalculationFailed;
}

int Finish(std::string_view command, int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  Complain(command, std::string("cannot write the output: ") + std::strerror(errno));
  return CalculationFailed;
}

std::optional<int> AnswerUsage(std::string_view command, const Arguments& args,
                               std::string_view usage) {
  if (!args.problem.empty()) return Usage(command, args.problem, usage);
  if (!args.help) return std::nullopt;
  WriteOut(command, usage);
  return Finish(command, 0);
}
