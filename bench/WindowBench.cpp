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

#include "ChartBox.h"
#include "Form1.h"
#include "WindowDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// A fresh window per run, shown maximised and active.
struct Session {
  Form1 window;
  WindowDriver drive{window};
  Session() { ShowActive(window); }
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
  s.drive.EnterNitrogenPressureRow();
  auto& gram = s.drive.Find<QLineEdit>("Gram");
  bool typed = false;
  for (auto _ : run) {
    QTest::keyClick(&gram, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
  }
  if (gram.text() != (typed ? "1005" : "100")) run.SkipWithError("Gram did not take the keys");
  if (s.drive.Find<QPushButton>("Calcul").isHidden()) run.SkipWithError("Calcul was hidden");
}
BENCHMARK(GramKeystroke)->Unit(benchmark::kMicrosecond);

// The toolkit's own share of a keystroke: the same keys into a lone line edit with the same
// text and font, connected to nothing.
void BareLineEditKeystroke(benchmark::State& run) {
  QWidget window;
  window.setFont(Form1().font());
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

// From the press on Calcul (Gram losing the focus first, as a person's click does) until Psi
// and Pasc hold the result. Emptying the pressure row again is not timed.
void CalculClick(benchmark::State& run) {
  Session s;
  s.drive.EnterNitrogenPressureRow();
  auto& psi = s.drive.Find<QLineEdit>("Psi");
  auto& pasc = s.drive.Find<QLineEdit>("Pasc");
  auto& gram = s.drive.Find<QLineEdit>("Gram");
  auto& calcul = s.drive.Find<QPushButton>("Calcul");
  for (auto _ : run) {
    psi.setText(QStringLiteral("0"));
    pasc.setText(QStringLiteral("0"));
    gram.setFocus();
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
  s.drive.EnterNitrogenPressureRow();
  s.drive.EnterRange("192");
  s.drive.Click("calcul_range");
  auto& slider = s.drive.Find<QScrollBar>("HScroll1");
  auto& degrees = s.drive.Find<QLabel>("Label11");
  auto& pressure = s.drive.Find<QLabel>("Label12");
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
  s.drive.EnterNitrogenPressureRow();
  s.drive.EnterRange("192");
  auto& button = s.drive.Find<QPushButton>("calcul_range");
  auto& chart = s.drive.Find<ChartBox>("Picture1");
  auto& degrees = s.drive.Find<QLabel>("Label11");
  const PaintCounter counter(chart);
  const long before = counter.paints;
  bool wide = false;
  for (auto _ : run) {
    s.drive.ChooseStop(wide ? "192" : "176");
    wide = !wide;
    PaintPending();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(&button, Qt::LeftButton);
    PaintPending();
    run.SetIterationTime(Seconds(start, Clock::now()));
  }
  if (counter.paints - before < run.iterations()) run.SkipWithError("the chart did not repaint");
  if (degrees.text() != "32" || !chart.Line4(0).Visible) run.SkipWithError("no chart drawn");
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
