// gaseos calc and gaseos chart as a script runs them: the program itself, with no display, its
// output and its exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "logic/Message.h"

// Starts the built program as a child process and compares its standard output, standard error and
// exit status with expected text and numbers. A test fills a Launch or a plain argument list, the
// spawning helper turns it into redirected files and an environment, and the Ran it returns holds
// what came back. Small readers then cut that output into lines, summary cells, CSV cells or JSON
// objects for the checks. The runs of one process share the same three temporary files, so a run's
// result has to be read into its Ran before the next run starts.
extern char** environ;

namespace {

struct Ran {
  // Stays -1 when the program could not be started, a value no test expects. Otherwise it is the
  // exit status, or 128 plus the signal number if a signal ended the program.
  int status = -1;
  std::string out, err;
};

// Binary mode keeps the bytes as written, which the byte-for-byte comparisons need. A file that
// cannot be opened reads as an empty string, so the failure shows in the caller's comparison.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// How the program is run: its arguments, its standard input (none: closed), where its standard
// output goes (a file of the test's unless given), and variables set in an environment that has
// no display otherwise: neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM.
struct Launch {
  std::vector<std::string> args;
  // nullopt and an empty string differ: nullopt closes descriptor 0 in the child, while "" gives
  // it an empty file that reads as end of input at once.
  std::optional<std::string> input = "";
  // When a path is given here, the output is not read back and Ran::out is empty.
  std::string output;
  // Entries have the form NAME=value and are passed on unfiltered, so a test can set DISPLAY or
  // QT_QPA_PLATFORM here although the inherited ones are dropped.
  std::vector<std::string> env;
};

// Takes the Launch by value because it puts the program's path into the arguments and hands out
// writable pointers into the strings. The redirections are recorded first, carried out in the
// child by posix_spawn, and the files are read after the child has ended.
Ran Gaseos(Launch run) {
  // CTest runs the cases side by side, each in a process of its own.
  const std::string stem = ::testing::TempDir() + "/gaseos-" + std::to_string(getpid());
  // The names depend on the process id alone, so a second run in the same test overwrites the
  // files of the first.
  const std::string in = stem + "-in", out = stem + "-out", err = stem + "-err";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (run.input) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it.
    std::ofstream(in, std::ios::binary) << *run.input;
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_addclose(&files, STDIN_FILENO);
  }
  const std::string output = run.output.empty() ? out : run.output;
  // O_TRUNC matters because the file is reused: without it a short output would be followed by the
  // tail of a longer one from an earlier run.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  // The path has to go in before the pointers are taken below, since inserting moves the strings
  // and would leave pointers already collected dangling.
  run.args.insert(run.args.begin(), GASEOS_PROGRAM);
  std::vector<char*> argv;
  for (std::string& arg : run.args) argv.push_back(arg.data());
  // posix_spawn finds the end of the argument list, and of the environment below, by this null
  // pointer.
  argv.push_back(nullptr);
  // The test's own entries go first and skip the filter, which applies to the inherited variables.
  std::vector<std::string> kept = run.env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // An entry without '=' gives npos here, and substr then takes the whole entry as the name.
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") {
      kept.push_back(entry);
    }
  }
  std::vector<char*> env;
  // The loop needs a reference: pointers into a copy would dangle after each pass. For the same
  // reason kept must not change between here and the spawn.
  for (std::string& entry : kept) env.push_back(entry.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  Ran ran;
  // argv[0] is used as a path, with no search through PATH. A nonzero return is an error number
  // and means there is no child to wait for.
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data()) == 0) {
    int status = 0;
    // Waiting for the end of the child also makes sure its output files are complete before they
    // are read.
    waitpid(pid, &status, 0);
    // Follows the shell's convention, so a crash cannot pass for an ordinary failure: SIGSEGV,
    // signal 11, gives 139, while the tests expect 0, 1 or 2.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&files);
  ran.out = run.output.empty() ? Slurp(out) : "";
  ran.err = Slurp(err);
  return ran;
}

// Short form for the common case. Leaving out the input gives the program an empty standard input,
// not a closed one.
Ran Gaseos(std::vector<std::string> args, const std::string& input = {}) {
  return Gaseos(Launch{std::move(args), input, {}, {}});
}

// The newline that ends the text adds no empty line, but empty lines in between are kept:
// "a\n\nb\n" gives three. A '\r' stays at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Returns the middle of a row written as quantity, tab, value, tab, unit. Both ends are matched
// because one quantity has rows in several units, such as Pressure in psi gauge and psi absolute.
std::string Cell(const std::string& summary, const std::string& quantity, const std::string& unit) {
  for (const std::string& line : Lines(summary)) {
    if (line.starts_with(quantity + "\t") && line.ends_with("\t" + unit)) {
      // The 2 stands for the two tabs. "Volume\t10\tL" has 11 characters, and 11 - 6 - 1 - 2 = 2
      // of them, from position 7, are "10".
      return line.substr(quantity.size() + 1, line.size() - quantity.size() - unit.size() - 2);
    }
  }
  // This text does not begin with a number, so a caller that passes it to std::stod gets an
  // exception and the test fails, and a comparison of strings prints the reason.
  return "no row " + quantity + " [" + unit + "]";
}

// A message as the command line writes it on standard error: a failure, or a note beside a
// result.
std::string Said(const std::string& command, const Message& m) {
  return "gaseos " + command + ": " + EnglishText(m) + "\n";
}
// Ends in a newline like a failure's line, so a failure and its notes can be joined with + into
// the whole expected standard error.
std::string Noted(const std::string& command, const Message& m) {
  return "gaseos " + command + ": note: " + EnglishText(m) + "\n";
}

