#include "logic/Panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/NumberText.h"

namespace {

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

Done Calculate(GasState& s, const GasTable& t, Unknown unknown, const CalcValues& in,
               const StepReport& steps) {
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

namespace {

// A text is written for the solved row and every row whose tested field reads 0.
std::array<bool, 3> ShownRows(Unknown solved, const ZeroFields& zero) {
  return {solved == Unknown::Pressure || zero[0], solved == Unknown::Volume || zero[1],
          solved == Unknown::Mass || zero[2]};
}

std::array<bool, 3> ShownRows(Unknown solved, const CalcTexts& in) {
  return ShownRows(solved, {ValueOf(in.psi) == 0, ValueOf(in.litres) == 0, ValueOf(in.grams) == 0});
}

}  // namespace

// TruncDec keeps a finite value finite, so a row's texts are finite where its values are.
Done CheckResultsShowable(GasState& s, Unknown solved, const ZeroFields& zero) {
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
  const std::array<bool, 3> shown = ShownRows(solved, zero);
  const std::array<std::array<double, 2>, 3> values{{
      {s.PsiGauge, s.PsiGauge * PascalsPerPsi},
      {s.VolumeL, s.VolumeL * CuInPerLitre},
      {s.MassG, s.MassG * OuncesPerGram / OuncesPerPound},
  }};
  for (std::size_t row = 0; row < shown.size(); ++row) {
    if (!shown[row]) continue;
    if (!std::isfinite(values[row][0]) || !std::isfinite(values[row][1])) return Fault::OutOfRange;
  }
  return {};
}

Outcome<std::vector<FieldText>> ShowResults(GasState& s, Unknown solved, const CalcTexts& in) {
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
  const std::array<bool, 3> shown = ShownRows(solved, in);
  std::vector<FieldText> writes;
  bool finite = true;
  if (shown[0]) {
    finite = AppendRow(writes, Field::Psi, s.PsiGauge, Field::Pascals, s.PsiGauge * PascalsPerPsi);
  }
  if (finite && shown[1]) {
    finite =
        AppendRow(writes, Field::Litres, s.VolumeL, Field::CubicInches, s.VolumeL * CuInPerLitre);
  }
  if (finite && shown[2]) {
    finite = AppendRow(writes, Field::Grams, s.MassG, Field::Pounds,
                       s.MassG * OuncesPerGram / OuncesPerPound);
  }
  if (!finite) return Fault::OutOfRange;
  return writes;
}
