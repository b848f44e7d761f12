// gaseos calc --batch against the floor: the same million rows through the program and through
// the plainest C++ that does the same solve (BatchFloor.cpp), one core pinned and all cores,
// with and without the reference equation's columns; peak memory at a tenth of the rows and at
// all of them; and the rows where the two disagree in any column (each must write all the
// other's). Medians of RUNS runs, the commands in turn so that a change in the machine's load
// falls on all alike.
//   gaseos-batch-driver OUT.json GASEOS FLOOR FLOOR_WITH_REFERENCE WORK_DIR [RUNS [ROWS]]

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BatchInput.h"
#include "SpawnTimes.h"

namespace {

[[noreturn]] void Quit(const std::string& why) {
  std::fprintf(stderr, "gaseos-batch-driver: %s\n", why.c_str());
  std::exit(EXIT_FAILURE);
}

struct Ran {
  double ns = 0;
  double peakKb = 0;
};

// One run, its output to `output`, on the one core `core` unless it is negative.
Ran Run(const std::vector<std::string>& args, const std::string& output, int core) {
  const long long started = NowNs();
  const pid_t pid = fork();
  if (pid < 0) Quit("cannot fork");
  if (pid == 0) {
    if (core >= 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(core, &one);
      sched_setaffinity(0, sizeof one, &one);
    }
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const long long ended = NowNs();
  // Status 1 is a row that failed, which the program reports and the diff below counts.
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) Quit(args[0] + " failed; run it by hand");
  return {static_cast<double>(ended - started), static_cast<double>(usage.ru_maxrss)};
}

// The last core this process may run on: the one the pinned runs take.
int PinnedCore() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 0;
  int last = 0;
  for (int c = 0; c < CPU_SETSIZE; ++c) last = CPU_ISSET(c, &cores) ? c : last;
  return last;
}

// Physical cores among those this process may run on: hyperthreads of one core count once.
int PhysicalCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  std::set<std::pair<std::string, std::string>> seen;
  for (int c = 0; c < CPU_SETSIZE; ++c) {
    if (!CPU_ISSET(c, &cores)) continue;
    const std::string topology = "/sys/devices/system/cpu/cpu" + std::to_string(c) + "/topology/";
    std::string package, core;
    std::ifstream(topology + "physical_package_id") >> package;
    std::ifstream(topology + "core_id") >> core;
    seen.insert({package, core.empty() ? std::to_string(c) : core});
  }
  return std::max<int>(1, static_cast<int>(seen.size()));
}

// One CSV record's fields; quoted fields (the notes, the citation) hold no line break here.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back().push_back('"');
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

// Rows where a column both files write differs, and rows one of them lacks.
long DifferingRows(const std::string& floorPath, const std::string& batchPath) {
  std::ifstream floor(floorPath), batch(batchPath);
  std::string a, b;
  std::getline(floor, a);
  std::getline(batch, b);
  const std::vector<std::string> floorNames = Fields(a), batchNames = Fields(b);
  std::vector<std::pair<std::size_t, std::size_t>> shared;
  for (std::size_t i = 0; i < floorNames.size(); ++i) {
    const auto at = std::find(batchNames.begin(), batchNames.end(), floorNames[i]);
    if (at != batchNames.end()) shared.emplace_back(i, at - batchNames.begin());
  }
  if (shared.size() != floorNames.size()) Quit("the batch lacks a column the floor writes");
  if (shared.size() != batchNames.size()) Quit("the floor lacks a column the batch writes");
  long differing = 0;
  for (;;) {
    const bool moreFloor = static_cast<bool>(std::getline(floor, a));
    const bool moreBatch = static_cast<bool>(std::getline(batch, b));
    if (!moreFloor && !moreBatch) break;
    if (moreFloor != moreBatch) {
      ++differing;
      continue;
    }
    const std::vector<std::string> x = Fields(a), y = Fields(b);
    for (const auto& [i, j] : shared) {
      if (i >= x.size() || j >= y.size() || x[i] != y[j]) {
        if (differing++ < 5)
          std::fprintf(stderr, "differs: %s\n  batch: %s\n", a.c_str(), b.c_str());
        break;
      }
    }
  }
  return differing;
}

struct Figure {
  std::string name, unit;
  double value;
  std::vector<double> runs;
};