// Leaves the pressure to be calculated. The batch test gives the same state in its first row and
// compares that row's pressure with the one found from these arguments.
const std::vector<std::string> WorkedExample{"calc",     "Nitrogen", "--temperature", "70F",
                                             "--volume", "10L",      "--mass",        "100g"};

// 100 psi above the atmosphere in every unit, from the factors written out here.
TEST(Subcommands, GaugeAndAbsolutePressuresGiveTheSameState) {
  // The tests use their own copies of the conversion factors, so a changed factor in the program
  // shows up as a difference.
  constexpr double PsiPerPa = 0.000145038, PsiPerAtm = 14.6959, Gauge = 100;
  // Seventeen significant digits are enough to bring a double back unchanged, so writing the
  // pressure as text adds no error of its own.
  const auto text = [](double x, const char* unit) {
    std::ostringstream out;
    out.precision(17);
    out << x << unit;
    return out.str();
  };
  // The first six are gauge pressures, among them psi, Pa, kPa and bar without a suffix; the last
  // three, atm included, count from vacuum. 100 psi gauge is about 689474 Pa or 6.8947 bar, and
  // with the atmosphere added 114.6959 psia or about 7.8046 atm.
  const std::vector<std::string> sameState{
      "100psi",
      "100psig",
      text(Gauge / PsiPerPa, "Pa"),
      text(Gauge / PsiPerPa / 1e3, "kPa"),
      text(Gauge / PsiPerPa / 1e5, "bar"),
      text(Gauge / PsiPerPa / 1e5, "barg"),
      text(Gauge + PsiPerAtm, "psia"),
      text((Gauge + PsiPerAtm) / PsiPerPa / 1e5, "bara"),
      text((Gauge + PsiPerAtm) / PsiPerAtm, "atm"),
  };
  std::string volume;
  for (const std::string& pressure : sameState) {
    const Ran ran =
        Gaseos({"calc", "air", "--temperature", "70F", "--pressure", pressure, "--mass", "100g"});
    ASSERT_EQ(ran.status, 0) << pressure << ran.err;
    EXPECT_NEAR(std::stod(Cell(ran.out, "Pressure", "psi gauge")), Gauge, 1e-9) << pressure;
    EXPECT_NEAR(std::stod(Cell(ran.out, "Pressure", "psi absolute")), Gauge + PsiPerAtm, 1e-9)
        << pressure;
    // The first spelling, "100psi", sets the volume that the later ones have to match, so on the
    // first pass the volume is compared with itself.
    if (volume.empty()) volume = Cell(ran.out, "Volume", "L");
    EXPECT_NEAR(std::stod(Cell(ran.out, "Volume", "L")), std::stod(volume), 1e-9) << pressure;
  }
}

// A parser that keeps the members in their order.
using Json = nlohmann::ordered_json;

// The keys scripts read, in their order: what the manual page lists.
const std::vector<std::string> ResultKeys{"result_gas",
                                          "result_temperature_f",
                                          "result_temperature_c",
                                          "result_temperature_k",
                                          "result_pressure_psi_gauge",
                                          "result_pressure_psi_absolute",
                                          "result_pressure_pa_gauge",
                                          "result_volume_l",
                                          "result_volume_cuin",
                                          "result_mass_g",
                                          "result_mass_lb",
                                          "result_molar_volume_l_per_mol",
                                          "result_density_kg_per_m3",
                                          "result_compressibility_factor",
                                          "result_ideal_gas_pressure_psi_gauge",
                                          "result_reference_equation",
                                          "result_reference_pressure_psi_gauge",
                                          "result_reference_volume_l",
                                          "result_reference_mass_g",
                                          "result_reference_density_kg_per_m3",
                                          "result_reference_state",
                                          "result_reference_deviation_percent",
                                          "result_computed",
                                          "result_last_newton_step_l_per_mol",
                                          "result_notes"};

// Relies on the ordered JSON type: the library's default type sorts members by name, and comparing
// the result with ResultKeys would then fail even for output in the right order.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.items()) keys.push_back(member.key());
  return keys;
}

// Each line parsed as JSON; a line a parser refuses fails the test.
std::vector<Json> JsonLines(const std::string& text) {
  std::vector<Json> objects;
  for (const std::string& line : Lines(text)) {
    // With false as the last argument the parser does not throw on bad text but returns a
    // discarded value. The vector therefore keeps one entry for each line, and the check below can
    // print the offending one.
    objects.push_back(Json::parse(line, nullptr, false));
    EXPECT_FALSE(objects.back().is_discarded()) << line;
  }
  return objects;
}

