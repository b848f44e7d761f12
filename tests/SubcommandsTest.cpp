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
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Ran {
  int status = -1;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The program with these arguments and this standard input, in an environment without any
// display: neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM.
Ran Gaseos(std::vector<std::string> args, const std::string& input = {}) {
  // CTest runs the cases side by side, each in a process of its own.
  const std::string stem = ::testing::TempDir() + "/gaseos-" + std::to_string(getpid());
  const std::string in = stem + "-in", out = stem + "-out", err = stem + "-err";
  std::ofstream(in, std::ios::binary) << input;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  args.insert(args.begin(), GASEOS_PROGRAM);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> kept;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") {
      kept.push_back(entry);
    }
  }
  std::vector<char*> env;
  for (std::string& entry : kept) env.push_back(entry.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  Ran ran;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&files);
  ran.out = Slurp(out);
  ran.err = Slurp(err);
  return ran;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Cell(const std::string& summary, const std::string& quantity, const std::string& unit) {
  for (const std::string& line : Lines(summary)) {
    if (line.starts_with(quantity + "\t") && line.ends_with("\t" + unit)) {
      return line.substr(quantity.size() + 1, line.size() - quantity.size() - unit.size() - 2);
    }
  }
  return "no row " + quantity + " [" + unit + "]";
}

const std::vector<std::string> WorkedExample{"calc",     "Nitrogen", "--temperature", "70F",
                                             "--volume", "10L",      "--mass",        "100g"};

// 100 psi above the atmosphere in every unit, from the factors written out here.
TEST(Subcommands, GaugeAndAbsolutePressuresGiveTheSameState) {
  constexpr double PsiPerPa = 0.000145038, PsiPerAtm = 14.6959, Gauge = 100;
  const auto text = [](double x, const char* unit) {
    std::ostringstream out;
    out.precision(17);
    out << x << unit;
    return out.str();
  };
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
    if (volume.empty()) volume = Cell(ran.out, "Volume", "L");
    EXPECT_NEAR(std::stod(Cell(ran.out, "Volume", "L")), std::stod(volume), 1e-9) << pressure;
  }
}

TEST(Subcommands, JsonAndCsvCarryTheSummaryAndTheNotesAsAList) {
  std::vector<std::string> args = WorkedExample;
  args[3] = "600F";  // beyond the equation's range: a note
  const Ran rows = Gaseos(args);
  args.push_back("--json");
  const Ran json = Gaseos(args);
  args.back() = "--csv";
  const Ran csv = Gaseos(args);
  ASSERT_EQ(rows.status + json.status + csv.status, 0) << rows.err << json.err << csv.err;
  const std::string note =
      "The temperature 600 °F lies outside -60 to 500 °F, where the equation is reasonable";
  EXPECT_EQ(Cell(rows.out, "Notes", ""), note);
  const std::string psi = Cell(rows.out, "Pressure", "psi gauge");
  EXPECT_NE(json.out.find("\"Pressure [psi gauge]\": " + psi + ", "), std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"Computed\": \"pressure\""), std::string::npos) << json.out;
  EXPECT_TRUE(json.out.ends_with(", \"notes\": [\"" + note + "\"]}\n")) << json.out;
  const std::vector<std::string> lines = Lines(csv.out);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_TRUE(lines[0].starts_with("Gas,Temperature [°F],Temperature [°C],")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(",Computed,Last Newton step [L/mol],notes")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("Nitrogen,600,")) << lines[1];
  // The note holds a comma.
  EXPECT_TRUE(
      lines[1].ends_with(",pressure,none: the pressure is computed directly,\"" + note + "\""));
}

TEST(Subcommands, AFailedCalculationGivesTheWindowsMessageAndStatus1) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases{
      {{"calc", "Nitrogen", "--temperature", "70F", "--volume", "10L", "--mass", "0g"},
       "gaseos calc: Mass must not be zero: enter a mass in grams or pounds\n"},
      {{"calc", "Nitrogen", "--temperature", "70F", "--pressure", "0psia", "--volume", "10L"},
       "gaseos calc: Absolute pressure of zero is not allowed: enter a gauge pressure above "
       "-14.6959 psi\n"},
      {{"calc", "Nitrogen", "--temperature", "70F", "--pressure", "-0.1bara", "--volume", "10L"},
       "gaseos calc: Absolute pressure below zero is not allowed: enter a gauge pressure above "
       "-14.6959 psi\n"},
      {{"calc", "Nitrogen", "--temperature", "-1K", "--volume", "10L", "--mass", "100g"},
       "gaseos calc: Temperature below absolute zero is not allowed\n"},
      {{"calc", "Nitrogen", "--temperature", "-300F", "--pressure", "200psi", "--mass", "100g"},
       "gaseos calc: No solution: the equation has no volume for this pressure and temperature\n"},
      {{"chart", "Nitrogen", "--mass", "0kg", "--volume", "10L", "--from", "32F", "--to", "192F"},
       "gaseos chart: Enter a mass and a volume above zero first\n"},
  };
  for (const Case& c : cases) {
    const Ran ran = Gaseos(c.args);
    EXPECT_EQ(ran.status, 1) << c.message;
    EXPECT_EQ(ran.err, c.message);
    EXPECT_EQ(ran.out, "");
  }
}

TEST(Subcommands, ArgumentsThatCannotBeTakenAreAUsageErrorNamingThem) {
  struct Case {
    std::vector<std::string> args;
    std::string first;  // the first line on standard error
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
      {{"calc", "--batch", "/nonexistent/states.csv"},
       "gaseos calc: cannot read '/nonexistent/states.csv': No such file or directory"},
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
    EXPECT_EQ(ran.err.substr(0, ran.err.find('\n')), c.first);
    EXPECT_NE(ran.err.find("\nUsage: gaseos " + c.args[0] + " "), std::string::npos) << c.first;
  }
}

