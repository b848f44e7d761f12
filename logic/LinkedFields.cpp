#include "logic/LinkedFields.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace {

double CelsiusToF(double x) {
  return TruncDec(x * 1.8 + 32, 2);
}
double FToCelsius(double x) {
  return TruncDec((x - 32) / 1.8, 2);
}
double PascToPsi(double x) {
  return x * PsiPerPascal;
}
double PsiToPasc(double x) {
  return x / PsiPerPascal;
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

}  // namespace

const std::array<LinkedField, 4> LinkedFields{{
    {Field::Celsius, Field::Fahrenheit, CelsiusToF, FToCelsius},
    {Field::Pascals, Field::Psi, PascToPsi, PsiToPasc},
    {Field::Litres, Field::CubicInches, LitreToCuIn, CuInToLitre},
    {Field::Grams, Field::Pounds, GramToLb, LbToGram},
}};

namespace {

const LinkedField& PairOf(Field f) {
  return *std::find_if(LinkedFields.begin(), LinkedFields.end(),
                       [f](const LinkedField& p) { return p.metric == f || p.imperial == f; });
}

}  // namespace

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
  // A pressure, volume or mass scales to its twin: one that is not 0 never becomes 0 or a
  // subnormal but by leaving the double range. A temperature's offset may well reach 0.
  const bool scaled = pair.metric != Field::Celsius;
  if (scaled && x != 0 && !std::isnormal(twin)) return Fault::OutOfRange;
  return TextOf(twin);
}
