#include "app/ResultOutput.h"

#include <array>
#include <cmath>
#include <optional>

#include "app/Texts.h"
#include "core/NumberText.h"
#include "logic/Panel.h"
#include "model/ReferenceEquation.h"

namespace {

// Word: one of the program's own words, none where the row says "none".
enum class Kind : unsigned char { Text, Number, Word };

// Each computed column and the summary row it takes its value from, by the row's quantity and
// unit. A row of words in a number's place ("none") has no value.
struct ResultColumn {
  std::string_view name;
  std::string_view quantity;
  std::string_view unit;
  Kind kind = Kind::Number;
};

constexpr std::array<ResultColumn, 24> Columns{{
    {"gas", "Gas", "", Kind::Text},
    {"temperature_f", "Temperature", "°F"},
    {"temperature_c", "Temperature", "°C"},
    {"temperature_k", "Temperature", "K (0 °C = 273.16 K)"},
    {"pressure_psi_gauge", "Pressure", "psi gauge"},
    {"pressure_psi_absolute", "Pressure", "psi absolute"},
    {"pressure_pa_gauge", "Pressure", "Pa gauge"},
    {"volume_l", "Volume", "L"},
    {"volume_cuin", "Volume", "cu.in."},
    {"mass_g", "Mass", "g"},
    {"mass_lb", "Mass", "lb"},
    {"molar_volume_l_per_mol", "Molar volume", "L/mol"},
    {"density_kg_per_m3", "Density", "kg/m³"},
    {"compressibility_factor", "Compressibility factor Z = P·v/(R·T)", ""},
    {"ideal_gas_pressure_psi_gauge", "Ideal-gas pressure at the same T and v", "psi gauge"},
    {"reference_equation", "Reference equation", "", Kind::Text},
    {"reference_pressure_psi_gauge", "Reference pressure", "psi gauge"},
    {"reference_volume_l", "Reference volume", "L"},
    {"reference_mass_g", "Reference mass", "g"},
    {"reference_density_kg_per_m3", "Reference density", "kg/m³"},
    {"reference_state", "Reference phase", "", Kind::Word},
    {"reference_deviation_percent", "Deviation from the reference", "%"},
    {"computed", "Computed", "", Kind::Text},
    {"last_newton_step_l_per_mol", "Last Newton step", "L/mol"},
}};

constexpr std::string_view NotesName = "notes";
constexpr std::string_view ErrorName = "error";

char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A number as the summary writes one, not its word for a value beyond the double range.
bool IsNumberText(std::string_view text) {
  return !text.empty() && (text.front() == '-' || (text.front() >= '0' && text.front() <= '9'));
}

// The column's value as its summary row holds it: a text, or a number's text; none when the
// row has no value.
std::optional<std::string_view> ValueText(const ResultColumn& column, const Calculated& result) {
  if (!result.withReference && column.name.starts_with("reference_")) return std::nullopt;
  for (const SummaryRow& row : result.summary) {
    if (row.quantity != column.quantity) continue;
    if (column.kind == Kind::Text) return row.value;
    if (column.kind == Kind::Word) {
      if (row.value == "none") return std::nullopt;
      return row.value;
    }
    if (row.wordValue) return std::nullopt;
    if (row.unit == column.unit) {
      if (!IsNumberText(row.value)) return std::nullopt;
      return row.value;
    }
  }
  return std::nullopt;
}

// A number cell as the summary's row holds it: no value where the number is not finite.
void AppendNumber(std::string& line, double x) {
  line.push_back(',');
  if (!std::isfinite(x)) return;
  const std::size_t at = line.size();
  line.resize(at + TextOfChars);
  line.resize(static_cast<std::size_t>(WriteTextOf(line.data() + at, x) - line.data()));
}

void AppendText(std::string& line, std::string_view text) {
  line.push_back(',');
  AppendCsvField(line, text);
}

// The reference equation's cell for each gas row as the summary writes it (a tab or a line
// break would split the summary's cell), quoted for CSV once.
const std::string& ReferenceEquationCell(std::size_t gasRow) {
  static const std::array<std::string, GasCount> cells = [] {
    std::array<std::string, GasCount> all;
    for (std::size_t k = 0; k < GasCount; ++k) {
      const ReferenceSource* source = ReferenceSourceOf(k);
      if (!source) continue;
      std::string text = Concat(source->shortName, ": ", source->citation);
      for (char& c : text) c = c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
      AppendCsvField(all[k], text);
    }
    return all;
  }();
  return cells.at(gasRow);
}

// The notes' cell, "; " between two as JoinedNotes has them, made in a buffer each thread keeps:
// once it has grown, a row's notes allocate nothing here.
void AppendNotesCell(std::string& line, const std::vector<Message>& notes) {
  thread_local std::string joined;
  joined.clear();
  for (const Message& note : notes) {
    if (!joined.empty()) joined.append("; ");
    AppendEnglishText(joined, note);
  }
  AppendCsvField(line, joined);
}

void AppendReferenceCells(std::string& line, const CalculationRecord& r) {
  const ReferenceCheck& c = r.reference;
  line.push_back(',');
  line.append(ReferenceEquationCell(c.gasRow));
  if (!c.ok()) {
    line.append(",,,,,,");
    return;
  }
  for (double x : {c.psiGauge, c.litres, c.grams, c.kgPerM3}) AppendNumber(line, x);
  AppendText(line, ReferencePhaseWord(c.phase));
  AppendNumber(line, c.deviationPercent);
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

}  // namespace

void AppendResultCells(std::string& line, const CalculationRecord& r, const StateInput& in) {
  const GasState& s = r.state;
  AppendText(line, GasName(r.GasRow()));
  const std::optional<double> givenPascals = GivenPascals(in);
  const double idealAtm = (s.Rgas * s.TempK) / s.MolarVol;
  for (double x :
       {s.TempF, ((s.TempF - 32) * 5) / 9, s.TempK, s.PsiGauge, s.PressAtm * s.Patm,
        givenPascals.value_or(s.PsiGauge * PascalsPerPsi), s.VolumeL, s.VolumeL * CuInPerLitre,
        s.MassG, s.MassG * OuncesPerGram / OuncesPerPound, s.MolarVol, s.MassG / s.VolumeL,
        (s.PressAtm * s.MolarVol) / (s.Rgas * s.TempK), (idealAtm - 1) * s.Patm}) {
    AppendNumber(line, x);
  }
  if (in.withReference) {
    AppendReferenceCells(line, r);
  } else {
    line.append(",,,,,,,");
  }
  AppendText(line, SolvedWord(r.solved));
  line.push_back(',');
  if (r.solved != Unknown::Pressure && r.newtonStep && IsNumberText(*r.newtonStep)) {
    line.append(*r.newtonStep);
  }
  line.push_back(',');
  AppendNotesCell(line, r.notes);
}

void AppendEmptyResultCells(std::string& line, const std::vector<std::string>& notes) {
  line.append(ResultColumns().size(), ',');
  if (!notes.empty()) AppendCsvField(line, JoinedNotes(notes));
}

bool IsResultColumn(std::string_view name) {
  if (name.size() < ResultPrefix.size()) return false;
  for (std::size_t i = 0; i < ResultPrefix.size(); ++i) {
    if (LowerCase(name[i]) != ResultPrefix[i]) return false;
  }
  return true;
}

const std::vector<std::string>& ResultColumns() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const ResultColumn& column : Columns) all.push_back(Concat(ResultPrefix, column.name));
    all.push_back(Concat(ResultPrefix, NotesName));
    return all;
  }();
  return names;
}

