// Prints the table of `make bench`: every figure of the JSON files against its target.
//   gaseos-bench-report TARGETS FILE.json...
// Reads Google Benchmark's JSON (the median when repetitions were run) and the probes' own
// {"results": [{"name", "value", "unit"}]}. Exits 1 when a figure is missing or its run failed.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr double Failed = std::numeric_limits<double>::quiet_NaN();

struct Figure {
  QString name;
  double value;   // ns, bytes, or a plain ratio
  QString shown;  // the unit it is shown in when it has no target
};

struct Target {
  QString name;
  double limit;
  bool atLeast;  // written ">=0.7": the figure must reach the limit, not stay below it
  QString unit;
  QString reference;
};

[[noreturn]] void Quit(const QString& why) {
  std::fprintf(stderr, "gaseos-bench-report: %s\n", qPrintable(why));
  std::exit(EXIT_FAILURE);
}

double Scale(const QString& unit) {
  static const QList<std::pair<QString, double>> scales{
      {"ns", 1},     {"us", 1e3},      {"ms", 1e6}, {"s", 1e9}, {"B", 1},
      {"KiB", 1024}, {"MiB", 1048576}, {"MB", 1e6}, {"x", 1},   {"n", 1}};
  for (const auto& [name, factor] : scales) {
    if (name == unit) return factor;
  }
  Quit("unknown unit " + unit);
}

QJsonObject ReadJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Quit("cannot read " + path);
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (doc.isNull()) Quit(path + ": " + error.errorString());
  return doc.object();
}

// The unit a time without a target is shown in.
QString NaturalUnit(double ns) {
  return ns < 1e3 ? "ns" : ns < 1e6 ? "us" : "ms";
}

QList<Figure> BenchmarkFigures(const QJsonArray& runs) {
  bool aggregated = false;
  for (const QJsonValue& run : runs) aggregated |= run["run_type"] == "aggregate";
  QList<Figure> figures;
  for (const QJsonValue& run : runs) {
    const bool failed = run["error_occurred"].toBool();
    if (aggregated && !failed && run["aggregate_name"] != "median") continue;
    QString name = run["run_name"].toString(run["name"].toString());
    name.remove(QRegularExpression("/(manual|real)_time$"));
    const double value =
        failed ? Failed : run["real_time"].toDouble() * Scale(run["time_unit"].toString());
    figures.append({name, value, NaturalUnit(value)});
  }
  return figures;
}

QList<Figure> ProbeFigures(const QJsonArray& results) {
  QList<Figure> figures;
  for (const QJsonValue& r : results) {
    const QString unit = r["unit"].toString();
    figures.append({r["name"].toString(), r["value"].toDouble() * Scale(unit),
                    unit == "KiB" ? QString("MB") : unit});
  }
  return figures;
}

QList<Target> ReadTargets(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) Quit("cannot read " + path);
  QList<Target> targets;
  QTextStream in(&file);
  for (QString line; in.readLineInto(&line);) {
    const QStringList f = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (f.isEmpty() || f[0].startsWith('#')) continue;
    if (f.size() < 3) Quit("bad target line: " + line);
    const bool atLeast = f[1].startsWith(">=");
    targets.append({f[0], f[1].mid(atLeast ? 2 : 0).toDouble(), atLeast, f[2], f.value(3)});
  }
  return targets;
}

std::optional<double> Find(const QList<Figure>& figures, const QString& name) {
  for (const Figure& f : figures) {
    if (f.name == name) return f.value;
  }
  return std::nullopt;
}

QString Number(double v) {
  const int decimals = std::abs(v) < 10 ? 2 : std::abs(v) < 100 ? 1 : 0;
  return QString::number(v, 'f', decimals);
}

bool complete = true;

void Row(const QString& name, std::optional<double> value, const QString& unit,
         const QString& target, std::optional<bool> pass) {
  QString measured = "missing";
  if (value && std::isnan(*value)) measured = "run failed";
  if (value && !std::isnan(*value)) measured = Number(*value / Scale(unit)) + " " + unit;
  if (!value || std::isnan(*value)) complete = false;
  const QString result = !pass ? "-" : *pass ? "pass" : "FAIL";
  std::printf("%-60s %14s %12s  %s\n", qPrintable(name), qPrintable(measured), qPrintable(target),
              qPrintable(result));
}

// Against a reference, a ratio (unit x) or, in any other unit, how far the figure lies above it.
void TargetRow(const Target& t, const QList<Figure>& figures) {
  std::optional<double> value = Find(figures, t.name);
  QString name = t.name;
  const QString bound = t.atLeast ? ">= " : "<= ";
  QString target = bound + QString::number(t.limit) + " " + t.unit;
  if (!t.reference.isEmpty()) {
    const bool ratio = t.unit == "x";
    name += (ratio ? " / " : " - ") + t.reference;
    if (!ratio) target = bound + "+" + QString::number(t.limit) + " " + t.unit;
    const std::optional<double> ref = Find(figures, t.reference);
    if (value && ref) value = ratio ? *value / *ref : *value - *ref;
    if (!ref) value = std::nullopt;
  }
  const double limit = t.limit * Scale(t.unit);
  const std::optional<bool> pass =
      value && !std::isnan(*value) ? std::optional(t.atLeast ? *value >= limit : *value <= limit)
                                   : std::nullopt;
  Row(name, value, t.unit, target, pass);
}

bool HasTarget(const QList<Target>& targets, const QString& name) {
  for (const Target& t : targets) {
    if (t.name == name) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) Quit("usage: gaseos-bench-report TARGETS FILE.json...");
  const QList<Target> targets = ReadTargets(QString::fromLocal8Bit(argv[1]));
  QList<Figure> figures;
  for (int i = 2; i < argc; ++i) {
    const QJsonObject root = ReadJson(QString::fromLocal8Bit(argv[i]));
    figures += root.contains("benchmarks") ? BenchmarkFigures(root["benchmarks"].toArray())
                                           : ProbeFigures(root["results"].toArray());
  }
  std::printf("%-60s %14s %12s  %s\n", "name", "measured", "target", "result");
  for (const Target& t : targets) TargetRow(t, figures);
  for (const Figure& f : figures) {
    if (!HasTarget(targets, f.name)) Row(f.name, f.value, f.shown, "-", {});
  }
  return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
