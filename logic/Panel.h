#pragma once
// The calculator panel's rules without its widgets: the gas list and the gas selection, the
// readiness decision that names the missing quantity, the linked unit fields, the calculation
// of the missing quantity and the texts it writes back. logic/Session applies them to a
// session; these work on texts and numbers alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Outcome.h"
#include "logic/Fields.h"
#include "logic/LoopCounter.h"
#include "model/GasState.h"
#include "model/GasTable.h"
#include "model/Solvers.h"

// The one quantity the calculation solves for.
enum class Unknown : std::uint8_t { Pressure, Volume, Mass };

// The ten gas names in table order, for the gas list; leaves LoopI at 10.
std::vector<std::string> GasListEntries(LoopCounter& loop, const GasTable& t);

// The names the gas list shows, in table order, where they are not the table's own (the list in
// the user's language), then possibly further names the user may type, again one per row; empty
// when the list shows the table's names.
using ShownGasNames = std::span<const std::string>;

// The row whose name the text is, the table's or the shown one, ignoring letter case (of the
// Latin letters, accented ones too); blanks count ("Air " is no gas).
std::optional<std::size_t> GasNamed(const GasTable& t, std::string_view gasText,
                                    ShownGasNames shown = {});

// Sets GasIndex to the row GasNamed finds; a text that names no gas keeps the previous index.
// Leaves LoopI at 10.
void SelectGas(GasState& s, LoopCounter& loop, const GasTable& t, std::string_view gasText,
               ShownGasNames shown = {});

// The texts the readiness test reads, and the names the gas list shows.
struct ReadyTexts {
  std::string_view celsius, fahrenheit, gas, pascals, litres, grams;
  ShownGasNames gasNames{};
  std::string_view psi{}, cubicInches{}, pounds{};  // the twins, read for what they refuse
};

// The one missing quantity, or none when Calculate must stay hidden (also while the gas text
// names no gas). A text with a decimal comma, or with a number other than 0 too small to hold,
// counts as given, in either field of its pair (the twin of a field left with one was not
// converted): it is refused when calculating, never taken for the missing quantity and
// overwritten.
std::optional<Unknown> MissingQuantity(const GasTable& t, const ReadyTexts& in);

// The same decision from the fields' values as ReadinessValue reads them and whether the gas
// text names a gas, for a caller that keeps them from one event to the next.
struct ReadyValues {
  double celsius = 0, fahrenheit = 0, pascals = 0, litres = 0, grams = 0;
  bool gasNamed = false;
};
std::optional<Unknown> MissingQuantity(const ReadyValues& in);

// A field's text as readiness reads it: its leading number, or given (1, or -1 for a negative
// one) with a decimal comma or a number too small to hold.
double ReadinessValue(std::string_view text);
// A linked quantity as readiness reads it, from the metric field and its imperial twin: given
// (1) when the twin holds a text that cannot be converted as meant, else ReadinessValue(metric).
double PairReadinessValue(std::string_view metric, std::string_view imperial);

// One pair of linked fields: the metric field, its imperial twin and the two conversions.
struct LinkedField {
  Field metric;
  Field imperial;
  double (*toImperial)(double);
  double (*toMetric)(double);
};
extern const std::array<LinkedField, 4> LinkedFields;

Field TwinOf(Field unitField);
// The pair a unit field belongs to, 0 (temperature) to 3 (mass).
std::size_t PairIndexOf(Field unitField);

// The text that leaving `left` with `text` writes into its twin; OutOfRange when the
// converted value leaves the double range, or a pressure, volume or mass other than 0 converts
// to 0 or a subnormal.
Outcome<std::string> TwinText(Field left, std::string_view text);

// The numbers a calculation starts from, as read from the fields the solvers read (°F, psi,
// liters, grams); the unknown's own value is not used.
struct CalcValues {
  double fahrenheit = 0, psi = 0, litres = 0, grams = 0;
};

// Runs the solver of the missing quantity on s (its constants and GasIndex set).
Done Calculate(GasState& s, const GasTable& t, Unknown unknown, const CalcValues& in,
               const StepReport& steps);

// A Newton step as its box shows it: cut to nine decimals.
std::optional<std::string> NewtonText(double step);

// The factors ShowResults writes a solved quantity's fields with (the linked fields convert
// with constants of their own).
inline constexpr double PascalsPerPsi = 6894.757;
// The factor the linked pressure fields convert with, psi = Pa * PsiPerPascal, either way.
inline constexpr double PsiPerPascal = 0.000145038;
inline constexpr double CuInPerLitre = 61.0237;
inline constexpr double OuncesPerGram = 0.035274;
inline constexpr double OuncesPerPound = 16;

struct FieldText {
  Field field;
  std::string text;
  bool operator==(const FieldText&) const = default;
};

// The texts the results are written beside: a row whose tested field (psi, liters, grams)
// reads 0 is written as well as the solved one.
struct CalcTexts {
  std::string_view psi, litres, grams;
};

// Sets PsiGauge from PressAtm, then gives the texts of both fields of the solved row and of
// every other row whose tested field reads 0, in row order. All or nothing: OutOfRange when any
// text would not be finite.
Outcome<std::vector<FieldText>> ShowResults(GasState& s, Unknown solved, const CalcTexts& in);
