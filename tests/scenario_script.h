#pragma once
// Reading scenario files: one step per line, blank lines and lines starting with # skipped.

#include <QString>
#include <optional>
#include <vector>

class QIODevice;

struct Step {
  int line = 0;     // 1-based line number in the file
  QString command;  // the first word
  QString rest;     // everything after it, blanks at either end removed
};

std::vector<Step> ReadSteps(QIODevice& in);

// Removes the first blank-separated word from rest and returns it (empty when none is left).
QString TakeWord(QString& rest);

// A TEXT argument: rest as it stands, or the double-quoted string it holds, where a backslash
// escapes a quote or a backslash. Nothing for a missing argument, an unclosed quote or text after
// the closing quote.
std::optional<QString> TextArgument(const QString& rest);
