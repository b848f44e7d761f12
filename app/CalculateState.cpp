#include "app/CalculateState.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/NumberText.h"
#include "logic/Calculation.h"
#include "logic/Message.h"
#include "logic/Panel.h"
#include "model/Solvers.h"

std::string JoinedNotes(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) {
    if (!text.empty()) text += "; ";
    text += note;
  }
  return text;
}

GasModel LoadGasModel() {
  GasModel model;
  FillGasModel(model.table, model.loaded);
  return model;
}

std::string ShortestText(double x) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), x).ptr;
  return {text.data(), end};
}

namespace {

// A given pressure in pascals as the window's pascals field holds it: typed in, or converted from
// the psi typed in by the field's own factor. (The solved pressure's pascals are the window's
// solved field's, which the summary already has.)
void ReportGivenPascals(std::vector<SummaryRow>& summary, const StateInput& in) {
  const std::optional<double> value = GivenPascals(in);
  if (!value) return;
  for (SummaryRow& row : summary) {
    if (row.quantity == "Pressure" && row.unit == "Pa gauge") row.value = TextOf(*value);
  }
}

// The solved quantity's field reads 0, as the window requires before it offers Calculate.
CalcValues ValuesOf(const StateInput& in) {
  const auto given = [&in](Unknown q, double x) { return in.solve == q ? 0 : x; };
  return {in.tempF, given(Unknown::Pressure, in.psiGauge), given(Unknown::Volume, in.litres),
          given(Unknown::Mass, in.grams)};
}

}  // namespace

std::vector<std::string> FailureNotesOf(const GasModel& model, const StateInput& in) {
  std::vector<std::string> notes;
  for (const Message& note :
       FailureNotes(model.loaded, model.table, in.gasRow, in.solve, ValuesOf(in))) {
    notes.push_back(EnglishText(note));
  }
  return notes;
}

std::optional<double> GivenPascals(const StateInput& in) {
  if (in.solve == Unknown::Pressure) return std::nullopt;
  const LinkedField& pascals = LinkedFields[PairIndexOf(Field::Pascals)];
  const double value = in.pascalsGauge.value_or(pascals.toMetric(in.psiGauge));
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// A result the fields could not show fails as it fails in the window.
Done SolveState(KeptRecord& kept, const GasModel& model, const StateInput& in) {
  const CalcValues values = ValuesOf(in);
  if (Done d = Compute(kept, model.loaded, model.table, in.gasRow, in.solve, values, {},
                       in.withReference);
      !d) {
    return d;
  }
  // A field reads 0 where the shortest text of its value would: a value that is not finite has
  // no leading number.
  const auto zero = [](double x) { return !std::isfinite(x) || x == 0; };
  return CheckResultsShowable(kept.record.state, in.solve,
                              {zero(values.psi), zero(values.litres), zero(values.grams)});
}

Outcome<CalculationRecord> SolveState(const GasModel& model, const StateInput& in) {
  KeptRecord kept;
  if (Done d = SolveState(kept, model, in); !d) return d.fault();
  return std::move(kept.record);
}

Outcome<Calculated> CalculateState(const GasModel& model, const StateInput& in) {
  Outcome<CalculationRecord> record = SolveState(model, in);
  if (!record) return record.fault();
  return Summarized(*record, in);
}

Calculated Summarized(const CalculationRecord& solved, const StateInput& in) {
  Calculated result;
  result.withReference = in.withReference;
  for (const Message& note : solved.notes) result.notes.push_back(EnglishText(note));
  result.summary = SummarizeResult(solved);
  ReportGivenPascals(result.summary, in);
  return result;
}
