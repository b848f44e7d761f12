#include "scenario_random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "core/NumberText.h"
#include "driver/WindowDriver.h"
#include "scenario_actions.h"
#include "scenario_invariants.h"
#include "ui/ResultMenus.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int SessionLength = 100;  // actions on one window, unless the run keeps one window
constexpr int MaxViolations = 5;    // the run stops after reporting this many
constexpr qint64 MaxActionMs = 1000;

Part Acting(const Action& a, const Snapshot& before) {
  Part p = a.kind == Action::Type || a.kind == Action::Choose ? Typing(a.name, a.text)
           : a.kind == Action::Slide                          ? Sliding(a.name, a.value, before)
           : a.kind == Action::Click                          ? Clicking(a.name)
                                                              : Tabbing();
  p.label = ScenarioLine(a);
  return p;
}

// Calls back once, when the first focus change of an action has delivered its FocusOut: the
// handler of the control left has run, the action at the control receiving the focus has not.
// A control that hides while it has the focus passes the focus on inside the action that hid
// it: Calcul does so in its own click, once the result leaves nothing missing. That focus
// change leaves nothing before the action, so it is no boundary between the parts.
class LeaveWatch {
 public:
  // Only `from`, the control that had the focus as the action began, is left by it: a control
  // the window gives the focus to on the way, in place of one that hides, is the window's.
  LeaveWatch(const QWidget* from, std::function<void()> left) {
    static_cast<ScenarioApplication*>(qApp)->AfterLeaving =
        [this, from, left = std::move(left)](const QWidget* control) {
          if (left_ || (control && control->isHidden())) return;
          if (from && control && control != from) return;
          left();
          left_ = true;
        };
  }
  ~LeaveWatch() { static_cast<ScenarioApplication*>(qApp)->AfterLeaving = nullptr; }
  LeaveWatch(const LeaveWatch&) = delete;
  LeaveWatch& operator=(const LeaveWatch&) = delete;
  bool Left() const { return left_; }

 private:
  bool left_ = false;
};

// ------------------------------------------------------------------------------- sessions

struct Tally {
  long calculs = 0, solved = 0, charts = 0, drawn = 0, failures = 0, converted = 0;
};

// A run of random sessions proves something only if a fair share of its actions got through:
// at least one in this many actions solved, converted and drew a chart.
constexpr long FairShare = 200;
// Shorter runs (a replay, a quick look) are too small to judge.
constexpr long JudgedFrom = 2000;

// One fresh window, on which every action is performed and checked.
class RandomSession {
 public:
  explicit RandomSession(Tally* tally = nullptr) : tally_(tally) {}
  QString StartError() const { return window_.StartError(); }
  const WindowDriver& Window() const { return window_; }
  bool Ended() const { return window_.Read("Form1.shown").value == "no"; }
  std::optional<Violation> Do(const Action& a);

 private:
  void Count(const Action& a, const Snapshot& before, const Snapshot& after) const;
  std::optional<Violation> CheckCalculation(const Action& a, const Snapshot& before,
                                            const Snapshot& after) const;

  WindowDriver window_;
  Tally* tally_;
};

std::optional<Violation> RandomSession::Do(const Action& a) {
  const QString left = window_.FocusName();
  const QPointer<QWidget> from = QApplication::focusWidget();
  const Snapshot before = Take(window_);
  Snapshot afterLeaving = before;  // the boundary between the two parts of the action
  QString error;
  bool leftControl = false;
  QElapsedTimer clock;
  {
    const LeaveWatch watch(from.data(), [&] { afterLeaving = Take(window_); });
    clock.start();
    error = Perform(window_, a);
    leftControl = watch.Left();
  }
  const qint64 ms = clock.elapsed();
  const Snapshot after = Take(window_);
  Count(a, before, after);
  if (!error.isEmpty()) return Violation{"step " + error, ScenarioLine(a) + ": " + error, {}, {}};
  if (ms > MaxActionMs)
    return Violation{"time", QString("%1 took %2 ms").arg(ScenarioLine(a)).arg(ms), {}, {}};
  if (leftControl) {
    const Part leaving = Leaving(left, before);
    if (tally_ && left != "Start_F" && left != "Gaz") {
      for (const QString& twin : leaving.writes)
        tally_->converted += afterLeaving.at(twin) != before.at(twin);
    }
    if (auto v = CheckPart(before, afterLeaving, leaving)) return v;
  }
  if (a.kind == Action::Click && a.name == "Command2") {
    if (Ended()) return std::nullopt;
    return Violation{"exit", "click Command2 left the window open", {}, {"expect Form1.shown no"}};
  }
  // A control that hides with the focus must pass it on: keys sent to it would go nowhere.
  if (const QWidget* focus = QApplication::focusWidget(); focus && !focus->isVisible()) {
    const QString name = window_.FocusName();
    return Violation{"focus " + name,
                     QString("after %1 the focus is on %2, which is not shown")
                         .arg(ScenarioLine(a), name.isEmpty() ? QString("a control") : name),
                     {},
                     {"expect " + name + ".shown yes"}};
  }
  if (auto v = CheckPart(afterLeaving, after, Acting(a, afterLeaving))) return v;
  return CheckCalculation(a, afterLeaving, after);
}

