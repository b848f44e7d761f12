#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/Arguments.h"
#include "app/CalculateState.h"
#include "app/CommandOutput.h"
#include "app/StateReading.h"
#include "app/Subcommands.h"
#include "app/Texts.h"
#include "app/Units.h"
#include "core/NumberText.h"
#include "logic/ChartData.h"
#include "logic/ChartPlan.h"
#include "logic/Message.h"
#include "logic/Panel.h"

namespace {

constexpr std::string_view Command = "chart";

constexpr std::string_view ChartUsage =
    "Usage: gaseos chart GAS --mass M --volume V --from T --to T [--step D]\n"
    "Prints the numbers of the window's pressure-temperature chart as the CSV that the\n"
    "window's File > Export Chart Data writes: the gas, the mass and the volume as name-value\n"
    "rows, then at each point the temperature in degrees F, the gauge pressure in psi and the\n"
    "gas's vapour pressure in gauge psi where it has one. What the window notes beside the\n"
    "chart (below which temperature the tank would hold liquid) goes to standard error.\n"
    "\n"
    "  GAS         Helium, Neon, Argon, Hydrogen, Nitrogen, Oxygen, Air,\n"
    "              \"Carbon Dioxide\", Ammonia or Methane, in any letter case\n"
    "  --mass M    100g, 0.1kg, 0.2205lb (1 lb = 453.592 g)\n"
    "  --volume V  10L, 0.01m3, 610.237cuin (1 L = 61.0237 cubic inches),\n"
    "              0.353ft3 (1 cubic foot = 1728 cubic inches)\n"
    "  --from T    the start: 32F, 0C or 273.16K (kelvin on this program's scale, where\n"
    "              0 C = 273.16 K); a start below -60F is raised to -60F, as the window\n"
    "              raises it\n"
    "  --to T      the end: above the start and below 501F, any temperature, not only\n"
    "              the window's stops 16 F apart\n"
    "  --step D    rows this far apart from the start, the last at or before the end:\n"
    "              2F, 1C or 1K (a difference: 1 C = 1 K = 1.8 F); without it, the chart's\n"
    "              own 134 points, (end - start) * 45 / 6000 apart, and the end itself\n"
    "\n"
    "Exit status: 0 printed; 1 the chart cannot be computed (the window's message on\n"
    "standard error); 2 the arguments cannot be taken.\n";

constexpr std::array<KnownOption, 5> ChartOptions{{
    {"--mass"},
    {"--volume"},
    {"--from"},
    {"--to"},
    {"--step"},
}};

// A step fine enough to give more rows than this is surely a slip.
constexpr double MostSteppedRows = 1e6;

struct ChartRequest {
  std::size_t gasRow = 0;
  double grams = 0, litres = 0, fromF = 0, toF = 0, stepF = 0;
  std::size_t steppedRows = 0;  // 0: the chart's own points
};

// Reads one option into `into`; gives the problem, or nothing.
std::string Read(const Arguments& args, std::string_view name, Quantity q, double& into) {
  const std::optional<std::string_view> text = args.Value(name);
  if (!text) return Concat("no ", name, " given");
  const Reading reading = ReadQuantity(q, *text);
  if (!reading.problem.empty()) return Concat(name, ": ", reading.problem);
  into = reading.value;
  return {};
}

std::string DegreesF(double x) {
  return Concat(ShortestText(x), " °F");
}

std::string ReadRange(const Arguments& args, ChartRequest& r) {
  if (std::string p = Read(args, "--from", Quantity::Temperature, r.fromF); !p.empty()) return p;
  if (std::string p = Read(args, "--to", Quantity::Temperature, r.toF); !p.empty()) return p;
  r.fromF = std::max(r.fromF, ChartLowestStartF);
  const std::string to = Concat("--to: ", Quoted(*args.Value("--to")));
  if (!(r.toF < ChartStopBoundF)) return Concat(to, " must lie below ", DegreesF(ChartStopBoundF));
  if (!(r.toF > r.fromF)) return Concat(to, " must lie above the start, ", DegreesF(r.fromF));
  if (!args.Has("--step")) return {};
  if (std::string p = Read(args, "--step", Quantity::TemperatureDifference, r.stepF); !p.empty()) {
    return p;
  }
  const std::string step = Concat("--step: ", Quoted(*args.Value("--step")));
  if (!(r.stepF > 0)) return Concat(step, " must be above zero");
  // The tolerance keeps the end when rounding puts the last step a hair beyond it.
  const double rows = std::floor((r.toF - r.fromF) / r.stepF + 1e-9) + 1;
  if (!(rows <= MostSteppedRows)) {
    return Concat(step, " gives more than ", TextOf(MostSteppedRows), " rows");
  }
  r.steppedRows = static_cast<std::size_t>(rows);
  return {};
}

std::string ReadRequest(const Arguments& args, const GasTable& table, ChartRequest& r) {
  if (args.positional.empty()) return "no gas given";
  if (args.positional.size() > 1) {
    return Concat("unexpected argument ", Quoted(args.positional[1]));
  }
  const std::optional<std::size_t> row = GasNamed(table, args.positional[0]);
  if (!row) return NotAGas(table, args.positional[0]);
  r.gasRow = *row;
  if (std::string p = Read(args, "--mass", Quantity::Mass, r.grams); !p.empty()) return p;
  if (std::string p = Read(args, "--volume", Quantity::Volume, r.litres); !p.empty()) return p;
  return ReadRange(args, r);
}

// The chart's rows at the requested step.
Outcome<std::vector<ChartRow>> SteppedRows(const GasModel& model, const ChartPlan& plan,
                                           const ChartRequest& r) {
  std::vector<ChartRow> rows;
  rows.reserve(r.steppedRows);
  for (std::size_t k = 0; k < r.steppedRows; ++k) {
    const double tempF = std::min(plan.start + static_cast<double>(k) * r.stepF, plan.stop);
    const Outcome<ChartRow> row = ChartRowAt(plan, model.loaded, model.table, tempF);
    if (!row) return row.fault();
    rows.push_back(*row);
  }
  return rows;
}

struct ChartOutput {
  std::string csv;
  std::vector<Message> notes;  // what the window's notes line says beside the chart
};

Outcome<ChartOutput> ChartCsv(const GasModel& model, const ChartRequest& r) {
  GasState s = model.loaded;
  s.GasIndex = static_cast<float>(r.gasRow);
  const std::string start = ShortestText(r.fromF), stop = ShortestText(r.toF),
                    grams = ShortestText(r.grams), litres = ShortestText(r.litres);
  const Outcome<ChartPlan> plan =
      PlanChart(s, model.table, {start, stop, grams, model.table.name[r.gasRow], litres});
  if (!plan) return plan.fault();
  if (r.steppedRows == 0) return ChartOutput{ChartTable(*plan, ','), plan->notes};
  const Outcome<std::vector<ChartRow>> rows = SteppedRows(model, *plan, r);
  if (!rows) return rows.fault();
  return ChartOutput{ChartTable(*plan, *rows, ','), plan->notes};
}

}  // namespace

int RunChart(std::span<const char* const> args) {
  const Arguments parsed = ParseArguments(args, ChartOptions);
  if (const std::optional<int> status = AnswerUsage(Command, parsed, ChartUsage)) return *status;
  const GasModel model = LoadGasModel();
  ChartRequest request;
  if (std::string problem = ReadRequest(parsed, model.table, request); !problem.empty()) {
    return Usage(Command, problem);
  }
  const Outcome<ChartOutput> chart = ChartCsv(model, request);
  if (!chart) return Failed(Command, FaultMessage(chart.fault()));
  // The file holds numbers only; what the window shows beside the chart goes to the terminal.
  for (const Message& note : chart->notes) Note(Command, EnglishText(note));
  WriteOut(Command, chart->csv);
  return Finish(Command, 0);
}