// The cells of a CSV line, a quoted cell (a citation, notes) as one with its quotes undone.
std::vector<std::string> Split(const std::string& line) {
  // Starts with one cell so that back() is valid from the first character. An empty line therefore
  // gives one empty cell, and a comma at the end gives an empty last cell.
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Two quotes inside a quoted cell stand for one. This has to be tested before the single quote
    // below, which would take the first of the two as the end of the cell.
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      // Skips the second quote of the pair, which would otherwise close the cell.
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// The JSON and the CSV hold what the summary's rows hold, numbers as numbers, and nothing where
// a row holds words in a number's place (a pressure calculation's Newton step).
TEST(Subcommands, JsonAndCsvCarryTheSummaryUnderStableKeys) {
  struct Case {
    std::vector<std::string> args;
    std::string computed;
    // Whether the result has a Newton step. The volume case has a number there; the pressure case
    // has null in JSON and an empty cell in CSV.
    bool newtonStep;
    std::vector<std::string> notes;
  };
  const std::vector<Case> cases{
      {{"calc", "Nitrogen", "--temperature", "600F", "--volume", "10L", "--mass", "100g"},
       "pressure",
       false,
       {EnglishText({MessageId::OutsideRange, {"600"}})}},
      {{"calc", "Nitrogen", "--temperature", "70F", "--pressure", "100psi", "--mass", "100g"},
       "volume",
       true,
       {}},
  };
  // A few rows of the summary and the keys that carry them.
  const std::vector<std::array<std::string, 3>> rows{
      {"result_temperature_k", "Temperature", "K (0 °C = 273.16 K)"},
      {"result_pressure_psi_gauge", "Pressure", "psi gauge"},
      {"result_pressure_pa_gauge", "Pressure", "Pa gauge"},
      {"result_volume_l", "Volume", "L"},
      {"result_density_kg_per_m3", "Density", "kg/m³"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    const Ran tabbed = Gaseos(args);
    args.push_back("--json");
    const Ran json = Gaseos(args);
    // Replaces --json instead of adding to it, because the two options together are a usage error.
    args.back() = "--csv";
    const Ran csv = Gaseos(args);
    ASSERT_EQ(tabbed.status + json.status + csv.status, 0) << tabbed.err << json.err << csv.err;
    const std::vector<Json> objects = JsonLines(json.out);
    ASSERT_EQ(objects.size(), 1U) << json.out;
    const Json& object = objects[0];
    EXPECT_EQ(Keys(object), ResultKeys) << c.computed;
    EXPECT_EQ(object["result_gas"], "Nitrogen");
    EXPECT_EQ(object["result_computed"], c.computed);
    // An empty list becomes an empty JSON array here, so a result without notes has to carry []
    // and not null.
    EXPECT_EQ(object["result_notes"], Json(c.notes));
    EXPECT_EQ(object["result_last_newton_step_l_per_mol"].is_number(), c.newtonStep);
    EXPECT_EQ(object["result_last_newton_step_l_per_mol"].is_null(), !c.newtonStep);
    const std::vector<std::string> lines = Lines(csv.out);
    ASSERT_EQ(lines.size(), 2U) << csv.out;
    const std::vector<std::string> header = Split(lines[0]), cells = Split(lines[1]);
    EXPECT_EQ(header, ResultKeys);
    // Makes sure that the cell at index 23, read next, exists.
    ASSERT_GE(cells.size(), ResultKeys.size() - 1);
    // Index 23, counted from zero, is result_last_newton_step_l_per_mol in ResultKeys. The number
    // has to change if a key is added or removed before it.
    EXPECT_EQ(cells[23].empty(), !c.newtonStep) << lines[1];
    for (const auto& [key, quantity, unit] : rows) {
      const std::string shown = Cell(tabbed.out, quantity, unit);
      // Compares without a tolerance: the JSON number has to parse to the same double as the
      // summary's text. The CSV cell below has to hold the very same digits.
      EXPECT_EQ(object[key], Json(std::stod(shown))) << key;
      // The position in ResultKeys serves as the column number, which holds because the CSV header
      // was compared with ResultKeys above.
      const auto column = std::find(ResultKeys.begin(), ResultKeys.end(), key) - ResultKeys.begin();
      EXPECT_EQ(cells[static_cast<std::size_t>(column)], shown) << key;
    }
  }
}

// Status 1 means that the arguments were understood but the state has no result. The expected
// texts are built from message ids and arguments, so what is fixed here is which message appears
// with which values, not its wording.
TEST(Subcommands, AFailedCalculationGivesTheWindowsMessageAndStatus1) {
  const GasArg nitrogen{4, true};
  struct Case {
    std::vector<std::string> args;
    // The whole of standard error. For the -300F case that is the failure followed by two notes,
    // in that order.
    std::string message;
  };
  const std::vector<Case> cases{
      {{"calc", "Nitrogen", "--temperature", "70F", "--volume", "10L", "--mass", "0g"},
       Said("calc", {MessageId::ZeroMass, {}})},
      {{"calc", "Nitrogen", "--temperature", "70F", "--pressure", "0psia", "--volume", "10L"},
       Said("calc", {MessageId::ZeroPressure, {}})},
      {{"calc", "Nitrogen", "--temperature", "70F", "--pressure", "-0.1bara", "--volume", "10L"},
       Said("calc", {MessageId::BelowVacuum, {}})},
      {{"calc", "Nitrogen", "--temperature", "-1K", "--volume", "10L", "--mass", "100g"},
       Said("calc", {MessageId::BelowAbsoluteZero, {}})},
      {{"calc", "Nitrogen", "--temperature", "-300F", "--pressure", "200psi", "--mass", "100g"},
       Said("calc", {MessageId::NoVolume, {}}) +
           Noted("calc", {MessageId::LiquidAbovePressure, {"-300", nitrogen, "32.02", "200"}}) +
           Noted("calc", {MessageId::ReferenceLiquid,
                          {nitrogen, "Span et al. 2000", "756", "100", "0.1323"}})},
      {{"chart", "Nitrogen", "--mass", "0kg", "--volume", "10L", "--from", "32F", "--to", "192F"},
       Said("chart", {MessageId::NoMassOrVolume, {}})},
  };
  for (const Case& c : cases) {
    const Ran ran = Gaseos(c.args);
    EXPECT_EQ(ran.status, 1) << c.message;
    EXPECT_EQ(ran.err, c.message);
    // Nothing may reach standard output on a failure, so a script cannot take part of a result for
    // a whole one.
    EXPECT_EQ(ran.out, "");
  }
}

// Status 2 separates a wrong command line from a calculation that fails with status 1. Some cases
// pin limits: 501 °F itself is refused as an end, a start of -100F is reported as -60 °F, and a
// step of 1e-9F over the 160 °F from 32F to 192F would give 1.6e11 rows. The --mass case shows
// that "--mass 1g" and "--mass=2g" count as the same option.
TEST(Subcommands, ArgumentsThatCannotBeTakenAreATwoLineUsageErrorNamingThem) {
  struct Case {
    std::vector<std::string> args;
    std::string first;  // the reason, the first of two lines on standard error
  };
  const std::vector<Case> cases{
      {{"calc", "Xenon", "--temperature", "70F", "--volume", "10L", "--mass", "100g"},
       "gaseos calc: 'Xenon' is not one of the ten gases: Helium, Neon, Argon, Hydrogen, Nitrogen, "
       "Oxygen, Air, Carbon Dioxide, Ammonia, Methane"},
      {{"calc", "Nitrogen", "--temperature", "70F", "--volume", "10L", "--mass", "12,5g"},
       "gaseos calc: --mass: '12,5g' is not a number with a unit (g, kg, lb); the decimal point "
       "is '.'"},
      {{"calc", "Nitrogen", "--temperature", "70", "--volume", "10L", "--mass", "100g"},
       "gaseos calc: --temperature: '70' has no unit: give one of F, C, K"},
      {{"calc", "Nitrogen", "--temperature", "70F", "--pressure", "1psi", "--volume", "10L",
        "--mass", "100g"},
       "gaseos calc: give two of pressure, volume and mass (3 given)"},
      {{"calc", "Nitrogen", "--temperature", "70F", "--mass", "100g"},
       "gaseos calc: give two of pressure, volume and mass (1 given)"},
      {{"calc", "Nitrogen", "--volume", "10L", "--mass", "100g"},
       "gaseos calc: no temperature given"},
      {{"calc", "--temperature", "70F", "--volume", "10L", "--mass", "100g"},
       "gaseos calc: no gas given"},
      {{"calc", "Nitrogen", "Air"}, "gaseos calc: unexpected argument 'Air'"},
      {{"calc", "Nitrogen", "--temp", "70F"}, "gaseos calc: unknown option '--temp'"},
      {{"calc", "Nitrogen", "--volume"}, "gaseos calc: missing value after '--volume'"},
      {{"calc", "Nitrogen", "--mass", "1g", "--mass=2g"}, "gaseos calc: '--mass' is given twice"},
      {{"calc", "Nitrogen", "--json", "--csv"}, "gaseos calc: --json and --csv exclude each other"},
      {{"calc", "--batch", "-", "Nitrogen"},
       "gaseos calc: a gas with --batch: the file names each row's gas"},
      {{"chart", "Nitrogen", "--mass", "100g", "--volume", "10L", "--from", "32F", "--to", "501F"},
       "gaseos chart: --to: '501F' must lie below 501 °F"},
      {{"chart", "Nitrogen", "--mass", "100g", "--volume", "10L", "--from", "-100F", "--to",
        "-70F"},
       "gaseos chart: --to: '-70F' must lie above the start, -60 °F"},
      {{"chart", "Nitrogen", "--mass", "100g", "--volume", "10L", "--from", "32F", "--to", "192F",
        "--step", "0F"},
       "gaseos chart: --step: '0F' must be above zero"},
      {{"chart", "Nitrogen", "--mass", "100g", "--volume", "10L", "--from", "32F", "--to", "192F",
        "--step", "1e-9F"},
       "gaseos chart: --step: '1e-9F' gives more than 1000000 rows"},
      {{"chart", "Nitrogen", "--mass", "100g", "--from", "32F", "--to", "192F"},
       "gaseos chart: no --volume given"},
  };
  for (const Case& c : cases) {
    const Ran ran = Gaseos(c.args);
    EXPECT_EQ(ran.status, 2) << c.first;
    EXPECT_EQ(ran.out, "") << c.first;
    // The first argument is the subcommand, so the hint names the help of the command that was
    // run.
    EXPECT_EQ(ran.err, c.first + "\nTry 'gaseos " + c.args[0] + " --help'\n");
  }
}

TEST(Subcommands, HelpIsTheUsageOnStandardOutput) {
  // Declared as std::string because the loop runs over plain character pointers, which could not
  // be joined with + below.
  for (const std::string command : {"calc", "chart"}) {
    const Ran ran = Gaseos({command, "--help"});
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.out.starts_with("Usage: gaseos " + command + " GAS ")) << ran.out;
    EXPECT_EQ(ran.err, "");
  }
}

// The batch's results are the ones a single calc gives; a row that fails says why in its error
// column, and the status says that one did, after every row is written.
TEST(Subcommands, BatchWritesEveryRowAndStatus1WhenOneFailed) {
  const std::string input =
      "gas,temperature_F,volume,mass_g,tank\n"
      "Nitrogen,70,10L,100,\"A, \"\"3\"\"\"\n"
      "Xenon,70,10L,100,B\n"
      "\n"
      "nitrogen,70,10L,12.5.1,C\n"
      "air,70,0.01m3,100,D\n";
  const Ran batch = Gaseos({"calc", "--batch", "-"}, input);
  EXPECT_EQ(batch.status, 1) << batch.err;
  EXPECT_EQ(batch.err, "");
  const std::vector<std::string> lines = Lines(batch.out);
  // The header and four rows: the blank line in the input gives no row of output.
  ASSERT_EQ(lines.size(), 5U) << batch.out;
  std::string header = "gas,temperature_F,volume,mass_g,tank";
  // The expected column order is the input's own columns, then the result keys, then result_error.
  for (const std::string& key : ResultKeys) header += "," + key;
  EXPECT_EQ(lines[0], header + ",result_error");
  // The 25 is the number of entries in ResultKeys and has to follow it. Each comma opens one empty
  // cell, and the comma that starts the error's cell is added separately below.
  const std::string empties(25, ',');  // the results and notes of a row that has none
  const std::string xenon =
      "'Xenon' is not one of the ten gases: Helium, Neon, Argon, Hydrogen, Nitrogen, Oxygen, Air, "
      "Carbon Dioxide, Ammonia, Methane";
  // The message contains commas, so its cell has to be quoted.
  EXPECT_EQ(lines[2], "Xenon,70,10L,100,B" + empties + ",\"" + xenon + "\"");
  EXPECT_EQ(lines[3], "nitrogen,70,10L,12.5.1,C" + empties +
                          ",\"mass_g: '12.5.1' is not a number with a unit (g, kg, lb)\"");
  const Ran single = Gaseos(WorkedExample);
  const std::string psi = Cell(single.out, "Pressure", "psi gauge");
  // The copied tank cell comes out quoted again, with its inner quotes doubled as in the input.
  EXPECT_TRUE(lines[1].starts_with("Nitrogen,70,10L,100,\"A, \"\"3\"\"\",Nitrogen,70,"));
  EXPECT_NE(lines[1].find("," + psi + ","), std::string::npos) << lines[1];
  // After the computed quantity come three empty cells: the Newton step, the notes and the error.
  EXPECT_TRUE(lines[1].ends_with(",pressure,,,")) << lines[1];
  // Input cells are copied as written, "air" and 0.01m3, while result_gas holds the gas's full
  // name.
  EXPECT_TRUE(lines[4].starts_with("air,70,0.01m3,100,D,Air,")) << lines[4];

  const Ran json = Gaseos({"calc", "--batch", "-", "--json"}, input);
  EXPECT_EQ(json.status, 1);
  const std::vector<Json> objects = JsonLines(json.out);
  // One object for each row and none for the header, whose names become the keys.
  ASSERT_EQ(objects.size(), 4U);
  std::vector<std::string> keys{"gas", "temperature_F", "volume", "mass_g", "tank"};
  keys.insert(keys.end(), ResultKeys.begin(), ResultKeys.end());
  keys.emplace_back("result_error");
  for (const Json& object : objects) EXPECT_EQ(Keys(object), keys) << object;
  // Copied columns stay strings.
  EXPECT_EQ(objects[0]["temperature_F"], "70");
  EXPECT_EQ(objects[0]["tank"], "A, \"3\"");
  EXPECT_EQ(objects[0]["result_pressure_psi_gauge"], std::stod(psi));
  EXPECT_EQ(objects[0]["result_notes"], Json::array());
  EXPECT_TRUE(objects[0]["result_error"].is_null());
  EXPECT_EQ(objects[1]["result_error"], xenon);
  // A failed row still has an empty array for its notes, which is why the loop below exempts that
  // key from being null.
  EXPECT_EQ(objects[1]["result_notes"], Json::array());
  for (const std::string& key : ResultKeys) {
    EXPECT_TRUE(key == "result_notes" || objects[1][key].is_null()) << key;
  }
}

// Whatever bytes a copied column holds, each line is JSON a parser takes: bytes that are not
// UTF-8 become U+FFFD, control characters are escaped.
TEST(Subcommands, BatchJsonStaysValidWhateverACopiedColumnHolds) {
  const std::string replacement = "\xEF\xBF\xBD";
  // The first of a pair is what goes between the quotes of the CSV cell, the second what a JSON
  // parser has to read back. The literal is split before "A" because a hex escape would otherwise
  // take the A as another digit. The cell with a zero byte needs its length given, or it would end
  // at that byte.
  const std::vector<std::pair<std::string, std::string>> cells{
      {"\xFF\xFE"
       "A",
       replacement + replacement + "A"},
      {"caf\xC3", "caf" + replacement},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\x01\x1F\t\\\"\"", "\x01\x1F\t\\\""},
      {"20 °C", "20 °C"},
  };
  // The column name holds a bad byte too, so the replacement is tested on a key as well as on
  // values.
  std::string input = "gas,temperature_F,volume_L,mass_g,tank\xFF\n";
  for (const auto& [cell, read] : cells) input += "Nitrogen,70,10,100,\"" + cell + "\"\n";
  const Ran ran = Gaseos({"calc", "--batch", "-", "--json"}, input);
  EXPECT_EQ(ran.status, 0) << ran.err;
  const std::vector<Json> objects = JsonLines(ran.out);
  ASSERT_EQ(objects.size(), cells.size()) << ran.out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // value() returns null when the key is absent, so a wrongly written key fails the comparison.
    // Using [] on a const object requires the key to exist.
    EXPECT_EQ(objects[i].value("tank" + replacement, Json()), cells[i].second) << i;
  }
}

