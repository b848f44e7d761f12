// gaseos: the subcommands, answered here without Qt, or the window, whose program this one
// replaces itself with. Loading the Qt libraries takes longer than a whole calculation, so only
// the window program links them.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "app/CommandLine.h"
#include "app/Subcommands.h"
#include "app/Texts.h"

namespace {

constexpr const char* WindowProgram = "gaseos-window";

// Beside this program in the build tree; in the installed tree, where the install rule puts it
// relative to this program (GASEOS_WINDOW_FROM_BINDIR), so an unpacked package works in place.
std::filesystem::path WindowPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = self.parent_path();
  const std::filesystem::path beside = folder / WindowProgram;
  if (!error && access(beside.c_str(), X_OK) == 0) return beside;
  return (folder / GASEOS_WINDOW_FROM_BINDIR / WindowProgram).lexically_normal();
}

int OpenWindow(char* argv[]) {
  const std::filesystem::path window = WindowPath();
  // argv[0] stays as given: Qt names the window's X11 class after it, as the desktop entry expects.
  execv(window.c_str(), argv);
  const std::string why = Concat("gaseos: cannot start the window program ", window.string(), ": ",
                                 std::strerror(errno), "\n");
  std::fputs(why.c_str(), stderr);
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
  if (argc > 1 && args[1] == std::string_view("calc")) return RunCalc(args.subspan(2));
  if (argc > 1 && args[1] == std::string_view("chart")) return RunChart(args.subspan(2));
  if (const std::optional<int> status = AnswerBeforeWindow(argc, argv)) return *status;
  return OpenWindow(argv);
}