const std::string& ErrorColumn() {
  static const std::string name = Concat(ResultPrefix, ErrorName);
  return name;
}

void AddResultCells(CsvLine& line, const Calculated& result) {
  for (const ResultColumn& column : Columns) line.Add(ValueText(column, result).value_or(""));
  line.Add(JoinedNotes(result.notes));
}

void AddEmptyResultCells(CsvLine& line) {
  for (std::size_t i = 0; i < ResultColumns().size(); ++i) line.Add({});
}

void AddResultMembers(JsonObject& object, const Calculated& result) {
  const std::vector<std::string>& names = ResultColumns();
  for (std::size_t i = 0; i < Columns.size(); ++i) {
    const std::optional<std::string_view> text = ValueText(Columns[i], result);
    JsonObject& member = object[names[i]];
    if (!text) continue;  // null
    if (Columns[i].kind != Kind::Number) {
      member = *text;
    } else if (const Outcome<double> number = StrictValue(*text)) {
      member = *number;
    }
  }
  object[names.back()] = result.notes;
}

void AddNullResultMembers(JsonObject& object, const std::vector<std::string>& notes) {
  const std::vector<std::string>& names = ResultColumns();
  for (std::size_t i = 0; i + 1 < names.size(); ++i) object[names[i]] = nullptr;
  object[names.back()] = notes;
}
