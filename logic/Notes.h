#pragma once
// Doubts about what the window shows, none of which stops anything: an input that was read
// only in part, a gas text that names no gas, and a result where the equation is out of its
// depth. The window shows them beside the status line.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GasState.h"
#include "model/GasTable.h"

// "Gram: '12,5' is read as 12" when the text is not exactly one number yet is read as one;
// nothing for a number, or for a blank field.
std::optional<std::string> ReadingNote(std::string_view field, std::string_view text);

// "'Xenon' is not one of the ten gases"; nothing for a gas name or an empty box.
std::optional<std::string> GasNote(const GasTable& t, std::string_view gazText);

// The result notes for the state a calculation or a readout left; volumeSolved when the molar
// volume came from the solver (a volume or a mass calculation), not from the fields.
std::vector<std::string> ResultNotes(const GasState& s, const GasTable& t, bool volumeSolved);

// The notes now in force: one per input (the last time that input was left) and the notes of
// the last result, in that order.
class NoteBoard {
 public:
  void SetInput(const std::string& input, std::optional<std::string> note);
  void SetResult(std::vector<std::string> notes);
  std::vector<std::string> All() const;

 private:
  std::map<std::string, std::string> inputs_;
  std::vector<std::string> result_;
};
