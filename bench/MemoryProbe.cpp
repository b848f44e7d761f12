// Peak resident memory of the running window after it is shown, a calculation is made and a
// chart is drawn and painted; writes VmHWM and VmRSS from /proc/self/status as JSON.
//   gaseos-memory-probe OUT.json

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "BenchSteps.h"
#include "ProcStatus.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
  if (argc != 2) Abandon("usage: gaseos-memory-probe OUT.json");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  WindowDriver drive;
  Must(drive.StartError());
  EnterNitrogenPressureRow(drive);
  Must(drive.Click("Calcul"));
  EnterRange(drive, "192");
  Must(drive.Click("calcul_range"));
  if (drive.Read("Psi").value == "0") Abandon("no pressure calculated");
  if (drive.Read("Label11").value != "32") Abandon("no chart drawn");
  PaintPending();
  QTest::qWait(50);

  const auto [peakKb, nowKb] = ReadResident();
  std::ofstream json(argv[1]);
  json << "{\n  \"results\": [\n"
       << "    {\"name\": \"PeakMemory\", \"value\": " << peakKb << ", \"unit\": \"KiB\"},\n"
       << "    {\"name\": \"ResidentMemory\", \"value\": " << nowKb << ", \"unit\": \"KiB\"}\n"
       << "  ]\n}\n";
  std::printf("peak resident memory: %ld KiB (now %ld KiB)\n", peakKb, nowKb);
  return json ? EXIT_SUCCESS : EXIT_FAILURE;
}
