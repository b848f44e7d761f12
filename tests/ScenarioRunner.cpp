// gaseos-scenario FILE... : runs each case of each scenario file on a fresh window ("-" reads
// standard input), prints ok or FAIL for every check and every failed step, and ends with the
// totals.
// gaseos-scenario --random SEED COUNT [--one-window] : random user sessions instead
// (scenario_random.h).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>

#include "driver/WindowDriver.h"
#include "scenario_random.h"
#include "scenario_script.h"

namespace {

// Done is the silent outcome of a step that worked but checked nothing. It is also the default, so
// an empty Verdict means success.
struct Verdict {
  enum Kind { Done, Passed, Failed } kind = Done;
  QString text;  // what a check got, or why a step failed
};

Verdict Fail(const QString& why) {
  return {Verdict::Failed, why};
}
// The driver reports success as an empty string and anything else as the reason for failure.
Verdict Act(const QString& error) {
  return error.isEmpty() ? Verdict{} : Fail(error);
}

using Command = std::function<Verdict(WindowDriver&, QString rest)>;

// TakeWord removes the word it returns from rest, so the order of these calls is the order of the
// arguments. The same holds for the other steps.
Verdict TypeStep(WindowDriver& w, QString rest) {
  const QString name = TakeWord(rest);
  const auto text = TextArgument(rest);
  if (name.isEmpty() || !text) return Fail("usage: type NAME TEXT");
  return Act(w.Type(name, *text));
}

Verdict ChooseStep(WindowDriver& w, QString rest) {
  const QString name = TakeWord(rest);
  const auto entry = TextArgument(rest);
  if (name.isEmpty() || !entry) return Fail("usage: choose NAME ENTRY");
  return Act(w.Choose(name, *entry));
}

Verdict SlideStep(WindowDriver& w, QString rest) {
  const QString name = TakeWord(rest);
  bool ok = false;
  const int value = TakeWord(rest).toInt(&ok);
  // Whatever is left after the number is an error, so "slide NAME 5 6" is refused rather than run
  // with 5.
  if (name.isEmpty() || !ok || !rest.isEmpty()) return Fail("usage: slide NAME VALUE");
  return Act(w.Slide(name, value));
}

Verdict PrintStep(WindowDriver& w, QString rest) {
  if (rest.isEmpty()) return Fail("usage: print NAME...");
  // Readings are printed as they are taken, so names before a failing one have already appeared.
  for (QString name = TakeWord(rest); !name.isEmpty(); name = TakeWord(rest)) {
    const Reading r = w.Read(name);
    if (!r.error.isEmpty()) return Fail(r.error);
    std::printf("%s=%s\n", qUtf8Printable(name), qUtf8Printable(r.value));
  }
  return {};
}

Verdict ExpectStep(WindowDriver& w, QString rest) {
  const QString name = TakeWord(rest);
  const auto wanted = TextArgument(rest);
  if (name.isEmpty() || !wanted) return Fail("usage: expect NAME VALUE");
  const Reading r = w.Read(name);
  if (!r.error.isEmpty()) return Fail(r.error);
  const QString got = name + "=\"" + r.value + '"';
  // Compares text, not numbers: "10" does not match "10.0". Use near for numeric closeness.
  if (r.value == *wanted) return {Verdict::Passed, got};
  return Fail(got + ", expected \"" + *wanted + '"');
}

Verdict NearStep(WindowDriver& w, QString rest) {
  const QString name = TakeWord(rest);
  bool numberOk = false, toleranceOk = false;
  const double number = TakeWord(rest).toDouble(&numberOk);
  const double tolerance = TakeWord(rest).toDouble(&toleranceOk);
  if (name.isEmpty() || !numberOk || !toleranceOk || !rest.isEmpty())
    return Fail("usage: near NAME NUMBER TOLERANCE");
  const Reading r = w.Read(name);
  if (!r.error.isEmpty()) return Fail(r.error);
  bool valueOk = false;
  const double value = r.value.toDouble(&valueOk);
  // The two-argument form fills both places in one pass, so a "%1" inside the reading is not
  // replaced in turn.
  const QString got = QString("%1=\"%2\"").arg(name, r.value);
  const QString range = QString("%1 +- %2").arg(number).arg(tolerance);
  // The bound is inclusive: near NAME 10 0.5 accepts 10.5 and rejects 10.6. A reading that is not
  // a number fails whatever the tolerance.
  if (valueOk && std::abs(value - number) <= tolerance) return {Verdict::Passed, got};
  return Fail(got + ", expected " + range);
}

const std::map<QString, Command>& Commands() {
  // Built on the first call and kept. A command that checks something must also be added to
  // IsCheck, or its cases count as checking nothing.
  static const std::map<QString, Command> commands{
      {"type", TypeStep},
      {"tab", [](WindowDriver& w, const QString&) { return Act(w.Tab()); }},
      {"click", [](WindowDriver& w, const QString& name) { return Act(w.Click(name)); }},
      {"choose", ChooseStep},
      {"slide", SlideStep},
      {"print", PrintStep},
      {"expect", ExpectStep},
      {"near", NearStep},
  };
  return commands;
}

struct Totals {
  int passed = 0;
  int failed = 0;
};

void Report(const QString& where, const Verdict& v, Totals& totals) {
  // Actions that succeed print nothing and are not counted, so the totals hold checks and failures
  // only.
  if (v.kind == Verdict::Done) return;
  const bool ok = v.kind == Verdict::Passed;
  ++(ok ? totals.passed : totals.failed);
  std::printf("%s: %s %s\n", qUtf8Printable(where), ok ? "ok" : "FAIL", qUtf8Printable(v.text));
}

bool IsCheck(const Step& step) {
  return step.command == "expect" || step.command == "near";
}

Verdict Perform(WindowDriver& window, const Step& step) {
  const auto found = Commands().find(step.command);
  if (found == Commands().end()) return Fail("unknown command " + step.command);
  Verdict v = found->second(window, step.rest);
  // The text of a check already names what it read, while a driver error may not say which step
  // caused it, so the step is put in front.
  if (v.kind == Verdict::Failed && !IsCheck(step))
    v.text = step.command + ' ' + step.rest + ": " + v.text;
  return v;
}

// Runs every step even after one has failed, so a single broken step can bring further failures
// with it. A case without checks is reported as failed but its steps still run.
void RunCase(const QString& label, const Case& c, Totals& totals) {
  const QString name = c.name.isEmpty() ? label : label + " [" + c.name + ']';
  // A case that checks nothing would pass whatever the window does.
  if (std::none_of(c.steps.begin(), c.steps.end(), IsCheck))
    Report(name, Fail("no expect or near in this case"), totals);
  // Constructed for each case, so no input carries over from the case before.
  WindowDriver window;
  if (!window.StartError().isEmpty()) {
    Report(name, Fail(window.StartError()), totals);
    return;
  }
  for (const Step& step : c.steps) {
    const QString where =
        QString("%1:%2").arg(step.file.isEmpty() ? name : step.file).arg(step.line);
    Report(c.name.isEmpty() ? where : where + " [" + c.name + ']', Perform(window, step), totals);
  }
}

void RunFile(const QString& path, Totals& totals) {
  const QString label = path == "-" ? QString("stdin") : QFileInfo(path).fileName();
  QFile file;
  // Standard input is opened from its handle and has no file name, so the name is set only in the
  // other branch.
  const bool opened = path == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                  : (file.setFileName(path), file.open(QIODevice::ReadOnly));
  if (!opened) {
    Report(label, Fail("cannot read " + path), totals);
    return;
  }
  // Includes are resolved against the scenario's own directory, or the working directory for
  // standard input.
  const QString directory = path == "-" ? QDir::currentPath() : QFileInfo(path).absolutePath();
  const Expanded steps = ExpandIncludes(ReadSteps(file, label), directory);
  // A bad include costs the file one failure and none of its cases run.
  if (!steps.error.isEmpty()) {
    Report(label, Fail(steps.error), totals);
    return;
  }
  for (const Case& c : SplitCases(steps.steps)) RunCase(label, c, totals);
}

int RandomMain(QStringList args) {
  // args[0] is "--random" itself, so SEED and COUNT make three entries and the flag a fourth. A
  // fourth word other than the flag leaves the size at 4, both ok flags false, and ends in the
  // usage text.
  const bool one = args.size() == 4 && args[3] == "--one-window";
  if (one) args.removeLast();
  bool seedOk = false, countOk = false;
  const std::uint32_t seed = args.size() == 3 ? args[1].toUInt(&seedOk) : 0;
  const long count = args.size() == 3 ? args[2].toLong(&countOk) : 0;
  if (!seedOk || !countOk || count < 1) {
    std::fprintf(stderr, "usage: gaseos-scenario --random SEED COUNT [--one-window]\n");
    return 2;
  }
  return RunRandomSessions(seed, count, one ? Windows::One : Windows::Fresh);
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the application object, which picks its platform when constructed. A value
  // already set is kept, so the run can be watched on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ScenarioApplication app(argc, argv);
  // Line buffering also when the output is piped, so finished lines are not lost if a later case
  // crashes.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const QStringList files = app.arguments().mid(1);
  if (!files.isEmpty() && files.front() == "--random") return RandomMain(files);
  if (files.isEmpty()) {
    std::fprintf(stderr,
                 "usage: gaseos-scenario FILE.scn... (- reads standard input)\n"
                 "       gaseos-scenario --random SEED COUNT [--one-window]\n");
    return 2;
  }
  Totals totals;
  for (const QString& path : files) RunFile(path, totals);
  std::printf("%d passed, %d failed\n", totals.passed, totals.failed);
  // Exit status 0 means no failures, 1 at least one, and 2 is kept for wrong usage.
  return totals.failed == 0 ? 0 : 1;
}
