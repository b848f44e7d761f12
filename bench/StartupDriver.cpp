// Spawns the start-up probes in turn (on the offscreen platform unless QT_QPA_PLATFORM names
// another), 20 times each after one untimed warm-up run apiece, and
// writes as JSON the median times from spawn to the first paint event (NAME) and to the end of
// the first frame (NAMEPainted) of each, and the median of its peak resident memory at that end
// (NAMEPeak).
//   gaseos-startup-driver OUT.json NAME=PROBE...

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SpawnTimes.h"

extern char** environ;

namespace {

constexpr int Runs = 20;

[[noreturn]] void Quit(const std::string& why) {
  std::fprintf(stderr, "gaseos-startup-driver: %s\n", why.c_str());
  std::exit(EXIT_FAILURE);
}

std::string ReadAll(int fd) {
  std::string text;
  std::array<char, 256> chunk{};
  for (ssize_t n; (n = read(fd, chunk.data(), chunk.size())) > 0;) {
    text.append(chunk.data(), static_cast<std::size_t>(n));
  }
  return text;
}

struct Times {
  double firstPaint, painted;  // ns after the spawn
  double peakKb;
};

Times SpawnToPaint(const std::string& probe) {
  std::array<int, 2> out{};
  if (pipe(out.data()) != 0) Quit("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The toolkit's warnings of the offscreen platform would bury the figures; a probe that fails
  // is run again by hand to see them.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::string arg0 = probe;
  std::array<char*, 2> argv{arg0.data(), nullptr};
  pid_t pid = 0;
  const long long spawned = NowNs();
  const int failed = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (failed != 0) Quit("cannot start " + probe);
  const std::string printed = ReadAll(out[0]);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  long long paint = 0, painted = 0;
  long peakKb = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(printed.c_str(), "%lld %lld %ld", &paint, &painted, &peakKb) != 3) {
    Quit(probe + " did not report a paint; run it with QT_QPA_PLATFORM=offscreen to see why");
  }
  return {static_cast<double>(paint - spawned), static_cast<double>(painted - spawned),
          static_cast<double>(peakKb)};
}

struct Probe {
  std::string name, path;
  std::vector<double> firstPaint, painted, peakKb;
};

void WritePeak(std::ofstream& json, const std::string& name, const std::vector<double>& kb) {
  json << "    {\"name\": \"" << name << "\", \"value\": " << Median(kb)
       << ", \"unit\": \"KiB\", \"runs_kib\": [";
  for (std::size_t i = 0; i < kb.size(); ++i) json << (i != 0 ? ", " : "") << kb[i];
  json << "]}";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) Quit("usage: gaseos-startup-driver OUT.json NAME=PROBE...");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // unless the run asks for another, as on X11
  std::vector<Probe> probes;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos) Quit("not NAME=PROBE: " + arg);
    probes.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}, {}});
  }
  for (const Probe& p : probes) SpawnToPaint(p.path);
  // In turn, so that a change in the machine's load falls on all alike.
  for (int run = 0; run < Runs; ++run) {
    for (Probe& p : probes) {
      const Times t = SpawnToPaint(p.path);
      p.firstPaint.push_back(t.firstPaint);
      p.painted.push_back(t.painted);
      p.peakKb.push_back(t.peakKb);
    }
  }
  std::ofstream json(argv[1]);
  json << "{\n  \"results\": [\n";
  for (std::size_t i = 0; i < probes.size(); ++i) {
    WriteFigure(json, probes[i].name, probes[i].firstPaint);
    json << ",\n";
    WriteFigure(json, probes[i].name + "Painted", probes[i].painted);
    json << ",\n";
    WritePeak(json, probes[i].name + "Peak", probes[i].peakKb);
    json << (i + 1 < probes.size() ? ",\n" : "\n");
    std::printf("%s: first paint %.1f ms, frame painted %.1f ms, peak %.0f KiB (medians of %d)\n",
                probes[i].name.c_str(), Median(probes[i].firstPaint) / 1e6,
                Median(probes[i].painted) / 1e6, Median(probes[i].peakKb), Runs);
  }
  json << "  ]\n}\n";
  return json ? EXIT_SUCCESS : EXIT_FAILURE;
}
