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

// The next code point of UTF-8 text from `i` on, lower-cased where it is a capital of the Latin
// alphabets (ASCII, Latin-1, Latin Extended-A), which is all that gas names are written in. A
// byte that starts no sequence stands for itself.
char32_t NextLower(std::string_view text, std::size_t& i) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  char32_t c = byte(i++);
  if (c >= 0xC0 && c < 0xE0 && i < text.size() && (byte(i) & 0xC0) == 0x80) {
    c = ((c & 0x1F) << 6) | (byte(i++) & 0x3F);
  }
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  const bool evenCapitals =
      (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return c + 1;
  if (c == 0x178) return 0xFF;  // Ÿ
  return c;
}

bool SameLetters(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (NextLower(a, i) != NextLower(b, j)) return false;
  }
  return i == a.size() && j == b.size();
}

// shown holds one name per row, then possibly further names, one per row again.
bool NamesRow(std::string_view text, const GasTable& t, ShownGasNames shown, std::size_t row) {
  if (SameLetters(text, t.name[row])) return true;
  for (std::size_t k = row; k < shown.size(); k += GasCount) {
    if (SameLetters(text, shown[k])) return true;
  }
  return false;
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

std::optional<std::size_t> GasNamed(const GasTable& t, std::string_view gasText,
                                    ShownGasNames shown) {
  for (std::size_t row = 0; row < GasCount; ++row) {
    if (NamesRow(gasText, t, shown, row)) return row;
  }
  return std::nullopt;
}

void SelectGas(GasState& s, LoopCounter& loop, const GasTable& t, std::string_view gasText,
               ShownGasNames shown) {
  for (loop.LoopI = 0; loop.LoopI <= 9; loop.LoopI += 1) {
    if (NamesRow(gasText, t, shown, RowOf(loop.LoopI))) s.GasIndex = loop.LoopI;
  }
}

// A comma number, or one too small to hold, is given but cannot be read; its value never
// decides readiness.
double ReadinessValue(std::string_view text) {
  const LeadingNumber read = ReadLeadingNumber(text);
  if (read.underflow) return std::copysign(1.0, read.value);
  return read.decimalComma ? 1 : read.value;
}

double PairReadinessValue(std::string_view metric, std::string_view imperial) {
  const LeadingNumber twin = ReadLeadingNumber(imperial);
  if (twin.decimalComma || twin.underflow) return 1;
  return ReadinessValue(metric);
}

std::optional<Unknown> MissingQuantity(const GasTable& t, const ReadyTexts& in) {
  return MissingQuantity(ReadyValues{
      ReadinessValue(in.celsius), ReadinessValue(in.fahrenheit),
      PairReadinessValue(in.pascals, in.psi), PairReadinessValue(in.litres, in.cubicInches),
      PairReadinessValue(in.grams, in.pounds), GasNamed(t, in.gas, in.gasNames).has_value()});
}

std::optional<Unknown> MissingQuantity(const ReadyValues& in) {
  if (in.celsius == 0 && in.fahrenheit == 0) return std::nullopt;
  const double p = in.pascals, v = in.litres, m = in.grams;
  const bool g = in.gasNamed;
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
  // A pressure, volume or mass scales to its twin: one that is not 0 never becomes 0 or a
  // subnormal but by leaving the double range. A temperature's offset may well reach 0.
  const bool scaled = pair.metric != Field::Celsius;
  if (scaled && x != 0 && !std::isnormal(twin)) return Fault::OutOfRange;
  return TextOf(twin);
}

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
