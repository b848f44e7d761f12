// The window's event handlers on real widgets (offscreen platform), driven by QTest events.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <cstdlib>

#include "BenchSteps.h"
#include "ui/ChartBox.h"
#include "ui/MainWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// A fresh window per run, shown maximised and active.
struct Session {
  WindowDriver drive;
  Session() {
    Must(drive.StartError());
    PaintPending();
  }
};

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
  long paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

// Typing and deleting a fifth digit in turn: every keystroke changes the text, so each one runs
// the whole Change handling (the readiness test and the move of Calcul).
void GramKeystroke(benchmark::State& run) {
  Session s;
  EnterNitrogenPressureRow(s.drive);
  auto& gram = Control<QLineEdit>(s.drive, "Gram");
  bool typed = false;
  for (auto _ : run) {
    QTest::keyClick(&gram, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
  }
  if (gram.text() != (typed ? "1005" : "100")) run.SkipWithError("Gram did not take the keys");
  if (Control<QPushButton>(s.drive, "Calcul").isHidden()) run.SkipWithError("Calcul was hidden");
}
BENCHMARK(GramKeystroke)->Unit(benchmark::kMicrosecond);

// The toolkit's own share of a keystroke: the same keys into a lone line edit with the same
// text and font, connected to nothing.
void BareLineEditKeystroke(benchmark::State& run) {
  QWidget window;
  window.setFont(MainWindow().font());
  auto* box = new QLineEdit(QStringLiteral("100"), &window);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) Abandon("the window never became active");
  box->setFocus();
  bool typed = false;
  for (auto _ : run) {
    QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
  }
  if (box->text() != (typed ? "1005" : "100")) run.SkipWithError("the box did not take the keys");
}
BENCHMARK(BareLineEditKeystroke)->Unit(benchmark::kMicrosecond);

// From the press on Calcul (the field after Psi losing the focus first, as a person's click
// does) until Psi and Pasc hold the result. Emptying the pressure row again, by typing 0 into Psi
// and leaving it for its twin to follow, is not timed.
void CalculClick(benchmark::State& run) {
  Session s;
  EnterNitrogenPressureRow(s.drive);
  auto& psi = Control<QLineEdit>(s.drive, "Psi");
  auto& pasc = Control<QLineEdit>(s.drive, "Pasc");
  auto& calcul = Control<QPushButton>(s.drive, "Calcul");
  for (auto _ : run) {
    Must(s.drive.Type("Psi", "0"));
    Must(s.drive.Tab());
    if (calcul.isHidden()) Abandon("Calcul is not shown after emptying the pressure row");
    PaintPending();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(&calcul, Qt::LeftButton);
    run.SetIterationTime(Seconds(start, Clock::now()));
  }
  if (qAbs(psi.text().toDouble() - 111.7) > 0.1 || pasc.text() == "0") {
    run.SkipWithError("the pressure was not written");
  }
}
BENCHMARK(CalculClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One arrow key on the focused slider after a chart, until the readout holds its sentence. The
// slider starts mid-range and the keys alternate, so every step moves it.
void SliderStep(benchmark::State& run) {
  Session s;
  EnterNitrogenPressureRow(s.drive);
  EnterRange(s.drive, "192");
  Must(s.drive.Click("calcul_range"));
  auto& slider = Control<QScrollBar>(s.drive, "HScroll1");
  auto& degrees = Control<QLabel>(s.drive, "Label11");
  auto& pressure = Control<QLabel>(s.drive, "Label12");
  const int middle = (slider.minimum() + slider.maximum()) / 2;
  slider.setValue(middle);
  slider.setFocus();
  bool right = true;
  for (auto _ : run) {
    QTest::keyClick(&slider, right ? Qt::Key_Right : Qt::Key_Left);
    right = !right;
  }
  const bool moved = slider.value() != middle;
  // The readout shows the slider's value less 100 degrees.
  if (moved == right || degrees.text() != QString::number(slider.value() - 100) ||
      pressure.text().isEmpty()) {
    run.SkipWithError("the readout did not follow the slider");
  }
}
BENCHMARK(SliderStep)->Unit(benchmark::kMicrosecond);

// One click on "Calculate range " until the chart box, its labels and the slider are written
// and the dirty widgets have painted. The stop alternates between two temperatures, so every
// click writes new texts; choosing it is not timed.
void RangeClick(benchmark::State& run) {
  Session s;
  EnterNitrogenPressureRow(s.drive);
  EnterRange(s.drive, "192");
  auto& button = Control<QPushButton>(s.drive, "calcul_range");
  auto& chart = Control<ChartBox>(s.drive, "Picture1");
  auto& degrees = Control<QLabel>(s.drive, "Label11");
  const PaintCounter counter(chart);
  const long before = counter.paints;
  bool wide = false;
  for (auto _ : run) {
    Must(s.drive.Choose("Stop_F", wide ? "192" : "176"));
    wide = !wide;
    PaintPending();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(&button, Qt::LeftButton);
    PaintPending();
    run.SetIterationTime(Seconds(start, Clock::now()));
  }
  if (counter.paints - before < run.iterations()) run.SkipWithError("the chart did not repaint");
  if (degrees.text() != "32" || !chart.Dash(0).Visible) run.SkipWithError("no chart drawn");
}
BENCHMARK(RangeClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
