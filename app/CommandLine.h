#pragma once
// The command line is answered before Qt starts, so --help and --version need no display.

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct CommandLineReply {
  int status = 0;
  bool toStandardError = false;
  std::string text;
};

// The reply to --help, --version or an argument the program does not take; none when the
// window should open. Qt's own options (-platform, -style, -session, ...) are left to Qt.
std::optional<CommandLineReply> CommandLineAnswer(int argc, const char* const argv[]);

// Reads an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Why the window cannot open in this session, or none. Without a display Qt's platform plugin
// aborts the program with advice that does not apply, so the program says so first. The
// platform is -platform's or QT_QPA_PLATFORM's; one that draws off any screen (offscreen,
// minimal, ...) needs no display, xcb needs DISPLAY or -display, wayland WAYLAND_DISPLAY.
std::optional<std::string> NoDisplayReason(int argc, const char* const argv[],
                                           const EnvironmentLookup& env);

// Why Qt could not start the window's platform, in one line: none of the plugins asked for (by
// -platform or QT_QPA_PLATFORM) is one the installation has (`available`), or the display of the
// first that is does not answer. Qt's own message would advise reinstalling the program.
std::string PlatformFailure(int argc, const char* const argv[], const EnvironmentLookup& env,
                            std::vector<std::string> available);

// What both programs do before a window: answers --help, --version, an argument the program
// does not take, or a session without a display, on the terminal, and gives the exit status;
// none when the window may open.
std::optional<int> AnswerBeforeWindow(int argc, const char* const argv[]);
