#include "logic/ResultSummary.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "logic/Panel.h"
#include "model/GasTable.h"

namespace {

std::string Full(double x) {
  return std::isfinite(x) ? TextOf(x) : "out of range";
}

const char* SolvedWord(Unknown solved) {
  switch (solved) {
    case Unknown::Pressure:
      return "pressure";
    case Unknown::Volume:
      return "volume";
    case Unknown::Mass:
      break;
  }
  return "mass";
}

// A tab or a line break inside a cell would split it into further columns or rows.
std::string OneCell(std::string_view text) {
  std::string cell(text);
  std::replace_if(
      cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return cell;
}

SummaryRow Word(std::string quantity, std::string value) {
  return {std::move(quantity), std::move(value), "", true};
}

SummaryRow NewtonRow(const CalculationRecord& r) {
  const char* quantity = "Last Newton step";
  if (r.solved == Unknown::Pressure) {
    return Word(quantity, "none: the pressure is computed directly");
  }
  if (!r.newtonStep) return Word(quantity, "none");
  return {quantity, *r.newtonStep, "L/mol"};
}

SummaryRow NotesRow(const std::vector<Message>& notes, const NoteText& noteText) {
  if (notes.empty()) return Word("Notes", "none");
  std::string joined;
  for (const Message& note : notes) {
    if (!joined.empty()) joined.append("; ");
    joined.append(noteText(note));
  }
  return {"Notes", OneCell(joined), ""};
}

}  // namespace

std::vector<SummaryRow> SummarizeResult(const CalculationRecord& r, const NoteText& noteText) {
  const GasState& s = r.state;
  const double idealAtm = (s.Rgas * s.TempK) / s.MolarVol;
  return {
      {"Gas", std::string(GasName(r.GasRow())), ""},
      {"Temperature", Full(s.TempF), "°F"},
      {"Temperature", Full(((s.TempF - 32) * 5) / 9), "°C"},
      {"Temperature", Full(s.TempK), "K (0 °C = 273.16 K)"},
      {"Pressure", Full(s.PsiGauge), "psi gauge"},
      {"Pressure", Full(s.PressAtm * s.Patm), "psi absolute"},
      {"Pressure", Full(s.PsiGauge * PascalsPerPsi), "Pa gauge"},
      {"Volume", Full(s.VolumeL), "L"},
      {"Volume", Full(s.VolumeL * CuInPerLitre), "cu.in."},
      {"Mass", Full(s.MassG), "g"},
      {"Mass", Full(s.MassG * OuncesPerGram / OuncesPerPound), "lb"},
      {"Molar volume", Full(s.MolarVol), "L/mol"},
      {"Density", Full(s.MassG / s.VolumeL), "kg/m³"},
      {"Compressibility factor Z = P·v/(R·T)", Full((s.PressAtm * s.MolarVol) / (s.Rgas * s.TempK)),
       ""},
      {"Ideal-gas pressure at the same T and v", Full((idealAtm - 1) * s.Patm), "psi gauge"},
      Word("Computed", SolvedWord(r.solved)),
      NewtonRow(r),
      NotesRow(r.notes, noteText),
  };
}

std::string JoinTabbed(const std::vector<SummaryRow>& rows) {
  std::string text;
  for (const SummaryRow& row : rows) {
    text.append(row.quantity).append("\t").append(row.value).append("\t").append(row.unit);
    text.push_back('\n');
  }
  return text;
}
