#include "logic/ResultSummary.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "logic/Panel.h"
#include "logic/Translatable.h"
#include "model/GasTable.h"

namespace {

std::string Full(double x) {
  return std::isfinite(x) ? TextOf(x) : TRANSLATABLE("ResultSummary", "out of range");
}

const char* SolvedWord(Unknown solved) {
  switch (solved) {
    case Unknown::Pressure:
      return TRANSLATABLE("ResultSummary", "pressure");
    case Unknown::Volume:
      return TRANSLATABLE("ResultSummary", "volume");
    case Unknown::Mass:
      break;
  }
  return TRANSLATABLE("ResultSummary", "mass");
}

// The quantity of the rows that hold what was solved for, as those rows name it.
const char* SolvedQuantity(Unknown solved) {
  switch (solved) {
    case Unknown::Pressure:
      return TRANSLATABLE("ResultSummary", "Pressure");
    case Unknown::Volume:
      return TRANSLATABLE("ResultSummary", "Volume");
    case Unknown::Mass:
      break;
  }
  return TRANSLATABLE("ResultSummary", "Mass");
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
  const char* quantity = TRANSLATABLE("ResultSummary", "Last Newton step");
  if (r.solved == Unknown::Pressure) {
    return Word(quantity, TRANSLATABLE("ResultSummary", "none: the pressure is computed directly"));
  }
  if (!r.newtonStep) return Word(quantity, TRANSLATABLE("ResultSummary", "none"));
  return {quantity, *r.newtonStep, TRANSLATABLE("ResultSummary", "L/mol")};
}

SummaryRow NotesRow(const std::vector<Message>& notes, const NoteText& noteText) {
  if (notes.empty())
    return Word(TRANSLATABLE("ResultSummary", "Notes"), TRANSLATABLE("ResultSummary", "none"));
  std::string joined;
  for (const Message& note : notes) {
    if (!joined.empty()) joined.append("; ");
    joined.append(noteText(note));
  }
  return {TRANSLATABLE("ResultSummary", "Notes"), OneCell(joined), ""};
}

// The reference equation's tank: the given quantities and the solved one, with its density,
// phase and the result's deviation; "none" throughout where it gives no value (the notes say
// why). The same rows for every calculation, so that a batch's columns line up.
std::vector<SummaryRow> ReferenceRows(const CalculationRecord& r) {
  const ReferenceCheck& c = r.reference;
  const ReferenceSource* source = ReferenceSourceOf(c.gasRow);
  const std::string equation =
      source ? OneCell(std::string(source->shortName) + ": " + std::string(source->citation)) : "";
  const auto figure = [&c](const char* quantity, double x, const char* unit) {
    if (!c.ok()) return SummaryRow{quantity, TRANSLATABLE("ResultSummary", "none"), unit, true};
    return SummaryRow{quantity, Full(x), unit};
  };
  return {
      {TRANSLATABLE("ResultSummary", "Reference equation"), equation, ""},
      figure(TRANSLATABLE("ResultSummary", "Reference pressure"), c.psiGauge,
             TRANSLATABLE("ResultSummary", "psi gauge")),
      figure(TRANSLATABLE("ResultSummary", "Reference volume"), c.litres,
             TRANSLATABLE("ResultSummary", "L")),
      figure(TRANSLATABLE("ResultSummary", "Reference mass"), c.grams,
             TRANSLATABLE("ResultSummary", "g")),
      figure(TRANSLATABLE("ResultSummary", "Reference density"), c.kgPerM3,
             TRANSLATABLE("ResultSummary", "kg/m³")),
      c.ok() ? Word(TRANSLATABLE("ResultSummary", "Reference phase"), ReferencePhaseWord(c.phase))
             : Word(TRANSLATABLE("ResultSummary", "Reference phase"),
                    TRANSLATABLE("ResultSummary", "none")),
      figure(TRANSLATABLE("ResultSummary", "Deviation from the reference"), c.deviationPercent,
             "%"),
  };
}

// The pascals as the window's field holds them: a solved pressure is written with the result
// factor, a given one was converted from its twin by the linked fields' factor.
double Pascals(const CalculationRecord& r) {
  const double psi = r.state.PsiGauge;
  return r.solved == Unknown::Pressure ? psi * PascalsPerPsi : psi / PsiPerPascal;
}

}  // namespace

