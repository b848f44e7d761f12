// Times the command line as whole processes, from spawn to exit: one gaseos calc against a
// C++ program that only prints a line, and a batch of 10,000 rows. The commands run in turn,
// 30 times each after one untimed warm-up run apiece; writes the medians as JSON.
//   gaseos-process-driver OUT.json GASEOS PRINT_LINE BATCH_FILE
// BATCH_FILE is written here: 10,000 states of all ten gases, a third each solved for
// pressure, volume and mass.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "SpawnTimes.h"

extern char** environ;

namespace {

constexpr int Runs = 30;
constexpr int BatchRows = 10000;

[[noreturn]] void Quit(const std::string& why) {
  std::fprintf(stderr, "gaseos-process-driver: %s\n", why.c_str());
  std::exit(EXIT_FAILURE);
}

struct Command {
  std::string name;
  std::vector<std::string> args;
  std::vector<double> ns;
};

// The program's output goes to /dev/null: the figure is the program's own work.
double SpawnToExit(const Command& c) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = c.args;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const long long spawned = NowNs();
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) Quit("cannot start " + c.args[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const long long ended = NowNs();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Quit(c.name + " failed; run it by hand");
  return static_cast<double>(ended - spawned);
}

void WriteBatch(const std::string& path) {
  const char* gases[] = {"Helium", "Neon", "Argon",          "Hydrogen", "Nitrogen",
                         "Oxygen", "Air",  "Carbon Dioxide", "Ammonia",  "Methane"};
  std::ofstream csv(path);
  csv << "gas,temperature_F,pressure_psi,volume_L,mass_g\n";
  for (int i = 0; i < BatchRows; ++i) {
    const double tempF = 20 + (i * 37) % 280;
    const double psi = 50 + (i * 53) % 1500, litres = 5 + (i * 7) % 40, grams = 50 + (i * 11) % 400;
    csv << '"' << gases[i % 10] << "\"," << tempF << ',';
    if (i % 3 != 0) csv << psi;
    csv << ',';
    if (i % 3 != 1) csv << litres;
    csv << ',';
    if (i % 3 != 2) csv << grams;
    csv << '\n';
  }
  if (!csv) Quit("cannot write " + path);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) Quit("usage: gaseos-process-driver OUT.json GASEOS PRINT_LINE BATCH_FILE");
  const std::string gaseos = argv[2], printLine = argv[3], batch = argv[4];
  WriteBatch(batch);
  std::vector<Command> commands{
      {"PrintLineProcess", {printLine}, {}},
      {"CalcProcess",
       {gaseos, "calc", "Nitrogen", "--temperature", "70F", "--volume", "10L", "--mass", "100g"},
       {}},
      {"Batch10000Process", {gaseos, "calc", "--batch", batch}, {}},
  };
  for (const Command& c : commands) SpawnToExit(c);
  // In turn, so that a change in the machine's load falls on all alike.
  for (int run = 0; run < Runs; ++run) {
    for (Command& c : commands) c.ns.push_back(SpawnToExit(c));
  }
  std::ofstream json(argv[1]);
  json << "{\n  \"results\": [\n";
  for (std::size_t i = 0; i < commands.size(); ++i) {
    WriteFigure(json, commands[i].name, commands[i].ns);
    json << (i + 1 < commands.size() ? ",\n" : "\n");
    std::printf("%s: %.2f ms (median of %d)\n", commands[i].name.c_str(),
                Median(commands[i].ns) / 1e6, Runs);
  }
  json << "  ]\n}\n";
  return json ? EXIT_SUCCESS : EXIT_FAILURE;
}
