#include "app/CalculateState.h"

#include <array>
#include <charconv>

#include "logic/Notes.h"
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

// The solved quantity's field reads 0, as the window requires before it offers Calculate.
Outcome<Calculated> CalculateState(const GasModel& model, const StateInput& in) {
  GasState s = model.loaded;
  s.GasIndex = static_cast<float>(in.gasRow);
  const auto given = [&in](Unknown q, double x) { return ShortestText(in.solve == q ? 0 : x); };
  const std::string f = ShortestText(in.tempF), psi = given(Unknown::Pressure, in.psiGauge),
                    litre = given(Unknown::Volume, in.litres),
                    gram = given(Unknown::Mass, in.grams);
  const CalcTexts texts{f, psi, litre, gram};
  std::string newton;
  const NewtonWriter lastStep = [&newton](const std::string& text) { newton = text; };
  if (Done done = Calculate(s, model.table, in.solve, texts, lastStep); !done) return done.fault();
  if (auto writes = ShowResults(s, in.solve, texts); !writes) return writes.fault();
  Calculated result;
  result.notes = ResultNotes(s, model.table, in.solve != Unknown::Pressure);
  result.summary = SummarizeResult(s, model.table.name.at(in.gasRow), in.solve, newton,
                                   JoinedNotes(result.notes));
  return result;
}
