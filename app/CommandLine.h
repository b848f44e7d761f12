#pragma once
// The command line is answered before Qt starts, so --help and --version need no display.

#include <optional>
#include <string>

struct CommandLineReply {
  int status = 0;
  bool toStandardError = false;
  std::string text;
};

// The reply to --help, --version or an argument the program does not take; none when the
// window should open. Qt's own options (-platform, -style, -session, ...) are left to Qt.
std::optional<CommandLineReply> CommandLineAnswer(int argc, const char* const argv[]);
