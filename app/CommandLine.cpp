#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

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
  text.append(why).append(" '").append(arg).append("'\nTry 'gaseos --help'\n");
  return {UsageError, true, text};
}

// The value of a Qt option, "-platform xcb" or "-platform=xcb", the last given; empty when none.
std::string_view QtArgument(int argc, const char* const argv[], std::string_view option) {
  std::string_view value;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(option) && arg.substr(option.size()).starts_with('=')) {
      value = arg.substr(option.size() + 1);
    }
    if (arg == option && i + 1 < argc) value = argv[++i];
  }
  return value;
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

// The platform list Qt is asked for: -platform's, else QT_QPA_PLATFORM's; empty for Qt's own.
std::string_view RequestedPlatforms(int argc, const char* const argv[],
                                    const EnvironmentLookup& env) {
  const std::string_view platforms = QtArgument(argc, argv, "-platform");
  if (platforms.empty() && Set(env, "QT_QPA_PLATFORM")) return env("QT_QPA_PLATFORM");
  return platforms;
}

// The plugin names of a platform list ("wayland;xcb:nograb"), without their options.
std::vector<std::string_view> PluginNames(std::string_view platforms) {
  std::vector<std::string_view> names;
  for (;;) {
    const std::size_t end = platforms.find(';');
    const std::string_view plugin = platforms.substr(0, end);
    names.push_back(plugin.substr(0, plugin.find(':')));
    if (end == std::string_view::npos) return names;
    platforms.remove_prefix(end + 1);
  }
}

std::string OrDefault(const EnvironmentLookup& env, const char* name, std::string_view fallback) {
  return std::string(Set(env, name) ? std::string_view(env(name)) : fallback);
}

// The first plugin of a platform list that is installed, by its installed name; empty when
// none is. Qt matches a plugin's name in any letter case.
std::string FirstInstalled(std::string_view platforms, const std::vector<std::string>& available) {
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  for (std::string_view name : PluginNames(platforms)) {
    for (const std::string& plugin : available) {
      const bool same = std::equal(plugin.begin(), plugin.end(), name.begin(), name.end(),
                                   [&lower](char x, char y) { return lower(x) == lower(y); });
      if (same) return plugin;
    }
  }
  return {};
}

std::string NoPlugin(std::string_view platforms, std::vector<std::string> available) {
  std::sort(available.begin(), available.end());
  std::string text =
      std::string("gaseos: no platform plugin '").append(platforms) + "'; available:";
  for (std::size_t i = 0; i < available.size(); ++i) {
    text.append(i == 0 ? " " : ", ").append(available[i]);
  }
  return text + "\n";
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
  const std::string_view platforms = RequestedPlatforms(argc, argv, env);
  if (platforms.empty()) return x11 || wayland ? std::nullopt : std::optional(none);
  // Qt tries the plugins of a list in turn.
  for (std::string_view plugin : PluginNames(platforms)) {
    if (Displays(plugin, x11, wayland)) return std::nullopt;
  }
  return none;
}

std::string PlatformFailure(int argc, const char* const argv[], const EnvironmentLookup& env,
                            std::vector<std::string> available) {
  const std::string_view platforms = RequestedPlatforms(argc, argv, env);
  std::string plugin = FirstInstalled(platforms, available);
  if (!platforms.empty() && plugin.empty()) return NoPlugin(platforms, std::move(available));
  if (plugin.empty()) {
    plugin = Set(env, "DISPLAY") || HasArgument(argc, argv, "-display") ? "xcb" : "wayland";
  }
  std::string display;
  if (plugin == "xcb") {
    display = QtArgument(argc, argv, "-display");
    if (display.empty()) display = OrDefault(env, "DISPLAY", "");
  } else if (plugin.starts_with("wayland")) {
    display = OrDefault(env, "WAYLAND_DISPLAY", "wayland-0");
  } else {
    return "gaseos: the platform plugin '" + plugin + "' cannot start\n";
  }
  return "gaseos: cannot open the display '" + display + "'\n";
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
    if (reply->toStandardError) {
      std::fputs(reply->text.c_str(), stderr);
      return reply->status;
    }
    const bool written = std::fputs(reply->text.c_str(), stdout) >= 0;
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return reply->status;
    const std::string why =
        std::string("gaseos: cannot write the output: ") + std::strerror(errno) + "\n";
    std::fputs(why.c_str(), stderr);
    return EXIT_FAILURE;
  }
  if (const std::optional<std::string> why = NoDisplayReason(argc, argv, std::getenv)) {
    std::fputs(why->c_str(), stderr);
    return EXIT_FAILURE;
  }
  return std::nullopt;
}
