#include "scenario_invariants.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "driver/WindowDriver.h"
#include "logic/ChartPlan.h"
#include "ui/MessageText.h"

namespace {

QStringList Numbered(const char* name, int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QString("%1(%2)").arg(QLatin1String(name)).arg(i);
  return names;
}

const QStringList Quantities{"Pasc", "Psi", "Litre", "Po_cu", "Gram", "Lb", "Newton"};

// What a click on calcul_range may write: the chart, the slider and its readout.
const QStringList& ChartNames() {
  static const QStringList names = [] {
    QStringList n{"Label5",  "Label6",       "Label9",       "Label11",
                  "Label12", "HScroll1.min", "HScroll1.max", "HScroll1"};
    n << Numbered("Label3", 10) << Numbered("Label4", 9) << Numbered("Line4", DashShapeCount);
    for (const QString& line : Numbered("Line4", DashShapeCount)) n << line + ".shown";
    return n;
  }();
  return names;
}

const QStringList& Watched() {
  static const QStringList names =
      QStringList{"Gaz",    "Celsius",      "Farenheit",  "Start_F",    "Stop_F",
                  "Status", "Calcul.shown", "Calcul.top", "Stop_F.list"}
      << Quantities << ChartNames();
  return names;
}

QString ExpectLine(const QString& name, const QString& value) {
  return "expect " + name + ' ' + Quoted(value);
}

QSet<QString> SetOf(const QStringList& names) {
  return {names.begin(), names.end()};
}

bool Finite(const QString& text) {
  const Outcome<double> v = StrictValue(text.toStdString());
  return v && std::isfinite(*v);
}
bool AllFinite(const QString& texts, QChar separator) {
  const QStringList parts = texts.split(separator, Qt::SkipEmptyParts);
  return std::all_of(parts.begin(), parts.end(), Finite);
}

// An axis label too narrow for its number, rounded as far as it goes, shows its first characters
// and an ellipsis.
bool ElidedNumber(const QString& name, const QString& text) {
  static const QRegularExpression start(QStringLiteral("^-?[0-9]*\\.?[0-9]*(e[-+]?[0-9]*)?…$"));
  return (name.startsWith("Label3(") || name.startsWith("Label4(")) && start.match(text).hasMatch();
}

// A text the program wrote must read as one finite number where the name holds a number.
bool ProgramTextOk(const QString& name, const QString& text) {
  static const QSet<QString> numbers =
      SetOf(QStringList{"Celsius", "Farenheit", "Start_F", "Label11", "Label12"}
            << Quantities << Numbered("Label3", 10) << Numbered("Label4", 9));
  if (name == "Stop_F.list") return AllFinite(text, u'|');
  if (name.startsWith("Line4(") && !name.endsWith(".shown")) return AllFinite(text, u' ');
  return !numbers.contains(name) || Finite(text) || ElidedNumber(name, text);
}

// The gas list's spelling of a text that names a gas in any letter case, or none.
std::optional<QString> GasSpelling(const QString& text) {
  static const QStringList gases{"Helium", "Neon", "Argon",          "Hydrogen", "Nitrogen",
                                 "Oxygen", "Air",  "Carbon Dioxide", "Ammonia",  "Methane"};
  for (const QString& gas : gases) {
    if (text.compare(gas, Qt::CaseInsensitive) == 0) return gas;
  }
  return std::nullopt;
}

// The readiness test, evaluated from the field texts: the Top of the one missing quantity.
std::optional<int> ReadyTop(const Snapshot& s) {
  const auto value = [&s](const char* name) { return ValueOf(s.at(name).toStdString()); };
  if (value("Celsius") == 0 && value("Farenheit") == 0) return std::nullopt;
  if (!GasSpelling(s.at("Gaz"))) return std::nullopt;
  // A comma or a number too small to hold, in either field of a pair, counts as given.
  const auto unreadable = [&s](const char* name) {
    const LeadingNumber read = ReadLeadingNumber(s.at(name).toStdString());
    return read.decimalComma || read.underflow;
  };
  const auto quantity = [&](const char* metric, const char* imperial) {
    return unreadable(metric) || unreadable(imperial) ? 1.0 : value(metric);
  };
  const double p = quantity("Pasc", "Psi"), v = quantity("Litre", "Po_cu"),
               m = quantity("Gram", "Lb");
  if (p > 0 && v > 0 && m == 0) return 1650;
  if (p > 0 && v == 0 && m > 0) return 1125;
  if (p == 0 && v > 0 && m > 0) return 600;
  return std::nullopt;
}

std::optional<Violation> CheckReadiness(const Snapshot& s, const QString& after) {
  const std::optional<int> top = ReadyTop(s);
  const bool shown = s.at("Calcul.shown") == "yes";
  if (top ? shown && s.at("Calcul.top") == QString::number(*top) : !shown) return std::nullopt;
  const QString now = shown ? "shown at Top " + s.at("Calcul.top") : QString("hidden");
  Violation v{"readiness", {}, {"Celsius", "Farenheit", "Gaz", "Pasc", "Litre", "Gram"}, {}};
  v.expects << ExpectLine("Calcul.shown", top ? "yes" : "no");
  if (top) {
    v.what = QString("after %1 Calcul should be shown at Top %2, but it is %3")
                 .arg(after)
                 .arg(*top)
                 .arg(now);
    v.expects << ExpectLine("Calcul.top", QString::number(*top));
  } else {
    v.what = QString("after %1 the readiness test fails, yet Calcul is %2").arg(after, now);
  }
  return v;
}

Violation NotANumber(const QString& name, const QString& change) {
  Violation v{"number " + name, change + ", which is not a finite number", {name}, {}};
  if (!name.startsWith("Line4(") && name != "Stop_F.list")
    v.expects << "near " + name + " 0 1.7976931348623157e308";
  return v;
}

}  // namespace