// A batch's output is a batch: its computed columns are skipped as input and computed anew,
// the input's own columns (a notes or an error column among them) are copied as they were.
TEST(Subcommands, ABatchsOutputReadBackGivesTheSameRows) {
  const std::string input =
      "gas,Temperature_F,pressure_psi,volume_L,mass,notes,error,RESULT_Volume_L\n"
      "Nitrogen,70,,10,100g,mine,none,999\n"
      "air,21C,100,,0.1kg,,,\n"
      "argon,70,3000,11.1,,\"a, b\",,\n"
      "Xenon,70,1,1,,,,\n"
      "ammonia,-40,500,,1kg,,,\n";
  const Ran first = Gaseos({"calc", "--batch", "-"}, input);
  EXPECT_EQ(first.status, 1) << first.err;
  // RESULT_Volume_L does not appear between error and result_gas: an input column that bears a
  // result's name is dropped whatever its case, and its 999 goes with it.
  EXPECT_TRUE(
      first.out.starts_with("gas,Temperature_F,pressure_psi,volume_L,mass,notes,error,"
                            "result_gas,"))
      << first.out;
  EXPECT_EQ(Lines(first.out).size(), 6U);
  // The first output is now the input, complete with its result columns and result_error.
  const Ran again = Gaseos({"calc", "--batch", "-"}, first.out);
  EXPECT_EQ(again.status, 1) << again.err;
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(again.err, "");
  const Ran json = Gaseos({"calc", "--batch", "-", "--json"}, input);
  const Ran jsonAgain = Gaseos({"calc", "--batch", "-", "--json"}, first.out);
  // In JSON too, the original input and its CSV output have to give the same text.
  EXPECT_EQ(jsonAgain.out, json.out);
}

