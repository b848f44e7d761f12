#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int UsageError = 2;

constexpr std::string_view Usage =
    "Usage: gaseos [--help | --version]\n"
    "       gaseos calc GAS --temperature T and two of --pressure P, --volume V, --mass M\n"
    "       gaseos chart GAS --mass M --volume V --from T --to T\n"
    "Opens the Gas EOS Calculator window: the pressure, volume or mass of a real gas by the\n"
    "Beattie-Bridgeman equation of state. calc and chart compute the same without a window;\n"
    "gaseos calc --help and gaseos chart --help say how.\n"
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

std::string_view PlatformArgument(int argc, const char* const argv[]) {
  std::string_view platform;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("-platform=")) platform = arg.substr(arg.find('=') + 1);
    if (arg == "-platform" && i + 1 < argc) platform = argv[++i];
  }
  return platform;
}

bool HasArgument(int argc, const char* const argv[], std::string_view wanted) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == wanted || (arg.starts_with(wanted) && arg[wanted.size()] == '=')) return true;
  }
  return false;
}

bool Set(const EnvironmentLookup& env, const char* name) {
  const char* value = env(name);
  return value != nullptr && *value != '\0';
}

// One plugin name of a platform list ("wayland;xcb"), without its options ("xcb:nograb").
bool Displays(std::string_view plugin, bool x11, bool wayland) {
  plugin = plugin.substr(0, plugin.find(':'));
  if (plugin == "xcb") return x11;
  if (plugin.starts_with("wayland")) return wayland;
  return !plugin.empty();
}

}  // namespace

std::optional<std::string> NoDisplayReason(int argc, const char* const argv[],
                                           const EnvironmentLookup& env) {
  const bool x11 = Set(env, "DISPLAY") || HasArgument(argc, argv, "-display");
  const bool wayland = Set(env, "WAYLAND_DISPLAY");
  const std::string none =
      "gaseos: no display: the window needs a graphical session (DISPLAY or WAYLAND_DISPLAY)\n";
  std::string_view platforms = PlatformArgument(argc, argv);
  if (platforms.empty() && Set(env, "QT_QPA_PLATFORM")) platforms = env("QT_QPA_PLATFORM");
  if (platforms.empty()) return x11 || wayland ? std::nullopt : std::optional(none);
  // Qt tries the plugins of a list in turn.
  for (;;) {
    const std::size_t end = platforms.find(';');
    if (Displays(platforms.substr(0, end), x11, wayland)) return std::nullopt;
    if (end == std::string_view::npos) return none;
    platforms.remove_prefix(end + 1);
  }
}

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

std::optional<int> AnswerBeforeWindow(int argc, const char* const argv[]) {
  if (const std::optional<CommandLineReply> reply = CommandLineAnswer(argc, argv)) {
    std::fputs(reply->text.c_str(), reply->toStandardError ? stderr : stdout);
    return reply->status;
  }
  if (const std::optional<std::string> why = NoDisplayReason(argc, argv, std::getenv)) {
    std::fputs(why->c_str(), stderr);
    return EXIT_FAILURE;
  }
  return std::nullopt;
}