// The notes Copy Results gives: the last row of its summary.
QString CopiedNotes(const WindowDriver& w) {
  const auto* menus = w.Window().findChild<ResultMenus*>(QStringLiteral("ResultMenus"));
  const QStringList rows = menus->ResultsText().split(u'\n', Qt::SkipEmptyParts);
  const QString notes = rows.isEmpty() ? QString() : rows.back().section(u'\t', 1, 1);
  return notes == "none" ? QString() : notes;
}

// A calculation that succeeded shows a gas state, at or above 0 K and above vacuum, and Copy
// Results holds the notes the window showed right after it.
std::optional<Violation> RandomSession::CheckCalculation(const Action& a, const Snapshot& before,
                                                         const Snapshot& after) const {
  if (a.kind != Action::Click || a.name != "Calcul" || !after.at("Status").isEmpty()) {
    return std::nullopt;
  }
  // Leaving a field can hide Calculate under the click: then nothing was calculated.
  static const QStringList results{"Psi", "Pasc", "Litre", "Po_cu", "Gram", "Lb", "Newton"};
  if (std::none_of(results.begin(), results.end(),
                   [&](const QString& r) { return after.at(r) != before.at(r); })) {
    return std::nullopt;
  }
  const auto value = [&after](const char* name) { return ValueOf(after.at(name).toStdString()); };
  // The gauge text is cut to six decimals: an all but empty tank shows -14.6959 exactly.
  if (after.at("Psi") != before.at("Psi") && !(value("Psi") >= -14.6959)) {
    return Violation{"gas state",
                     "click Calcul showed " + after.at("Psi") +
                         " psi gauge, "
                         "an absolute pressure at or below zero",
                     {"Psi"},
                     {}};
  }
  if (!(value("Farenheit") > -459.688)) {
    return Violation{"gas state",
                     "click Calcul solved at " + after.at("Farenheit") +
                         " °F, "
                         "at or below absolute zero",
                     {"Farenheit"},
                     {}};
  }
  const QString shown = window_.Read("Notes").value;
  if (const QString copied = CopiedNotes(window_); copied != shown) {
    return Violation{
        "copied notes",
        "Copy Results gives the notes \"" + copied + "\" where the window shows \"" + shown + "\"",
        {"Notes"},
        {}};
  }
  return std::nullopt;
}

void RandomSession::Count(const Action& a, const Snapshot& before, const Snapshot& after) const {
  if (!tally_) return;
  const bool quiet = after.at("Status").isEmpty();
  if (!quiet && after.at("Status") != before.at("Status")) ++tally_->failures;
  if (a.kind != Action::Click) return;
  const bool calcul = a.name == "Calcul";
  ++(calcul ? tally_->calculs : tally_->charts);
  if (quiet) ++(calcul ? tally_->solved : tally_->drawn);
}

struct Found {
  std::size_t actions;  // how many actions of the list it took
  Violation violation;
};

std::optional<Found> Replay(const std::vector<Action>& actions) {
  RandomSession session;
  if (!session.StartError().isEmpty()) return std::nullopt;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (auto v = session.Do(actions[i])) return Found{i + 1, *v};
  }
  return std::nullopt;
}

// Drops ever shorter runs of actions while a replay on a fresh window still shows the same
// fault. False when the full list does not show it again.
bool Shrink(std::vector<Action>& actions, Violation& v) {
  std::optional<Found> again = Replay(actions);
  if (!again || again->violation.kind != v.kind) return false;
  actions.resize(again->actions);
  v = again->violation;
  for (std::size_t run = actions.size() / 2; run > 0; run /= 2) {
    for (std::size_t at = 0; at + run <= actions.size();) {
      std::vector<Action> trial = actions;
      const auto from = trial.begin() + static_cast<std::ptrdiff_t>(at);
      trial.erase(from, from + static_cast<std::ptrdiff_t>(run));
      if (std::optional<Found> r = Replay(trial); r && r->violation.kind == v.kind) {
        trial.resize(r->actions);
        actions = std::move(trial);
        v = r->violation;
      } else {
        at += run;
      }
    }
  }
  return true;
}

// The latest actions on the current window, kept for the report of a violation; a window that
// lives through a whole run would otherwise hold every action it was given, 64 bytes and more
// each, until the run ends.
class ActionLog {
 public:
  static constexpr std::size_t Kept = SessionLength;
  void Add(const Action& a) {
    if (latest_.size() == Kept) latest_.pop_front();
    latest_.push_back(a);
    ++count_;
  }
  const Action& Last() const { return latest_.back(); }
  long Count() const { return count_; }
  bool Whole() const { return static_cast<std::size_t>(count_) == latest_.size(); }
  std::vector<Action> Latest() const { return {latest_.begin(), latest_.end()}; }
  // Which actions of the window it holds, for the reader.
  QString Holds() const {
    if (Whole()) return "all actions on that window";
    return QString("the last %1 actions on that window").arg(latest_.size());
  }