// Batches whose output was written down before the batch's row writer was rewritten for speed:
// a mix of pressure and volume solves over eight gases, and rows that fail, carry notes, quote,
// span lines or give units on their values, with CRLF line ends and a byte order mark.
TEST(Subcommands, ABatchWritesTheBytesItAlwaysHas) {
  const std::string data = GASEOS_BATCH_DATA;
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases{
      {"mix.csv", {}, "mix.out.csv"},
      {"edge.csv", {}, "edge.out.csv"},
      {"edge.csv", {"--json"}, "edge.out.jsonl"},
  };
  for (const auto& [input, options, expected] : cases) {
    std::vector<std::string> args{"calc", "--batch", data + "/" + input};
    args.insert(args.end(), options.begin(), options.end());
    const Ran ran = Gaseos(args);
    EXPECT_EQ(ran.out, Slurp(data + "/" + expected)) << expected;
    // The rows of mix.csv all succeed, while edge.csv holds rows that fail and so gives status 1
    // even when the output is as expected.
    EXPECT_EQ(ran.status, input == "mix.csv" ? 0 : 1) << expected << ran.err;
  }
  // The first 300 rows of the mix as JSON.
  std::string head;
  for (const std::string& line : Lines(Slurp(data + "/mix.csv"))) {
    // 301 lines are the header and 300 rows. The test comes before the append, so the copying
    // stops at exactly that many.
    if (Lines(head).size() == 301) break;
    head += line + "\n";
  }
  EXPECT_EQ(Gaseos({"calc", "--batch", "-", "--json"}, head).out,
            Slurp(data + "/mix300.out.jsonl"));
}

