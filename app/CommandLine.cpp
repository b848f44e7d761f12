#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int UsageError = 2;

constexpr std::string_view Usage =
    "Usage: gaseos [--help | --version]\n"
    "Opens the Gas EOS Calculator window: the pressure, volume or mass of a real gas by the\n"
    "Beattie-Bridgeman equation of state.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform and -style, are passed to Qt.\n"
    "More in the manual page: man gaseos\n";

// QGuiApplication's and QApplication's documented options; a session manager restores the
// window with -session.
constexpr std::array<std::string_view, 12> QtOptionsWithValue{
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet"};
constexpr std::array<std::string_view, 2> QtFlags{"-reverse", "-widgetcount"};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view arg) {
  return std::find(list.begin(), list.end(), arg) != list.end();
}

// -style=fusion as well as -style fusion.
bool QtOptionWithInlineValue(std::string_view arg) {
  const std::size_t equals = arg.find('=');
  return equals != std::string_view::npos && Listed(QtOptionsWithValue, arg.substr(0, equals));
}

CommandLineReply Refused(std::string_view arg, std::string_view why) {
  std::string text = "gaseos: ";
  text.append(why).append(" '").append(arg).append("'\n").append(Usage);
  return {UsageError, true, text};
}

}  // namespace

std::optional<CommandLineReply> CommandLineAnswer(int argc, const char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return CommandLineReply{0, false, std::string(Usage)};
    if (arg == "--version") {
      return CommandLineReply{0, false, std::string("gaseos ") + GASEOS_VERSION + "\n"};
    }
    if (Listed(QtFlags, arg) || QtOptionWithInlineValue(arg)) continue;
    if (Listed(QtOptionsWithValue, arg)) {
      if (++i == argc) return Refused(arg, "missing value after");
      continue;
    }
    return Refused(arg, arg.starts_with('-') ? "unknown option" : "unexpected argument");
  }
  return std::nullopt;
}