TEST(Subcommands, HelpIsTheUsageOnStandardOutput) {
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
  ASSERT_EQ(lines.size(), 5U) << batch.out;
  EXPECT_TRUE(lines[0].starts_with("gas,temperature_F,volume,mass_g,tank,Gas,Temperature [°F],"));
  EXPECT_TRUE(lines[0].ends_with(",Last Newton step [L/mol],notes,error"));
  const std::string empties(18, ',');  // the results and notes of a row that has none
  EXPECT_EQ(lines[2], "Xenon,70,10L,100,B" + empties +
                          ",\"'Xenon' is not one of the ten gases: Helium, Neon, Argon, Hydrogen, "
                          "Nitrogen, Oxygen, Air, Carbon Dioxide, Ammonia, Methane\"");
  EXPECT_EQ(lines[3], "nitrogen,70,10L,12.5.1,C" + empties +
                          ",\"mass_g: '12.5.1' is not a number with a unit (g, kg, lb)\"");
  const Ran single = Gaseos(WorkedExample);
  const std::string psi = Cell(single.out, "Pressure", "psi gauge");
  EXPECT_TRUE(lines[1].starts_with("Nitrogen,70,10L,100,\"A, \"\"3\"\"\",Nitrogen,70,"));
  EXPECT_NE(lines[1].find("," + psi + ","), std::string::npos) << lines[1];
  EXPECT_TRUE(lines[1].ends_with(",pressure,none: the pressure is computed directly,,"));
  EXPECT_TRUE(lines[4].starts_with("air,70,0.01m3,100,D,Air,")) << lines[4];

  const Ran json = Gaseos({"calc", "--batch", "-", "--json"}, input);
  EXPECT_EQ(json.status, 1);
  const std::vector<std::string> objects = Lines(json.out);
  ASSERT_EQ(objects.size(), 4U);
  EXPECT_TRUE(objects[0].starts_with(
      "{\"gas\": \"Nitrogen\", \"temperature_F\": \"70\", \"volume\": \"10L\", \"mass_g\": "
      "\"100\", \"tank\": \"A, \\\"3\\\"\", \"Gas\": \"Nitrogen\", "));
  EXPECT_NE(objects[0].find("\"Pressure [psi gauge]\": " + psi + ", "), std::string::npos);
  EXPECT_TRUE(objects[0].ends_with("\"notes\": [], \"error\": null}"));
  EXPECT_TRUE(
      objects[1].ends_with("\"tank\": \"B\", \"notes\": [], \"error\": \"'Xenon' is not "
                           "one of the ten gases: Helium, Neon, Argon, Hydrogen, Nitrogen, "
                           "Oxygen, Air, Carbon Dioxide, Ammonia, Methane\"}"));
}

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
  };
  for (const auto& [input, first] : cases) {
    const Ran ran = Gaseos({"calc", "--batch", "-"}, input);
    EXPECT_EQ(ran.status, 2) << first;
    EXPECT_EQ(ran.out, "") << first;
    EXPECT_EQ(ran.err.substr(0, ran.err.find('\n')), first);
  }
}

// The Beattie-Bridgeman pressure of nitrogen in atm, written out here from the equation.
double NitrogenAtm(double tempK, double v) {
  const double A = 1.3445 * (1 - 0.02617 / v);
  const double B = 0.05046 * (1 - -0.00691 / v);
  const double eps = 4.2e4 / (v * tempK * tempK * tempK);
  return 0.08206 * tempK * (1 - eps) * (v + B) / (v * v) - A / (v * v);
}

TEST(Subcommands, ChartAtAStepEndsAtOrBeforeTheEnd) {
  const Ran ran = Gaseos({"chart", "nitrogen", "--mass", "0.1kg", "--volume", "10L", "--from", "0C",
                          "--to", "192F", "--step", "50F"});
  ASSERT_EQ(ran.status, 0) << ran.err;
  const std::vector<std::string> lines = Lines(ran.out);
  ASSERT_EQ(lines.size(), 8U) << ran.out;
  EXPECT_EQ(lines[0], "gas,Nitrogen");
  EXPECT_EQ(lines[1], "mass_g,100");
  EXPECT_EQ(lines[2], "volume_l,10");
  EXPECT_EQ(lines[3], "temperature_f,pressure_psi_gauge,vapour_pressure_psi_gauge,state");
  const double v = 10 / (100 / 28.0134);
  for (int k = 0; k < 4; ++k) {
    const double tempF = 32 + 50 * k;
    const std::string& line = lines[4 + static_cast<std::size_t>(k)];
    EXPECT_EQ(line.substr(0, line.find(',')), std::to_string(static_cast<int>(tempF)));
    const double psi = (NitrogenAtm((tempF - 32) / 1.8 + 273.16, v) - 1) * 14.6959;
    EXPECT_NEAR(std::stod(line.substr(line.find(',') + 1)), psi, 1e-9) << line;
    // Nitrogen is above its critical point here: no vapour pressure, all gas.
    EXPECT_TRUE(line.ends_with(",,gas")) << line;
  }
}

TEST(Subcommands, TheWindowWithoutADisplayIsAClearErrorAndStatus1) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"-platform", "xcb"}, {"-style", "fusion"}}) {
    const Ran ran = Gaseos(args);
    EXPECT_EQ(ran.status, 1) << ran.err;
    EXPECT_EQ(ran.err,
              "gaseos: no display: the window needs a graphical session (DISPLAY or "
              "WAYLAND_DISPLAY)\n");
    EXPECT_EQ(ran.out, "");
  }
}

}  // namespace
