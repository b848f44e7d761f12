#include "scenario_actions.h"

#include <QStringList>
#include <algorithm>

#include "core/NumberText.h"
#include "driver/WindowDriver.h"
#include "scenario_invariants.h"

namespace {

// std::mt19937's sequence is fixed by the standard, its distributions are not: choices take
// its output directly so that a seed gives the same session with every library.
qsizetype Below(std::mt19937& rng, qsizetype n) {
  return static_cast<qsizetype>(rng() % static_cast<std::mt19937::result_type>(n));
}
const QString& AnyOf(std::mt19937& rng, const QStringList& from) {
  return from[Below(rng, from.size())];
}

const QStringList TypeTargets{"Gaz",   "Celsius", "Farenheit", "Pasc", "Psi",
                              "Litre", "Po_cu",   "Gram",      "Lb",   "Start_F"};
// What users type: odd texts, texts at the edges of the double range and of the model's
// formulas (absolute zero, zero absolute pressure, the stop bound), text from other keyboards
// (accented letters, other digits, characters beyond the 16-bit range), and ordinary numbers.
const QStringList OddTexts{"",   " ",  "   ", "abc", "x",   "-",     ".",    "e3",
                           "+5", ".5", "1,5", "1 2", "2e3", "12abc", "  70 "};
const QStringList EdgeTexts{
    "-0",   "1e400",    "-1e400",  "1e308",    "-1e308", "1e-300", "5e-324", "123456789012345678",
    "1e15", "-459.688", "-273.16", "-14.6959", "485",    "-60",    "-75"};
const QStringList ForeignTexts{"é", "12é", "١٢", "٣٫٥", "７０", "中文", "😀", "1e3😀"};
const QStringList OrdinaryTexts{"0",     "1",    "-1",  "7",      "10",  "-10",   "15",
                                "20",    "32",   "70",  "98.6",   "100", "250",   "500",
                                "1000",  "4000", "-14", "-40",    "0.5", "-0.25", "3.75",
                                "0.001", "1e-6", "5e4", "123456", "1e6", "-1e6",  "-5000"};
const QStringList Texts = OddTexts + EdgeTexts + ForeignTexts + OrdinaryTexts + OrdinaryTexts;
const QStringList GasTexts{"Nitrogen", "Helium", "Air",     "Carbon Dioxide", "Methane", "Ammonia",
                           "Argon",    "air",    "Air ",    " Air",           "helium",  "Nitro",
                           "Xenon",    "",       "Hydrogen"};

QStringList Entries(const WindowDriver& w, const QString& box) {
  return w.Read(box + ".list").value.split(u'|', Qt::SkipEmptyParts);
}

// The stop list as the pick will find it: the click on the list leaves Start_F first, which
// rebuilds the list from a start text that reads as a number, raised to -60 at least.
QStringList StopsAtPick(const WindowDriver& w) {
  const Outcome<double> start = StrictValue(w.Read("Start_F").value.toStdString());
  if (w.FocusName() != "Start_F" || !start) return Entries(w, "Stop_F");
  QStringList stops;
  for (int i = 1; i <= 80; ++i) {
    const double stop = std::max(*start, -60.0) + 16 * i;
    if (stop < 501) stops << QString::fromStdString(TextOf(stop));
  }
  return stops;
}

}  // namespace

QString ScenarioLine(const Action& a) {
  switch (a.kind) {
    case Action::Type:
      return "type " + a.name + ' ' + Quoted(a.text);
    case Action::Tab:
      return "tab";
    case Action::Click:
      return "click " + a.name;
    case Action::Choose:
      return "choose " + a.name + ' ' + Quoted(a.text);
    case Action::Slide:
      return QString("slide %1 %2").arg(a.name).arg(a.value);
  }
  return {};
}

QString Perform(WindowDriver& w, const Action& a) {
  switch (a.kind) {
    case Action::Type:
      return w.Type(a.name, a.text);
    case Action::Tab:
      return w.Tab();
    case Action::Click:
      return w.Click(a.name);
    case Action::Choose:
      return w.Choose(a.name, a.text);
    case Action::Slide:
      return w.Slide(a.name, a.value);
  }
  return {};
}

// Typing, Tab, clicks on the buttons shown, picks from the two lists and slider moves, in
// about the proportions a busy user would make them. Now and then the user clicks Command2,
// which ends the program; where that is not allowed, the same draw is a Tab.
Action NextAction(std::mt19937& rng, const WindowDriver& w, Exit exit) {
  if (rng() % 300 == 0) {
    if (exit == Exit::Allowed) return {Action::Click, "Command2", {}};
    return {Action::Tab, {}, {}};
  }
  const bool calcul = w.Read("Calcul.shown").value == "yes";
  if (calcul && rng() % 3 == 0) return {Action::Click, "Calcul", {}};  // it is what users do
  const auto roll = rng() % 100;
  if (roll < 40) {
    const QString& field = AnyOf(rng, TypeTargets);
    const bool gas = field == "Gaz" && rng() % 4 != 0;
    return {Action::Type, field, AnyOf(rng, gas ? GasTexts : Texts)};
  }
  if (roll < 52) return {Action::Tab, {}, {}};
  if (roll < 67) {
    QStringList shown{"calcul_range"};
    if (calcul) shown << "Calcul";
    return {Action::Click, AnyOf(rng, shown), {}};
  }
  if (roll < 85) {
    const QStringList stops = StopsAtPick(w);
    if (!stops.isEmpty() && rng() % 2 == 0) return {Action::Choose, "Stop_F", AnyOf(rng, stops)};
    return {Action::Choose, "Gaz", AnyOf(rng, Entries(w, "Gaz"))};
  }
  const int low = w.Read("HScroll1.min").value.toInt();
  const int high = w.Read("HScroll1.max").value.toInt();
  return {Action::Slide, "HScroll1", {}, low + static_cast<int>(Below(rng, high - low + 1))};
}