QString Quoted(const QString& text) {
  if (!text.isEmpty() && text == text.trimmed() && !text.startsWith(u'"')) return text;
  QString escaped = text;
  escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
  return '"' + escaped + '"';
}

Snapshot Take(const WindowDriver& w) {
  Snapshot s;
  for (const QString& name : Watched()) {
    const Reading r = w.Read(name);
    s[name] = r.error.isEmpty() ? r.value : "(" + r.error + ")";
  }
  return s;
}

Part Leaving(const QString& left, const Snapshot& before) {
  static const std::map<QString, QString> twins{
      {"Celsius", "Farenheit"}, {"Farenheit", "Celsius"}, {"Pasc", "Psi"}, {"Psi", "Pasc"},
      {"Litre", "Po_cu"},       {"Po_cu", "Litre"},       {"Gram", "Lb"},  {"Lb", "Gram"}};
  Part p;
  p.label = "leaving " + (left.isEmpty() ? QString("an unnamed control") : left);
  if (const auto twin = twins.find(left); twin != twins.end()) {
    p.handler = true;
    p.writes = {twin->second};
  }
  if (left == "Gaz") {
    // A gas named in another letter case is written in the list's spelling.
    p.writes = {"Gaz"};
    if (const auto gas = GasSpelling(before.at("Gaz"))) p.onlyTo["Gaz"] = *gas;
  }
  if (left == "Start_F") {
    // Leaving a blank start box is ordinary input: nothing runs.
    p.handler = !before.at("Start_F").trimmed().isEmpty();
    p.writes = {"Start_F", "Stop_F", "Stop_F.list"};
    p.onlyTo["Start_F"] = "-60";  // the clamp; any other start text stays as typed
    // From 485 on no stop lies below 501: the list is emptied and Status says why.
    const Outcome<double> start = StrictValue(before.at("Start_F").toStdString());
    if (start && *start + 16 >= 501) {
      p.writesOnFailure = {"Stop_F", "Stop_F.list"};
      p.failedShows = {{"Stop_F", ""}, {"Stop_F.list", ""}};
    }
  }
  return p;
}

Part Typing(const QString& name, const QString& text) {
  Part p;
  p.writes = p.writesOnFailure = {name};
  p.input[name] = text;
  if (name == "Stop_F" && !text.isEmpty()) p.answers = MessageText({MessageId::NoStopChosen, {}});
  return p;
}

Part Sliding(const QString& name, int value, const Snapshot& before) {
  Part p;
  p.input[name] = QString::number(value);
  // The readout runs when the value changes. It follows the slider the user moved; a failed
  // one shows no pressure beside the new temperature.
  p.handler = before.at(name) != p.input[name];
  p.writes = p.writesOnFailure = {name, "Label11", "Label12"};
  p.failedShows["Label12"] = "";
  return p;
}

Part Clicking(const QString& name) {
  Part p;
  p.handler = true;
  p.writes = SetOf(name == "Calcul" ? Quantities : ChartNames());
  // A chart that starts where the equation gives no gas state is drawn, with a note saying
  // below which temperature; its readout at the start has no pressure.
  if (name == "calcul_range") p.mayBeEmpty = {"Label12"};
  return p;
}

Part Tabbing() {
  return {};
}

// A handler clears Status when it succeeds and leaves its message there when it fails; typing
// and choosing neither set nor clear it, but for choosing the stop that a failure asked for.
std::optional<Violation> CheckPart(const Snapshot& before, const Snapshot& after, const Part& p) {
  const QString& status = after.at("Status");
  const bool answered =
      !p.answers.isEmpty() && before.at("Status") == p.answers && status.isEmpty();
  if (!p.handler && status != before.at("Status") && !answered) {
    return Violation{"status",
                     QString("%1 runs no handler, yet it changed Status from \"%2\" to \"%3\"")
                         .arg(p.label, before.at("Status"), status),
                     {},
                     {ExpectLine("Status", before.at("Status"))}};
  }
  const bool failed = p.handler && !status.isEmpty();
  for (const QString& name : Watched()) {
    const QString &was = before.at(name), &is = after.at(name);
    if (was == is || name == "Status" || name.startsWith("Calcul.")) continue;
    const QString change =
        QString("%1 changed %2 from \"%3\" to \"%4\"").arg(p.label, name, was, is);
    if (name != "Newton" && !(failed ? p.writesOnFailure : p.writes).contains(name)) {
      const QString why = failed ? " although it failed (" + status + ")" : QString();
      return Violation{"frame " + name, change + why, {name}, {ExpectLine(name, was)}};
    }
    if (const auto only = p.onlyTo.find(name); only != p.onlyTo.end() && is != only->second)
      return Violation{"only " + name, change, {name}, {ExpectLine(name, was)}};
    const bool prescribed = p.input.contains(name) || (failed && p.failedShows.contains(name)) ||
                            (!failed && is.isEmpty() && p.mayBeEmpty.contains(name));
    if (!prescribed && !ProgramTextOk(name, is)) return NotANumber(name, change);
  }
  std::map<QString, QString> shows = p.input;
  if (failed) shows.insert(p.failedShows.begin(), p.failedShows.end());
  for (const auto& [name, value] : shows) {
    if (after.at(name) != value) {
      const QString why = failed ? " although it failed (" + status + ")" : QString();
      return Violation{"shows " + name,
                       QString("after %1 %2 shows \"%3\"").arg(p.label, name, after.at(name)) + why,
                       {name},
                       {ExpectLine(name, value)}};
    }
  }
  return CheckReadiness(after, p.label);
}
