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
// A comma number is given but cannot be read; its value never decides readiness.
double ReadinessValue(std::string_view text) {
  return HasDecimalComma(text) ? 1 : ValueOf(text);
}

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
    {Field::Celsius, Field::Fahrenheit, CelsiusToF, FToCelsius},
    {Field::Pascals, Field::Psi, PascToPsi, PsiToPasc},
    {Field::Litres, Field::CubicInches, LitreToCuIn, CuInToLitre},
    {Field::Grams, Field::Pounds, GramToLb, LbToGram},
}};

std::vector<std::string> GasListEntries(LoopCounter& loop, const GasTable& t) {
  std::vector<std::string> names;
  for (loop.LoopI = 0; loop.LoopI <= 9; loop.LoopI += 1) {
    names.emplace_back(t.name[RowOf(loop.LoopI)]);
  }
  return names;
}

std::optional<std::size_t> GasNamed(const GasTable& t, std::string_view gasText) {
  for (std::size_t row = 0; row < GasCount; ++row) {
    if (SameLetters(gasText, t.name[row])) return row;
  }
  return std::nullopt;
}

void SelectGas(GasState& s, LoopCounter& loop, const GasTable& t, std::string_view gasText) {
  for (loop.LoopI = 0; loop.LoopI <= 9; loop.LoopI += 1) {
    if (SameLetters(gasText, t.name[RowOf(loop.LoopI)])) s.GasIndex = loop.LoopI;
  }
}

std::optional<Unknown> MissingQuantity(const GasTable& t, const ReadyTexts& in) {
  if (ReadinessValue(in.celsius) == 0 && ReadinessValue(in.fahrenheit) == 0) return std::nullopt;
  const double p = ReadinessValue(in.pascals);
  const double v = ReadinessValue(in.litres);
  const double m = ReadinessValue(in.grams);
  const bool g = GasNamed(t, in.gas).has_value();
  if (p > 0 && v > 0 && m == 0 && g) return Unknown::Mass;
  if (p > 0 && v == 0 && m > 0 && g) return Unknown::Volume;
  if (p == 0 && v > 0 && m > 0 && g) return Unknown::Pressure;
  return std::nullopt;
}

Field TwinOf(Field unitField) {
  const LinkedField& pair = PairOf(unitField);
  return unitField == pair.metric ? pair.imperial : pair.metric;
}

std::size_t PairIndexOf(Field unitField) {
  return static_cast<std::size_t>(&PairOf(unitField) - LinkedFields.data());
}

Outcome<std::string> TwinText(Field left, std::string_view text) {
  const LinkedField& pair = PairOf(left);
  const double x = ValueOf(text);
  const double twin = left == pair.metric ? pair.toImperial(x) : pair.toMetric(x);
  if (!std::isfinite(twin)) return Fault::OutOfRange;
  return TextOf(twin);
}

Done Calculate(GasState& s, const GasTable& t, Unknown unknown, const CalcValues& in,
               const NewtonSteps& steps) {
  s.TempF = in.fahrenheit;
  switch (unknown) {
    case Unknown::Pressure:
      return CalcPressure(s, t, in.litres, in.grams);
    case Unknown::Volume:
      return CalcVolume(s, t, in.psi, in.grams, steps);
    case Unknown::Mass:
      return CalcMass(s, t, in.litres, in.psi, steps);
  }
  std::abort();  // every Unknown is handled above
}

std::optional<std::string> NewtonText(double step) {
  const double shown = TruncDec(step, 9);
  if (!std::isfinite(shown)) return std::nullopt;
  return TextOf(shown);
}

Outcome<std::vector<FieldText>> ShowResults(GasState& s, Unknown solved, const CalcTexts& in) {
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
  std::vector<FieldText> writes;
  bool finite = true;
  if (solved == Unknown::Pressure || ValueOf(in.psi) == 0) {
    finite = AppendRow(writes, Field::Psi, s.PsiGauge, Field::Pascals, s.PsiGauge * PascalsPerPsi);
  }
  if (finite && (solved == Unknown::Volume || ValueOf(in.litres) == 0)) {
    finite =
        AppendRow(writes, Field::Litres, s.VolumeL, Field::CubicInches, s.VolumeL * CuInPerLitre);
  }
  if (finite && (solved == Unknown::Mass || ValueOf(in.grams) == 0)) {
    finite = AppendRow(writes, Field::Grams, s.MassG, Field::Pounds,
                       s.MassG * OuncesPerGram / OuncesPerPound);
  }
  if (!finite) return Fault::OutOfRange;
  return writes;
}
