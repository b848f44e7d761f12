#pragma once
// What every user action on the window must keep, checked on snapshots of everything the
// window shows. An action has two parts: leaving the control that had the focus (its
// conversion or stop-list fill runs then), and the action itself at the control that received
// the focus. The snapshot between them is taken when the FocusOut of the control left has been
// delivered (ScenarioApplication::AfterLeaving), so a conversion that succeeds and writes its
// twin before a click fails belongs to the first part, and the click's failure to the second.
// A control that hides while it has the focus passes the focus on inside the action that hid
// it, which is no leaving of it: a click on Calcul that leaves nothing missing hides Calcul, so
// when Calcul had the focus, everything that click wrote belongs to the click.

#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

class WindowDriver;

// Every watched name (fields, lists, chart, slider, readout, Status, Calcul) -> its value as
// print shows it.
using Snapshot = std::map<QString, QString>;
Snapshot Take(const WindowDriver& w);

// A TEXT argument of a scenario line, in quotes where it must be.
QString Quoted(const QString& text);

struct Violation {
  QString kind;         // the invariant and the control: the same fault again on a replay
  QString what;         // for the reader
  QStringList print;    // the names that show it
  QStringList expects;  // scenario lines with what the window should show, where known exactly
};

// What one part of an action may do. A part that fails (its handler leaves a Status message)
// may write Newton and the user's own input only; the user's input must show as given.
struct Part {
  QString label;
  bool handler = false;               // whether it runs a handler, which sets Status or clears it
  QSet<QString> writes;               // what the part may write when it succeeds
  QSet<QString> writesOnFailure;      // what it may still write when it fails, besides Newton
  std::map<QString, QString> input;   // the user's input: the value each of these must show
  std::map<QString, QString> onlyTo;  // a name the part may rewrite only to this text
  std::map<QString, QString> failedShows;  // what these must show when the part fails
  QSet<QString> mayBeEmpty;                // what may also be left empty when it succeeds
  QString answers;  // the failure that it answers, and may clear without a handler
};

Part Leaving(const QString& left, const Snapshot& before);
Part Typing(const QString& name, const QString& text);  // also picking an entry from a list
Part Sliding(const QString& name, int value, const Snapshot& before);
Part Clicking(const QString& name);
Part Tabbing();

// The checks of one part, from the snapshot before it to the one after it, and the readiness
// of Calcul at its end.
std::optional<Violation> CheckPart(const Snapshot& before, const Snapshot& after, const Part& p);