void Write(const std::string& path, const std::vector<Figure>& figures) {
  std::ofstream json(path);
  json << "{\n  \"results\": [\n";
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Figure& f = figures[i];
    json << "    {\"name\": \"" << f.name << "\", \"value\": " << f.value << ", \"unit\": \""
         << f.unit << "\", \"runs\": [";
    for (std::size_t r = 0; r < f.runs.size(); ++r) json << (r != 0 ? ", " : "") << f.runs[r];
    json << "]}" << (i + 1 < figures.size() ? ",\n" : "\n");
    std::printf("%s: %.4g %s\n", f.name.c_str(), f.value, f.unit.c_str());
  }
  json << "  ]\n}\n";
  if (!json) Quit("cannot write " + path);
}

struct Timed {
  std::string name;
  std::vector<std::string> args;
  int core;
  std::vector<double> ms, peakMb;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 6) {
    Quit(
        "usage: gaseos-batch-driver OUT.json GASEOS FLOOR FLOOR_WITH_REFERENCE WORK_DIR [RUNS "
        "[ROWS]]");
  }
  const std::string gaseos = argv[2], floorProgram = argv[3], floorReference = argv[4];
  const std::string dir = argv[5];
  const int runs = argc > 6 ? std::atoi(argv[6]) : 3;
  const long rows = argc > 7 ? std::atol(argv[7]) : 1000000;
  const std::string input = dir + "/batch-input.csv", tenth = dir + "/batch-input-tenth.csv";
  if (!WriteBatchInput(input, rows) || !WriteBatchInput(tenth, rows / 10)) {
    Quit("cannot write " + input);
  }
  const int core = PinnedCore(), physical = PhysicalCores();

  // What the two write, compared column by column, with the reference and without.
  Run({floorProgram, input}, dir + "/batch-floor.csv", core);
  Run({floorReference, input}, dir + "/batch-floor-reference.csv", core);
  Run({gaseos, "calc", "--batch", input}, dir + "/batch-out.csv", -1);
  Run({gaseos, "calc", "--batch", input, "--no-reference"}, dir + "/batch-out-noref.csv", -1);
  const long differing = DifferingRows(dir + "/batch-floor-reference.csv", dir + "/batch-out.csv") +
                         DifferingRows(dir + "/batch-floor.csv", dir + "/batch-out-noref.csv");

  const std::vector<std::string> batch{gaseos, "calc", "--batch", input};
  std::vector<std::string> noReference = batch;
  noReference.emplace_back("--no-reference");
  std::vector<Timed> timed{
      {"BatchFloor", {floorProgram, input}, core, {}, {}},
      {"BatchFloorWithReference", {floorReference, input}, core, {}, {}},
      {"BatchOneCoreNoReference", noReference, core, {}, {}},
      {"BatchOneCore", batch, core, {}, {}},
      {"BatchAllCoresNoReference", noReference, -1, {}, {}},
      {"BatchAllCores", batch, -1, {}, {}},
      {"BatchTenthPeak", {gaseos, "calc", "--batch", tenth}, -1, {}, {}},
  };
  for (int run = 0; run < runs; ++run) {
    for (Timed& t : timed) {
      const Ran r = Run(t.args, "/dev/null", t.core);
      t.ms.push_back(r.ns / 1e6);
      t.peakMb.push_back(r.peakKb * 1024 / 1e6);
    }
  }
  std::vector<Figure> figures;
  for (const Timed& t : timed) {
    if (t.name != "BatchTenthPeak") figures.push_back({t.name, "ms", Median(t.ms), t.ms});
  }
  const auto median = [&timed](const std::string& name, bool peak) {
    for (const Timed& t : timed) {
      if (t.name == name) return Median(peak ? t.peakMb : t.ms);
    }
    Quit("no run " + name);
  };
  figures.push_back({"BatchPeak", "MB", median("BatchAllCores", true), {}});
  figures.push_back({"BatchTenthPeak", "MB", median("BatchTenthPeak", true), {}});
  // Speed-ups as ratios of times; the ideal counts at most twelve physical cores.
  const double ideal = std::min(physical, 12);
  figures.push_back({"BatchPhysicalCores", "n", static_cast<double>(physical), {}});
  figures.push_back({"BatchIdealSpeedUp", "x", ideal, {}});
  figures.push_back(
      {"BatchSpeedUp", "x", median("BatchOneCore", false) / median("BatchAllCores", false), {}});
  figures.push_back(
      {"BatchSpeedUpNoReference",
       "x",
       median("BatchOneCoreNoReference", false) / median("BatchAllCoresNoReference", false),
       {}});
  figures.push_back({"BatchRowsDifferingFromFloor", "n", static_cast<double>(differing), {}});
  Write(argv[1], figures);
  return EXIT_SUCCESS;
}
