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
#include <iterator>
#include <string>

#include "BenchSteps.h"
#include "ui/MainWindow.h"

namespace {

// An entry of /proc/self/status in KiB, from one reading of the file.
long StatusKb(const std::string& status, const std::string& key) {
  const std::size_t at = status.find("\n" + key + ":");
  if (at == std::string::npos) Abandon("no such entry in /proc/self/status");
  return std::strtol(status.c_str() + at + key.size() + 2, nullptr, 10);
}

}  // namespace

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

  std::ifstream file("/proc/self/status");
  const std::string status((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  const long peakKb = StatusKb(status, "VmHWM"), nowKb = StatusKb(status, "VmRSS");
  std::ofstream json(argv[1]);
  json << "{\n  \"results\": [\n"
       << "    {\"name\": \"PeakMemory\", \"value\": " << peakKb << ", \"unit\": \"KiB\"},\n"
       << "    {\"name\": \"ResidentMemory\", \"value\": " << nowKb << ", \"unit\": \"KiB\"}\n"
       << "  ]\n}\n";
  std::printf("peak resident memory: %ld KiB (now %ld KiB)\n", peakKb, nowKb);
  return json ? EXIT_SUCCESS : EXIT_FAILURE;
}
