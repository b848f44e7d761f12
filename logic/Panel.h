#pragma once
// The calculator panel without its widgets: the gas list and the gas selection, the readiness
// decision that names the missing quantity, the linked unit fields, the calculation of the
// missing quantity and the texts it writes back. Everything works on field texts as they stand
// and on GasState; the window only reads its fields, calls these and writes the texts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Outcome.h"
#include "logic/LoopCounter.h"
#include "model/GasState.h"
#include "model/GasTable.h"

// The eight unit fields of the panel.
enum class Field : std::uint8_t { Celsius, Farenheit, Pasc, Psi, Litre, Po_cu, Gram, Lb };

inline constexpr std::array AllFields{Field::Celsius, Field::Farenheit, Field::Pasc, Field::Psi,
                                      Field::Litre,   Field::Po_cu,     Field::Gram, Field::Lb};

// The field's control name, as notes name it ("Gram: '12,5' is read as 12").
constexpr const char* FieldName(Field f) {
  constexpr std::array<const char*, 8> names{"Celsius", "Farenheit", "Pasc", "Psi",
                                             "Litre",   "Po_cu",     "Gram", "Lb"};
  return names.at(static_cast<std::size_t>(f));
}

// The one quantity the calculation solves for.
enum class Unknown : std::uint8_t { Pressure, Volume, Mass };

// The ten gas names in table order, for the gas list; leaves LoopI at 10.
std::vector<std::string> GasListEntries(LoopCounter& loop, const GasTable& t);

// The row whose name the text is, ignoring letter case; blanks count ("Air " is no gas).
std::optional<std::size_t> GasNamed(const GasTable& t, std::string_view gazText);

// Sets GasIndex to the row GasNamed finds; a text that names no gas keeps the previous index.
// Leaves LoopI at 10.
void SelectGas(GasState& s, LoopCounter& loop, const GasTable& t, std::string_view gazText);

// The texts the readiness test reads.
struct ReadyTexts {
  std::string_view celsius, farenheit, gaz, pasc, litre, gram;
};

// The one missing quantity, or none when Calculate must stay hidden (also while the gas text
// names no gas).
std::optional<Unknown> MissingQuantity(const GasTable& t, const ReadyTexts& in);

// One pair of linked fields: the metric field, its imperial twin and the two conversions.
struct LinkedField {
  Field metric;
  Field imperial;
  double (*toImperial)(double);
  double (*toMetric)(double);
};
extern const std::array<LinkedField, 4> LinkedFields;

Field TwinOf(Field left);

// The text that leaving `left` with `text` writes into its twin; OutOfRange when the
// converted value leaves the double range.
Outcome<std::string> TwinText(Field left, std::string_view text);

// The texts the calculation and its results read, as they stand when Calculate is clicked.
struct CalcTexts {
  std::string_view farenheit, psi, litre, gram;
};

// Receives the Newton box text after each Newton step.
using NewtonWriter = std::function<void(const std::string&)>;

// Runs the solver of the missing quantity.
Done Calculate(GasState& s, const GasTable& t, Unknown unknown, const CalcTexts& in,
               const NewtonWriter& newton);

// The factors ShowResults writes a solved quantity's fields with (the linked fields convert
// with constants of their own).
inline constexpr double PascalsPerPsi = 6894.757;
inline constexpr double CuInPerLitre = 61.0237;
inline constexpr double OuncesPerGram = 0.035274;
inline constexpr double OuncesPerPound = 16;

struct FieldText {
  Field field;
  std::string text;
};

// Sets PsiGauge from PressAtm, then gives the texts of both fields of the solved row and of
// every other row whose tested field (Psi, Litre, Gram) reads 0, in row order. All or nothing:
// OutOfRange when any text would not be finite.
Outcome<std::vector<FieldText>> ShowResults(GasState& s, Unknown solved, const CalcTexts& in);
