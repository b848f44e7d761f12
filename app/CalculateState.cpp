#include "app/CalculateState.h"

#include <array>
#include <charconv>

#include "logic/Calculation.h"
#include "logic/Message.h"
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

// The solved quantity's field reads 0, as the window requires before it offers Calculate, and a
// result the fields could not show fails as it fails in the window.
Outcome<Calculated> CalculateState(const GasModel& model, const StateInput& in) {
  const auto given = [&in](Unknown q, double x) { return in.solve == q ? 0 : x; };
  const CalcValues values{in.tempF, given(Unknown::Pressure, in.psiGauge),
                          given(Unknown::Volume, in.litres), given(Unknown::Mass, in.grams)};
  Outcome<CalculationRecord> record =
      Compute(model.loaded, model.table, in.gasRow, in.solve, values);
  if (!record) return record.fault();
  CalculationRecord solved = std::move(record).value();
  const std::string psi = ShortestText(values.psi), litres = ShortestText(values.litres),
                    grams = ShortestText(values.grams);
  if (!ShowResults(solved.state, in.solve, {psi, litres, grams})) return Fault::OutOfRange;
  Calculated result;
  for (const Message& note : solved.notes) result.notes.push_back(EnglishText(note));
  result.summary = SummarizeResult(solved);
  return result;
}
