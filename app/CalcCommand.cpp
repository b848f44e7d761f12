#include <array>
#include <string>

#include "app/Arguments.h"
#include "app/Batch.h"
#include "app/CalculateState.h"
#include "app/CommandOutput.h"
#include "app/ResultOutput.h"
#include "app/StateReading.h"
#include "app/Subcommands.h"
#include "app/Texts.h"
#include "logic/Message.h"

namespace {

constexpr std::string_view Command = "calc";

constexpr std::string_view CalcUsage =
    "Usage: gaseos calc GAS --temperature T and two of --pressure P, --volume V, --mass M\n"
    "                   [--json | --csv]\n"
    "       gaseos calc --batch FILE [--json] [--no-reference]\n"
    "Computes one state of a gas by the Beattie-Bridgeman equation of state, as the window's\n"
    "Calculate does: give a temperature and two of pressure, volume and mass, and the third\n"
    "is solved. Prints the summary that the window's Edit > Copy Results copies: rows of\n"
    "quantity, value and unit, separated by tabs.\n"
    "\n"
    "  GAS              Helium, Neon, Argon, Hydrogen, Nitrogen, Oxygen, Air,\n"
    "                   \"Carbon Dioxide\", Ammonia or Methane, in any letter case\n"
    "  --temperature T  70F (degrees Fahrenheit), 21.1C (Celsius) or 294.27K (kelvin on\n"
    "                   this program's scale, where 0 C = 273.16 K)\n"
    "  --pressure P     gauge, above the atmosphere: 100psi (or psig), 689476Pa, 689.5kPa,\n"
    "                   0.6895MPa, 6.895bar (or barg); absolute: 114.7psia, 7.908bara,\n"
    "                   7.8atm. 1 Pa = 0.000145038 psi, 1 bar = 100000 Pa,\n"
    "                   1 atm = 14.6959 psi\n"
    "  --volume V       10L, 0.01m3, 610.237cuin (1 L = 61.0237 cubic inches),\n"
    "                   0.353ft3 (1 cubic foot = 1728 cubic inches)\n"
    "  --mass M         100g, 0.1kg, 0.2205lb (1 lb = 453.592 g)\n"
    "  --json           one JSON object instead of the rows: the summary's quantities as\n"
    "                   result_pressure_psi_gauge and so on (man gaseos lists them), null\n"
    "                   where there is no value, result_notes as an array\n"
    "  --csv            a header row of the same names and one row of comma-separated values\n"
    "  --batch FILE     one state per row of a CSV file (- reads standard input), written\n"
    "                   back as CSV (or as one JSON object per line with --json): the row's\n"
    "                   own columns, then the computed result_ columns and result_error. The\n"
    "                   header names the columns gas, temperature and two or three of\n"
    "                   pressure, volume and mass (one left empty in each row), each with\n"
    "                   its unit after '_' (temperature_F) or on every value; other columns\n"
    "                   are copied, but result_ ones, which are computed anew.\n"
    "  --no-reference   with --batch: leaves the result_reference_ columns empty (null in\n"
    "                   JSON) and does not solve the reference equation, about half of\n"
    "                   each row's time\n"
    "\n"
    "Exit status: 0 computed; 1 the calculation failed, or a row of the batch did (the\n"
    "window's message on standard error, or in the row's result_error column), or the\n"
    "output cannot be written; 2 the arguments or the batch file's header cannot be taken,\n"
    "or the file cannot be read.\n";

constexpr std::array<KnownOption, 8> CalcOptions{{
    {"--temperature"},
    {"--pressure"},
    {"--volume"},
    {"--mass"},
    {"--batch"},
    {"--json", false},
    {"--csv", false},
    {"--no-reference", false},
}};

constexpr std::array<std::string_view, 4> StateOptions{"--temperature", "--pressure", "--volume",
                                                       "--mass"};

std::optional<GivenText> Option(const Arguments& args, std::string_view name) {
  const std::optional<std::string_view> value = args.Value(name);
  if (!value) return std::nullopt;
  return GivenText{name, *value};
}

std::string Csv(const Calculated& result) {
  CsvLine line;
  for (const std::string& column : ResultColumns()) line.Add(column);
  std::string text = line.Close();
  AddResultCells(line, result);
  return text + line.Close();
}

std::string Formatted(const Calculated& result, const Arguments& args) {
  if (args.Has("--csv")) return Csv(result);
  if (!args.Has("--json")) return JoinTabbed(result.summary);
  JsonObject object = JsonObject::object();
  AddResultMembers(object, result);
  return JsonLine(object);
}

int Batch(const Arguments& args) {
  for (std::string_view name : StateOptions) {
    if (args.Has(name)) return Usage(Command, Concat(name, " with --batch"));
  }
  if (!args.positional.empty()) {
    return Usage(Command, "a gas with --batch: the file names each row's gas");
  }
  const BatchFormat format = args.Has("--json") ? BatchFormat::JsonLines : BatchFormat::Csv;
  return RunBatch(*args.Value("--batch"), format, !args.Has("--no-reference"));
}

int One(const Arguments& args) {
  if (args.positional.size() > 1) {
    return Usage(Command, Concat("unexpected argument ", Quoted(args.positional[1])));
  }
  StateTexts texts;
  if (!args.positional.empty()) texts.gas = GivenText{"gas", args.positional[0]};
  texts.temperature = Option(args, "--temperature");
  texts.pressure = Option(args, "--pressure");
  texts.volume = Option(args, "--volume");
  texts.mass = Option(args, "--mass");
  const GasModel model = LoadGasModel();
  const StateReading reading = ReadState(model.table, texts);
  if (!reading.problem.empty()) return Usage(Command, reading.problem);
  const Outcome<Calculated> result = CalculateState(model, reading.input);
  if (!result) {
    const int status = Failed(Command, FaultMessage(result.fault()));
    for (const std::string& note : FailureNotesOf(model, reading.input)) Note(Command, note);
    return status;
  }
  WriteOut(Command, Formatted(*result, args));
  return Finish(Command, 0);
}

}  // namespace

int RunCalc(std::span<const char* const> args) {
  const Arguments parsed = ParseArguments(args, CalcOptions);
  if (const std::optional<int> status = AnswerUsage(Command, parsed, CalcUsage)) return *status;
  if (parsed.Has("--json") && parsed.Has("--csv")) {
    return Usage(Command, "--json and --csv exclude each other");
  }
  if (parsed.Has("--no-reference") && !parsed.Has("--batch")) {
    return Usage(Command, "--no-reference without --batch");
  }
  return parsed.Has("--batch") ? Batch(parsed) : One(parsed);
}
