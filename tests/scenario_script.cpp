#include "scenario_script.h"

#include <QIODevice>
#include <algorithm>

std::vector<Step> ReadSteps(QIODevice& in) {
  std::vector<Step> steps;
  int number = 0;
  while (!in.atEnd()) {
    ++number;
    QString text = QString::fromUtf8(in.readLine()).trimmed();
    if (text.isEmpty() || text.startsWith(u'#')) continue;
    Step step{number, {}, text};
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
    if (c == u'\\' && i + 1 < rest.size() && (rest[i + 1] == u'"' || rest[i + 1] == u'\\')) ++i;
    text += rest[i];
  }
  return std::nullopt;
}
