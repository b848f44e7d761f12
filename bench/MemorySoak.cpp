// One window's memory through a long busy session: the random sessions' mix of actions
// (scenario_actions.h), never the exit button, all on the same window. Writes the peak and the
// current resident memory at the end, and how far the current one grew from the end of the
// warm-up (fonts, caches and the chart's first drawing are in place by then) to the end, as
// JSON; prints the current one every tenth of the run.
//   gaseos-memory-soak OUT.json [ACTIONS]

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "BenchSteps.h"
#include "ProcStatus.h"
#include "scenario_actions.h"

namespace {

constexpr long DefaultActions = 100'000;
constexpr long WarmUp = 1'000;
constexpr std::mt19937::result_type Seed = 1;

struct Worked {
  long solved = 0, charted = 0;
};

void Count(const WindowDriver& drive, const Action& a, Worked& worked) {
  if (a.kind != Action::Click || !drive.Read("Status").value.isEmpty()) return;
  ++(a.name == "Calcul" ? worked.solved : worked.charted);
}

}  // namespace

int main(int argc, char* argv[]) {
  const long actions = argc == 3 ? std::strtol(argv[2], nullptr, 10) : DefaultActions;
  if ((argc != 2 && argc != 3) || actions <= WarmUp)
    Abandon(QString("usage: gaseos-memory-soak OUT.json [ACTIONS above %1]").arg(WarmUp));
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  WindowDriver drive;
  Must(drive.StartError());
  std::mt19937 rng(Seed);
  Worked worked;
  Resident warm;
  for (long i = 1; i <= actions; ++i) {
    const Action a = NextAction(rng, drive, Exit::Never);
    if (const QString error = Perform(drive, a); !error.isEmpty())
      Abandon(QString("action %1, %2: %3").arg(i).arg(ScenarioLine(a), error));
    Count(drive, a, worked);
    if (i == WarmUp) warm = ReadResident();
    if (i % (actions / 10) == 0) std::printf("%ld actions: %ld KiB\n", i, ReadResident().nowKb);
  }
  // A soak that hardly solved or drew anything would not have exercised the window.
  if (worked.solved * 1000 < actions || worked.charted * 1000 < actions)
    Abandon(QString("only %1 solved and %2 charts").arg(worked.solved).arg(worked.charted));

  const Resident end = ReadResident();
  const long growthKb = end.nowKb - warm.nowKb;
  std::ofstream json(argv[1]);
  json << "{\n  \"results\": [\n"
       << "    {\"name\": \"SoakPeakMemory\", \"value\": " << end.peakKb
       << ", \"unit\": \"KiB\"},\n"
       << "    {\"name\": \"SoakResidentMemory\", \"value\": " << end.nowKb
       << ", \"unit\": \"KiB\"},\n"
       << "    {\"name\": \"SoakGrowth\", \"value\": " << growthKb << ", \"unit\": \"KiB\"}\n"
       << "  ]\n}\n";
  std::printf(
      "%ld actions (%ld solved, %ld charts): peak %ld KiB, now %ld KiB, %+ld KiB since "
      "action %ld\n",
      actions, worked.solved, worked.charted, end.peakKb, end.nowKb, growthKb, WarmUp);
  return json ? EXIT_SUCCESS : EXIT_FAILURE;
}