 private:
  std::deque<Action> latest_;
  long count_ = 0;
};

void Report(std::uint32_t seed, long number, const ActionLog& log, Violation v) {
  std::printf("FAIL seed %u, action %ld (action %ld on the window opened at action %ld): %s\n",
              seed, number, log.Count(), number - log.Count() + 1, qUtf8Printable(v.what));
  std::vector<Action> actions = log.Latest();
  QString kept = log.Holds() + " (timing is not replayed)";
  if (v.kind != "time") {
    kept = Shrink(actions, v)
               ? QString("%1 of those actions reproduce it: %2").arg(actions.size()).arg(v.what)
               : log.Holds() + " (a fresh window did not show it again)";
  }
  std::printf("--- scenario: %s ---\n", qUtf8Printable(kept));
  for (const Action& a : actions) std::printf("%s\n", qUtf8Printable(ScenarioLine(a)));
  v.print << "Status"
          << "Calcul.shown"
          << "Calcul.top";
  std::printf("print %s\n", qUtf8Printable(v.print.join(u' ')));
  for (const QString& line : v.expects) std::printf("%s\n", qUtf8Printable(line));
  std::printf("--- end of scenario ---\n");
}

// Where the run stands, for a sanitizer that ends the process: its death callback prints the
// actions on the current window, the closing of which may be what it caught.
struct Progress {
  std::uint32_t seed = 0;
  long action = 0;
  const ActionLog* actions = nullptr;
  bool ended = false;  // whether the last action ended the program
} progress;

[[maybe_unused]] void PrintProgress() {
  if (!progress.actions) return;
  std::printf(
      "FAIL seed %u: a sanitizer ended the process at action %ld or when its window was "
      "deleted\n--- scenario: %s ---\n",
      progress.seed, progress.action, qUtf8Printable(progress.actions->Holds()));
  for (const Action& a : progress.actions->Latest())
    std::printf("%s\n", qUtf8Printable(ScenarioLine(a)));
  std::printf("expect Form1.shown %s\n--- end of scenario ---\n", progress.ended ? "no" : "yes");
  std::fflush(stdout);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// UndefinedBehaviorSanitizer has a runtime of its own, which calls this hook (in place of its
// empty default) before it ends the process, but not the death callback set below.
extern "C" void __ubsan_on_report() {
  PrintProgress();
}
#endif

int RunRandomSessions(std::uint32_t seed, long count, Windows windows) {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(PrintProgress);
#endif
  // The style keeps what it draws in Qt's process-wide pixmap cache, under keys that name the
  // palette, which each fresh window makes anew. Qt 6.4 holds on to some 12 KiB for each window
  // of a run, however small the cache's limit and even when it is cleared; without the cache a
  // long run measures the windows themselves.
  QPixmapCache::setCacheLimit(0);
  std::mt19937 rng(seed);
  Tally tally;
  long done = 0, passed = 0, failed = 0;
  const bool one = windows == Windows::One;
  const long length = one ? count : SessionLength;
  while (done < count && failed < MaxViolations) {
    ActionLog log;
    std::optional<Violation> broken;
    {
      RandomSession session(&tally);
      if (!session.StartError().isEmpty()) {
        std::printf("FAIL %s\n", qUtf8Printable(session.StartError()));
        return 1;
      }
      while (done < count && log.Count() < length && !broken && !session.Ended()) {
        log.Add(NextAction(rng, session.Window(), one ? Exit::Never : Exit::Allowed));
        progress = {seed, ++done, &log, false};
        broken = session.Do(log.Last());
        progress.ended = session.Ended();
        ++(broken ? failed : passed);
      }
    }
    progress.actions = nullptr;
    if (broken) Report(seed, done, log, *broken);
  }
  std::printf(
      "seed %u: %ld actions, Calcul clicked %ld times (%ld solved), %ld conversions, "
      "calcul_range %ld times (%ld charts), %ld failure messages\n",
      seed, done, tally.calculs, tally.solved, tally.converted, tally.charts, tally.drawn,
      tally.failures);
  if (done >= JudgedFrom) {
    for (const auto& [what, n] :
         {std::pair{"solved", tally.solved}, std::pair{"converted", tally.converted},
          std::pair{"charted", tally.drawn}}) {
      if (n * FairShare >= done) continue;
      std::printf("FAIL only %ld of %ld actions %s: the sessions hardly reach that path\n", n, done,
                  what);
      ++failed;
    }
  }
  std::printf("%ld passed, %ld failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
