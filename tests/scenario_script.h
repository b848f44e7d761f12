#pragma once
// Reading scenario files: one step per line, blank lines and lines starting with # skipped.
// "include FILE" stands for the steps of FILE (a path relative to the including file);
// "case NAME" starts a case on a fresh window, and the steps before the first case run at the
// start of every case.

#include <QString>
#include <optional>
#include <vector>

class QIODevice;

struct Step {
  QString file;     // the file the step was read from
  int line = 0;     // 1-based line number in the file
  QString command;  // the first word
  QString rest;     // everything after it, blanks at either end removed
};

std::vector<Step> ReadSteps(QIODevice& in, const QString& file = {});

// The steps with every include replaced by the steps of its file, or why that failed.
struct Expanded {
  std::vector<Step> steps;
  QString error;
};
Expanded ExpandIncludes(const std::vector<Step>& steps, const QString& directory);

// One case of a file: its name (empty for a file without cases) and its steps, set-up first.
struct Case {
  QString name;
  std::vector<Step> steps;
};
std::vector<Case> SplitCases(const std::vector<Step>& steps);

// Removes the first blank-separated word from rest and returns it (empty when none is left).
QString TakeWord(QString& rest);

// A TEXT argument: rest as it stands, or the double-quoted string it holds, where a backslash
// escapes a quote or a backslash. Nothing for a missing argument, an unclosed quote or text after
// the closing quote.
std::optional<QString> TextArgument(const QString& rest);