// Without the reference, every other column is as it was; the notes lose only the reference's.
TEST(Subcommands, ABatchWithoutTheReferenceLeavesItsColumnsEmpty) {
  const std::string input = std::string(GASEOS_BATCH_DATA) + "/edge.csv";
  const std::vector<Json> full = JsonLines(Gaseos({"calc", "--batch", input, "--json"}).out);
  const Ran ran = Gaseos({"calc", "--batch", input, "--json", "--no-reference"});
  EXPECT_EQ(ran.status, 1) << ran.err;
  const std::vector<Json> bare = JsonLines(ran.out);
  ASSERT_EQ(bare.size(), full.size());
  // Set once any row has fewer notes than in the full run. Without this check the test would also
  // pass if the option left the notes untouched.
  bool noteDropped = false;
  for (std::size_t i = 0; i < bare.size(); ++i) {
    EXPECT_EQ(Keys(bare[i]), Keys(full[i]));
    for (const auto& [key, value] : full[i].items()) {
      if (key.starts_with("result_reference_")) {
        EXPECT_TRUE(bare[i][key].is_null()) << i << " " << key;
      } else if (key == "result_notes") {
        noteDropped |= bare[i][key].size() < value.size();
      } else {
        EXPECT_EQ(bare[i][key], value) << i << " " << key;
      }
    }
  }
  EXPECT_TRUE(noteDropped) << "the edge rows hold a reference's note";
  const Ran csv = Gaseos({"calc", "--batch", input, "--no-reference"});
  const std::vector<std::string> lines = Lines(csv.out);
  ASSERT_GT(lines.size(), 2U);
  // The seven reference cells between the ideal-gas pressure and what was computed.
  EXPECT_TRUE(lines[1].ends_with(",100.234798902488,,,,,,,,volume,1e-9,,")) << lines[1];
  // The option belongs to batches: with a single calculation it is a usage error, not something to
  // ignore.
  const Ran alone = Gaseos({"calc", "Nitrogen", "--temperature", "70F", "--volume", "10L", "--mass",
                            "100g", "--no-reference"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_TRUE(alone.err.starts_with("gaseos calc: --no-reference without --batch\n")) << alone.err;
}

// The batch is read in blocks of a few kilobytes: quoted fields that span lines, or are longer
// than a block, are read whole wherever the blocks are cut.
TEST(Subcommands, QuotedFieldsAreReadWholeAcrossTheBatchsBlocks) {
  std::string quoted = "gas,temperature_F,pressure_psi,volume_L,mass_g,tank\n";
  std::string plain = quoted;
  std::vector<std::string> tanks;
  for (int i = 0; i < 3000; ++i) {
    std::string tank = "tank " + std::to_string(i) + ",\r\nsecond \"\"line\"\"";
    // One field of more than 40000 characters has to span several blocks wherever it begins.
    if (i == 1234) tank += std::string(40000, 'x');
    tanks.push_back(tank);
    const std::string row =
        "Nitrogen," + std::to_string(20 + i % 200) + "," + std::to_string(100 + i) + ",,500,";
    quoted += row + "\"" + tank + "\"\n";
    plain += row + "x\n";
  }
  const std::vector<Json> read = JsonLines(Gaseos({"calc", "--batch", "-", "--json"}, quoted).out);
  const std::vector<Json> expected =
      JsonLines(Gaseos({"calc", "--batch", "-", "--json"}, plain).out);
  ASSERT_EQ(read.size(), tanks.size());
  ASSERT_EQ(expected.size(), tanks.size());
  for (std::size_t i = 0; i < tanks.size(); ++i) {
    std::string tank = tanks[i];
    // Undoes the CSV doubling to get the text the program should have read. Each pass removes one
    // quote of a pair, and the loop ends when no pair is left.
    for (std::size_t at; (at = tank.find("\"\"")) != std::string::npos;) tank.erase(at, 1);
    // A fatal check, so that one misread field does not report a failure for each of the thousands
    // of rows after it.
    ASSERT_EQ(read[i]["tank"], tank) << i;
    ASSERT_EQ(read[i]["result_volume_l"], expected[i]["result_volume_l"]) << i;
  }
}

// The header is checked as a whole before any row is written: the case with a good Air row still
// has to leave standard output empty. The runs use --json, where two columns of the same name
// could not both become members of one object.
TEST(Subcommands, ABatchHeaderThatCannotBeTakenStopsBeforeAnyRow) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "gaseos calc: the batch has no header row"},
      {"gas,temperature_F,volume_L\nAir,70,10\n",
       "gaseos calc: the header names fewer than two of pressure, volume and mass"},
      {"gas,volume_L,mass_g\n", "gaseos calc: the header names no temperature column"},
      {"temperature_F,volume_L,mass_g\n", "gaseos calc: the header names no gas column"},
      {"gas,temperature_F,volume_ml,mass_g\n",
       "gaseos calc: column 'volume_ml': 'ml' is no unit of volume (L, m3, cuin, ft3)"},
      {"gas,temperature_F,volume_L,Volume,mass_g\n",
       "gaseos calc: two columns of volume: 'volume_L' and 'Volume'"},
      {"gas,temperature_F,volume_L,mass_g,site,site\n",
       "gaseos calc: two columns named 'site': a JSON object holds one of a name"},
  };
  for (const auto& [input, first] : cases) {
    const Ran ran = Gaseos({"calc", "--batch", "-", "--json"}, input);
    EXPECT_EQ(ran.status, 2) << first;
    EXPECT_EQ(ran.out, "") << first;
    EXPECT_EQ(ran.err, first + "\nTry 'gaseos calc --help'\n");
  }
}