std::vector<SummaryRow> SummarizeResult(const CalculationRecord& r, const NoteText& noteText) {
  const GasState& s = r.state;
  const double idealAtm = (s.Rgas * s.TempK) / s.MolarVol;
  std::vector<SummaryRow> rows = {
      {TRANSLATABLE("ResultSummary", "Gas"), std::string(GasName(r.GasRow())), ""},
      {TRANSLATABLE("ResultSummary", "Temperature"), Full(s.TempF),
       TRANSLATABLE("ResultSummary", "°F")},
      {TRANSLATABLE("ResultSummary", "Temperature"), Full(((s.TempF - 32) * 5) / 9),
       TRANSLATABLE("ResultSummary", "°C")},
      {TRANSLATABLE("ResultSummary", "Temperature"), Full(s.TempK),
       TRANSLATABLE("ResultSummary", "K (0 °C = 273.16 K)")},
      {TRANSLATABLE("ResultSummary", "Pressure"), Full(s.PsiGauge),
       TRANSLATABLE("ResultSummary", "psi gauge")},
      {TRANSLATABLE("ResultSummary", "Pressure"), Full(s.PressAtm * s.Patm),
       TRANSLATABLE("ResultSummary", "psi absolute")},
      {TRANSLATABLE("ResultSummary", "Pressure"), Full(Pascals(r)),
       TRANSLATABLE("ResultSummary", "Pa gauge")},
      {TRANSLATABLE("ResultSummary", "Volume"), Full(s.VolumeL),
       TRANSLATABLE("ResultSummary", "L")},
      {TRANSLATABLE("ResultSummary", "Volume"), Full(s.VolumeL * CuInPerLitre),
       TRANSLATABLE("ResultSummary", "cu.in.")},
      {TRANSLATABLE("ResultSummary", "Mass"), Full(s.MassG), TRANSLATABLE("ResultSummary", "g")},
      {TRANSLATABLE("ResultSummary", "Mass"), Full(s.MassG * OuncesPerGram / OuncesPerPound),
       TRANSLATABLE("ResultSummary", "lb")},
      {TRANSLATABLE("ResultSummary", "Molar volume"), Full(s.MolarVol),
       TRANSLATABLE("ResultSummary", "L/mol")},
      {TRANSLATABLE("ResultSummary", "Density"), Full(s.MassG / s.VolumeL),
       TRANSLATABLE("ResultSummary", "kg/m³")},
      {TRANSLATABLE("ResultSummary", "Compressibility factor Z = P·v/(R·T)"),
       Full((s.PressAtm * s.MolarVol) / (s.Rgas * s.TempK)), ""},
      {TRANSLATABLE("ResultSummary", "Ideal-gas pressure at the same T and v"),
       Full((idealAtm - 1) * s.Patm), TRANSLATABLE("ResultSummary", "psi gauge")},
  };
  const std::vector<SummaryRow> reference = ReferenceRows(r);
  rows.insert(rows.end(), reference.begin(), reference.end());
  rows.push_back(Word(TRANSLATABLE("ResultSummary", "Computed"), SolvedWord(r.solved)));
  rows.push_back(NewtonRow(r));
  rows.push_back(NotesRow(r.notes, noteText));
  for (SummaryRow& row : rows) row.solvedFor = row.quantity == SolvedQuantity(r.solved);
  return rows;
}

std::string JoinTabbed(const std::vector<SummaryRow>& rows) {
  std::string text;
  for (const SummaryRow& row : rows) {
    text.append(row.quantity).append("\t").append(row.value).append("\t").append(row.unit);
    text.push_back('\n');
  }
  return text;
}
