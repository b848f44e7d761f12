#include "logic/Panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/NumberText.h"
#include "model/Solvers.h"

namespace {

// The gas row counted by LoopI; LoopI only takes the values 0 to 9 here.
std::size_t RowOf(float loop) {
  return static_cast<std::size_t>(RoundToInt32(loop).value());
}

double CelsiusToF(double x) {
  return TruncDec(x * 1.8 + 32, 2);
}
double FToCelsius(double x) {
  return TruncDec((x - 32) / 1.8, 2);
}
double PascToPsi(double x) {
  return x * 0.000145038;
}
double PsiToPasc(double x) {
  return x / 0.000145038;
}
double LitreToCuIn(double x) {
  return x * 61.0237;
}
double CuInToLitre(double x) {
  return x / 61.0237;
}
double GramToLb(double x) {
  return x * 0.035274 / 16;
}
double LbToGram(double x) {
  return x * 453.592;
}

// Equal ignoring the case of ASCII letters, which is all the gas names hold.
bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

const LinkedField& PairOf(Field f) {
  return *std::find_if(LinkedFields.begin(), LinkedFields.end(),
                       [f](const LinkedField& p) { return p.metric == f || p.imperial == f; });
}

// Appends the two texts of a solved row, or fails when either value is not finite.
bool AppendRow(std::vector<FieldText>& out, Field first, double firstValue, Field second,
               double secondValue) {
  const double a = TruncDec(firstValue, 6);
  const double b = TruncDec(secondValue, 6);
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  out.push_back({first, TextOf(a)});
  out.push_back({second, TextOf(b)});
  return true;
}

}  // namespace

const std::array<LinkedField, 4> LinkedFields{{
    {Field::Celsius, Field::Farenheit, CelsiusToF, FToCelsius},
    {Field::Pasc, Field::Psi, PascToPsi, PsiToPasc},
    {Field::Litre, Field::Po_cu, LitreToCuIn, CuInToLitre},
    {Field::Gram, Field::Lb, GramToLb, LbToGram},
}};

std::vector<std::string> GasListEntries(LoopCounter& loop, const GasTable& t) {
  std::vector<std::string> names;
  for (loop.LoopI = 0; loop.LoopI <= 9; loop.LoopI += 1) {
    names.emplace_back(t.name[RowOf(loop.LoopI)]);
  }
  return names;
}

std::optional<std::size_t> GasNamed(const GasTable& t, std::string_view gazText) {
  for (std::size_t row = 0; row < GasCount; ++row) {
    if (SameLetters(gazText, t.name[row])) return row;
  }
  return std::nullopt;
}

void SelectGas(GasState& s, LoopCounter& loop, const GasTable& t, std::string_view gazText) {
  for (loop.LoopI = 0; loop.LoopI <= 9; loop.LoopI += 1) {
    if (SameLetters(gazText, t.name[RowOf(loop.LoopI)])) s.GasIndex = loop.LoopI;
  }
}

std::optional<Unknown> MissingQuantity(const GasTable& t, const ReadyTexts& in) {
  if (ValueOf(in.celsius) == 0 && ValueOf(in.farenheit) == 0) return std::nullopt;
  const double p = ValueOf(in.pasc);
  const double v = ValueOf(in.litre);
  const double m = ValueOf(in.gram);
  const bool g = GasNamed(t, in.gaz).has_value();
  if (p > 0 && v > 0 && m == 0 && g) return Unknown::Mass;
  if (p > 0 && v == 0 && m > 0 && g) return Unknown::Volume;
  if (p == 0 && v > 0 && m > 0 && g) return Unknown::Pressure;
  return std::nullopt;
}

Field TwinOf(Field left) {
  const LinkedField& pair = PairOf(left);
  return left == pair.metric ? pair.imperial : pair.metric;
}

Outcome<std::string> TwinText(Field left, std::string_view text) {
  const LinkedField& pair = PairOf(left);
  const double x = ValueOf(text);
  const double twin = left == pair.metric ? pair.toImperial(x) : pair.toMetric(x);
  if (!std::isfinite(twin)) return Fault::OutOfRange;
  return TextOf(twin);
}

Done Calculate(GasState& s, const GasTable& t, Unknown unknown, const CalcTexts& in,
               const NewtonWriter& newton) {
  const StepReport report = [&newton](double step) {
    const double shown = TruncDec(step, 9);
    if (std::isfinite(shown)) newton(TextOf(shown));
  };
  s.TempF = ValueOf(in.farenheit);
  switch (unknown) {
    case Unknown::Pressure:
      return CalcPressure(s, t, ValueOf(in.litre), ValueOf(in.gram));
    case Unknown::Volume:
      return CalcVolume(s, t, ValueOf(in.psi), ValueOf(in.gram), report);
    case Unknown::Mass:
      return CalcMass(s, t, ValueOf(in.litre), ValueOf(in.psi), report);
  }
  std::abort();  // every Unknown is handled above
}

Outcome<std::vector<FieldText>> ShowResults(GasState& s, Unknown solved, const CalcTexts& in) {
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
  std::vector<FieldText> writes;
  bool finite = true;
  if (solved == Unknown::Pressure || ValueOf(in.psi) == 0) {
    finite = AppendRow(writes, Field::Psi, s.PsiGauge, Field::Pasc, s.PsiGauge * PascalsPerPsi);
  }
  if (finite && (solved == Unknown::Volume || ValueOf(in.litre) == 0)) {
    finite = AppendRow(writes, Field::Litre, s.VolumeL, Field::Po_cu, s.VolumeL * CuInPerLitre);
  }
  if (finite && (solved == Unknown::Mass || ValueOf(in.gram) == 0)) {
    finite = AppendRow(writes, Field::Gram, s.MassG, Field::Lb,
                       s.MassG * OuncesPerGram / OuncesPerPound);
  }
  if (!finite) return Fault::OutOfRange;
  return writes;
}