// An input that cannot be read says so with what the system says, before any row.
TEST(Subcommands, ABatchThatCannotBeReadSaysWhyInOneLine) {
  // On Linux both /proc/self/mem and "/" can be opened for reading and fail only when read, so
  // these cases reach the read error, while the missing file already fails on opening.
  const std::vector<std::pair<Launch, std::string>> cases{
      {{{"calc", "--batch", "-"}, std::nullopt, {}, {}},
       "gaseos calc: cannot read standard input: it is closed\n"},
      {{{"calc", "--batch", "/proc/self/mem"}, "", {}, {}},
       "gaseos calc: cannot read '/proc/self/mem': Input/output error\n"},
      {{{"calc", "--batch", "/"}, "", {}, {}}, "gaseos calc: cannot read '/': Is a directory\n"},
      {{{"calc", "--batch", "/nonexistent/states.csv"}, "", {}, {}},
       "gaseos calc: cannot read '/nonexistent/states.csv': No such file or directory\n"},
  };
  for (const auto& [run, err] : cases) {
    const Ran ran = Gaseos(run);
    EXPECT_EQ(ran.status, 2) << err;
    EXPECT_EQ(ran.out, "") << err;
    EXPECT_EQ(ran.err, err);
  }
}

// Output that cannot be written fails, and says so once.
TEST(Subcommands, OutputThatCannotBeWrittenIsStatus1) {
  const std::string full = "cannot write the output: No space left on device\n";
  std::vector<std::string> json = WorkedExample;
  json.emplace_back("--json");
  const std::vector<std::pair<Launch, std::string>> cases{
      {{{"--help"}, "", {}, {}}, "gaseos: " + full},
      {{{"--version"}, "", {}, {}}, "gaseos: " + full},
      {{{"calc", "--help"}, "", {}, {}}, "gaseos calc: " + full},
      {{{"chart", "--help"}, "", {}, {}}, "gaseos chart: " + full},
      {{WorkedExample, "", {}, {}}, "gaseos calc: " + full},
      {{json, "", {}, {}}, "gaseos calc: " + full},
      {{{"calc", "--batch", "-"}, "gas,temperature_F,volume_L,mass_g\nair,70,10,100\n", {}, {}},
       "gaseos calc: " + full},
      {{{"chart", "air", "--mass", "100g", "--volume", "10L", "--from", "32F", "--to", "192F"},
        "",
        {},
        {}},
       "gaseos chart: " + full},
  };
  // Copies each pair, because the cases are const and the output path is set on the copy.
  for (auto [run, err] : cases) {
    // On Linux this device opens normally but refuses each write for lack of space. The error can
    // therefore appear as late as the final flush, which the program has to check before it exits.
    run.output = "/dev/full";
    const Ran ran = Gaseos(run);
    EXPECT_EQ(ran.status, 1) << err;
    // Equality with the whole of standard error also proves that the message appears once.
    EXPECT_EQ(ran.err, err);
  }
}

