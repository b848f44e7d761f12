#pragma once
// The calculation of the missing quantity and the texts it writes back; with the panel's other
// rules (the gas names, readiness, the linked unit fields), which it includes for the callers
// that take the panel's rules as one. logic/Session applies them to a session; these work on
// texts and numbers alone.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Outcome.h"
#include "logic/Fields.h"
#include "logic/GasNames.h"
#include "logic/LinkedFields.h"
#include "logic/Readiness.h"
#include "model/GasState.h"
#include "model/GasTable.h"
#include "model/Solvers.h"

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

// Whether each tested field (psi, liters, grams) reads 0, as ValueOf reads its text.
using ZeroFields = std::array<bool, 3>;

// What ShowResults decides, without writing the texts: it sets PsiGauge the same way and fails
// where ShowResults fails. For a caller that shows no fields (the command line's batch), which
// knows the given values and need not write texts to be read back.
Done CheckResultsShowable(GasState& s, Unknown solved, const ZeroFields& zero);
