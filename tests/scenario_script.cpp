/*
 * Turns the lines of a scenario file into steps, replaces include steps by the steps they stand
 * for, and divides the result into cases. Includes have to be expanded before the split, since
 * SplitCases takes an include for an ordinary step and would miss the cases in its file. A nested
 * include is looked up from the directory of the file that holds it.
 */
#include "scenario_script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>

namespace {

// Deep enough for any set-up, shallow enough to stop a file that includes itself.
constexpr int MaxIncludeDepth = 8;

bool Expand(const std::vector<Step>& steps, const QString& directory, int depth, Expanded& out) {
  for (const Step& step : steps) {
    if (step.command != "include") {
      out.steps.push_back(step);
      continue;
    }
    const QString path = QDir(directory).filePath(step.rest);
    QFile file(path);
    // The caller's steps are at depth 0, so files nest up to eight deep; an include met at depth 8
    // fails like a file that cannot be opened.
    if (depth >= MaxIncludeDepth || !file.open(QIODevice::ReadOnly)) {
      out.error = QString("%1:%2: cannot include %3").arg(step.file).arg(step.line).arg(path);
      return false;
    }
    const std::vector<Step> included = ReadSteps(file, QFileInfo(path).fileName());
    if (!Expand(included, QFileInfo(path).absolutePath(), depth + 1, out)) return false;
  }
  return true;
}

}  // namespace

Expanded ExpandIncludes(const std::vector<Step>& steps, const QString& directory) {
  Expanded out;
  // The result is not needed: a failure leaves its message in error, and the steps before the
  // failing include stay in out.
  Expand(steps, directory, 0, out);
  return out;
}

std::vector<Case> SplitCases(const std::vector<Step>& steps) {
  std::vector<Step> setUp;
  std::vector<Case> cases;
  for (const Step& step : steps) {
    if (step.command == "case") {
      // setUp is complete by now, since later steps go to a case. Steps a, case X, b, case Y, c
      // give X the steps a, b and Y the steps a, c.
      cases.push_back({step.rest, setUp});
    } else if (cases.empty()) {
      setUp.push_back(step);
    } else {
      cases.back().steps.push_back(step);
    }
  }
  if (cases.empty()) cases.push_back({{}, setUp});
  return cases;
}

std::vector<Step> ReadSteps(QIODevice& in, const QString& file) {
  std::vector<Step> steps;
  int number = 0;
  while (!in.atEnd()) {
    // Counted before lines are skipped, so that messages give the line's true place in the file.
    ++number;
    QString text = QString::fromUtf8(in.readLine()).trimmed();
    if (text.isEmpty() || text.startsWith(u'#')) continue;
    Step step{file, number, {}, text};
    step.command = TakeWord(step.rest);
    steps.push_back(step);
  }
  return steps;
}

QString TakeWord(QString& rest) {
  const auto space = std::find_if(rest.begin(), rest.end(), [](QChar c) { return c.isSpace(); });
  const qsizetype blank = space == rest.end() ? -1 : space - rest.begin();
  const QString word = blank < 0 ? rest : rest.left(blank);
  rest = blank < 0 ? QString() : rest.mid(blank + 1).trimmed();
  return word;
}

std::optional<QString> TextArgument(const QString& rest) {
  if (rest.isEmpty()) return std::nullopt;
  if (!rest.startsWith(u'"')) return rest;
  QString text;
  for (qsizetype i = 1; i < rest.size(); ++i) {
    const QChar c = rest[i];
    if (c == u'"') {
      if (i + 1 != rest.size()) return std::nullopt;
      return text;
    }
    // Only a quote or a backslash is escaped; before another character the backslash stays in the
    // text.
    if (c == u'\\' && i + 1 < rest.size() && (rest[i + 1] == u'"' || rest[i + 1] == u'\\')) ++i;
    text += rest[i];
  }
  return std::nullopt;
}