// A pressure given in a unit defined in pascals is reported in those pascals, exactly; one given
// in psi in the pascals the window's field converts it to (psi / 0.000145038).
TEST(Subcommands, AGivenPressureIsReportedInPascalsAsTheWindowsFieldHoldsIt) {
  constexpr double PsiPerPa = 0.000145038;
  struct Case {
    std::string pressure;
    double psi;
    double pascals;
  };
  const std::vector<Case> cases{
      {"700bar", 7e7 * PsiPerPa, 7e7},         {"1.1bar", 110000 * PsiPerPa, 110000},
      {"689.5kPa", 689500 * PsiPerPa, 689500}, {"0.6895MPa", 689500 * PsiPerPa, 689500},
      {"3000psi", 3000, 3000 / PsiPerPa},      {"100psig", 100, 100 / PsiPerPa},
  };
  for (const Case& c : cases) {
    const Ran ran = Gaseos(
        {"calc", "air", "--temperature", "70F", "--pressure", c.pressure, "--volume", "10L"});
    ASSERT_EQ(ran.status, 0) << c.pressure << ran.err;
    // The tolerance is relative, a few hundred times the rounding step of a double, since the
    // values range from 100 to 7e7.
    EXPECT_NEAR(std::stod(Cell(ran.out, "Pressure", "psi gauge")), c.psi, 1e-13 * c.psi)
        << c.pressure;
    EXPECT_NEAR(std::stod(Cell(ran.out, "Pressure", "Pa gauge")), c.pascals, 1e-13 * c.pascals)
        << c.pressure;
  }
  const Ran bar =
      Gaseos({"calc", "air", "--temperature", "70F", "--pressure", "700bar", "--volume", "10L"});
  // Compares the text itself, so a result such as 70000000.00000001, which the tolerance above
  // would let through, fails here.
  EXPECT_EQ(Cell(bar.out, "Pressure", "Pa gauge"), "70000000");
}

// The Beattie-Bridgeman pressure of nitrogen in atm, written out here from the equation.
double NitrogenAtm(double tempK, double v) {
  const double A = 1.3445 * (1 - 0.02617 / v);
  // The double minus keeps the form of the equation, in which the constant b of nitrogen is itself
  // negative, so B comes out slightly above 0.05046.
  const double B = 0.05046 * (1 - -0.00691 / v);
  const double eps = 4.2e4 / (v * tempK * tempK * tempK);
  return 0.08206 * tempK * (1 - eps) * (v + B) / (v * v) - A / (v * v);
}

// The range starts at 0C, which is 32 °F, and goes up in steps of 50: 32, 82, 132 and 182. The
// next value, 232, lies beyond 192, so the chart ends at 182 and adds no row for the end itself.
TEST(Subcommands, ChartAtAStepEndsAtOrBeforeTheEnd) {
  const Ran ran = Gaseos({"chart", "nitrogen", "--mass", "0.1kg", "--volume", "10L", "--from", "0C",
                          "--to", "192F", "--step", "50F"});
  ASSERT_EQ(ran.status, 0) << ran.err;
  const std::vector<std::string> lines = Lines(ran.out);
  // Three lines for the gas, mass and volume, one for the column names, and four rows.
  ASSERT_EQ(lines.size(), 8U) << ran.out;
  EXPECT_EQ(lines[0], "gas,Nitrogen");
  EXPECT_EQ(lines[1], "mass_g,100");
  EXPECT_EQ(lines[2], "volume_l,10");
  EXPECT_EQ(lines[3],
            "temperature_f,pressure_psi_gauge,vapour_pressure_psi_gauge,state,"
            "reference_pressure_psi_gauge,reference_state");
  // 100 g at 28.0134 g/mol is about 3.57 mol, so 10 L gives 2.80134 L/mol.
  const double v = 10 / (100 / 28.0134);
  for (int k = 0; k < 4; ++k) {
    const double tempF = 32 + 50 * k;
    const std::string& line = lines[4 + static_cast<std::size_t>(k)];
    // The cast to int matters: to_string of a double would give "32.000000" instead of "32".
    EXPECT_EQ(line.substr(0, line.find(',')), std::to_string(static_cast<int>(tempF)));
    // The equation gives an absolute pressure in atm, so one atmosphere is taken off before the
    // conversion to psi gauge. The zero of the Celsius scale is 273.16 K, as in the summary's
    // temperature row.
    const double psi = (NitrogenAtm((tempF - 32) / 1.8 + 273.16, v) - 1) * 14.6959;
    // std::stod stops at the comma after the pressure, so the rest of the row need not be cut off.
    EXPECT_NEAR(std::stod(line.substr(line.find(',') + 1)), psi, 1e-9) << line;
    // Nitrogen is above its critical point here: no vapour pressure, all gas.
    EXPECT_NE(line.find(",,gas,"), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(",gas")) << line;  // by the reference equation too
  }
}

// A display the window cannot have is one line and status 1, whatever the reason.
TEST(Subcommands, TheWindowWithoutAUsableDisplayIsAClearErrorAndStatus1) {
  const std::string none =
      "gaseos: no display: the window needs a graphical session (DISPLAY or WAYLAND_DISPLAY)\n";
  // Kept under a name because it is run again after the loop.
  const Launch bogus{{}, "", {}, {"QT_QPA_PLATFORM=bogus"}};
  const std::vector<std::pair<Launch, std::string>> cases{
      {{{}, "", {}, {}}, none},
      {{{"-platform", "xcb"}, "", {}, {}}, none},
      {{{"-style", "fusion"}, "", {}, {}}, none},
      {{{}, "", {}, {"DISPLAY=:999"}}, "gaseos: cannot open the display ':999'\n"},
      {{{"-display", ":998"}, "", {}, {}}, "gaseos: cannot open the display ':998'\n"},
      {bogus, "gaseos: no platform plugin 'bogus'; available: "},
  };
  for (const auto& [run, err] : cases) {
    const Ran ran = Gaseos(run);
    EXPECT_EQ(ran.status, 1) << ran.err;
    // Compares just the beginning, since the list of available plugins after it depends on the Qt
    // installation.
    EXPECT_TRUE(ran.err.starts_with(err)) << ran.err;
    // One newline in all of standard error means that Qt's own messages must not appear beside the
    // program's line.
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    EXPECT_EQ(ran.out, "");
  }
  // The commas on both sides make sure that offscreen is an entry of the list of plugins and not
  // part of another word.
  EXPECT_NE(Gaseos(bogus).err.find(", offscreen, "), std::string::npos);
}

}  // namespace
