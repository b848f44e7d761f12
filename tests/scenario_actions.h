#pragma once
// Random user actions on the window, for the random sessions (scenario_random.h) and the memory
// soak of the benchmarks: what a busy user types, clicks, picks and slides, drawn from
// std::mt19937 so that a seed gives the same actions with every standard library.

#include <QString>
#include <random>

class WindowDriver;

struct Action {
  enum Kind { Type, Tab, Click, Choose, Slide } kind = Tab;
  QString name;
  QString text;   // the typed text or the chosen entry
  int value = 0;  // the slider position
};

// The action as a line of a scenario file.
QString ScenarioLine(const Action& a);

// Performs the action through the driver: empty when it worked, else what went wrong.
QString Perform(WindowDriver& w, const Action& a);

// Whether the actions drawn may click Command2, which ends the program and so the window.
enum class Exit { Allowed, Never };

// The next action for the window as it stands.
Action NextAction(std::mt19937& rng, const WindowDriver& w, Exit exit = Exit::Allowed);
