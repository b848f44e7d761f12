#include "logic/Notes.h"

#include "core/NumberText.h"
#include "logic/Panel.h"

namespace {

// The range the information panel gives for reasonable solutions.
constexpr double LowestF = -60;
constexpr double HighestF = 500;

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

}  // namespace

std::optional<std::string> ReadingNote(std::string_view field, std::string_view text) {
  // A number beyond the double range is still one number; the calculation reports it.
  const Outcome<double> strict = StrictValue(text);
  if (Blank(text) || strict.ok() || strict.fault() != Fault::NotANumber) return std::nullopt;
  return std::string(field) + ": " + Quoted(text) + " is read as " + TextOf(ValueOf(text));
}

std::optional<std::string> GasNote(const GasTable& t, std::string_view gazText) {
  if (gazText.empty() || GasNamed(t, gazText)) return std::nullopt;
  return Quoted(gazText) + " is not one of the ten gases";
}

std::vector<std::string> ResultNotes(const GasState& s, const GasTable& t, bool volumeSolved) {
  std::vector<std::string> notes;
  if (s.TempF < LowestF || s.TempF > HighestF) {
    notes.push_back("The temperature " + TextOf(s.TempF) +
                    " °F lies outside -60 to 500 °F, where the equation is reasonable");
  }
  const auto k = static_cast<std::size_t>(s.GasIndex);
  if (k < GasCount && DenseBeyondEquation(t, k, s.MolarVol)) {
    notes.push_back("The density is beyond what the equation handles well (above 0.8 of " +
                    std::string(t.name[k]) + "'s critical density)");
  }
  if (volumeSolved && s.StableRoots > 1) {
    notes.push_back(
        "The equation has more than one volume here (a condensation region); the gas-phase one "
        "is shown");
  }
  return notes;
}

void NoteBoard::SetInput(const std::string& input, std::optional<std::string> note) {
  if (note) {
    inputs_[input] = std::move(*note);
  } else {
    inputs_.erase(input);
  }
}

void NoteBoard::SetResult(std::vector<std::string> notes) {
  result_ = std::move(notes);
}

std::vector<std::string> NoteBoard::All() const {
  std::vector<std::string> all;
  for (const auto& [input, note] : inputs_) all.push_back(note);
  all.insert(all.end(), result_.begin(), result_.end());
  return all;
}
