#pragma once
// The calculation's flow: where Calculate stands, the last calculation, the fields that hold
// its results and whether they are out of date. Its rules are readiness (kept from one event to
// the next, so that a keystroke rereads only the pair it changed) and the solve; the session
// applies what they decide to the fields both flows share.

#include <optional>
#include <string>
#include <vector>

#include "logic/Answer.h"
#include "logic/Calculation.h"
#include "logic/Fields.h"
#include "logic/FormVariables.h"
#include "logic/GasNames.h"
#include "logic/Message.h"
#include "logic/Panel.h"
#include "model/GasTable.h"

// What a Calculate click comes to before anything is written.
struct CalculationAttempt {
  std::optional<std::string> newtonStep;    // the box shows it even when the solve then fails
  std::optional<CalculationRecord> record;  // none: the calculation failed
  std::vector<FieldText> writes;            // the results' texts, in the order written
  // A failure: its fault, the fields it concerns and what the inputs alone say (FailureNotes).
  Fault fault = Fault::OutOfRange;
  std::vector<Field> faultFields;
  std::vector<Message> failureNotes;
};

class CalculationFlow {
 public:
  // The quantity Calculate would solve for, from the texts as they stand; none hides it.
  std::optional<Unknown> Ready(const PerField<std::string>& texts, const GasTable& t,
                               ShownGasNames gasNames);
  std::optional<Unknown> CalculateAt() const { return missing_; }
  // The gas list's names changed, and with them whether the gas text names a gas.
  void GasNamesChanged(bool gasNamed) { readValues_.gasNamed = gasNamed; }

  // The fields the solve of `unknown` reads, which must all read as the user meant.
  static std::vector<Field> ReadBy(Unknown unknown);
  // Solves `unknown` from the texts with the gas the form has chosen; changes nothing.
  static CalculationAttempt Solve(const FormVariables& form, const GasTable& t, Unknown unknown,
                                  const PerField<std::string>& texts);
  // Keeps a calculation that succeeded: `inputs` are the texts it read, `results` the fields
  // its results were written to, and the input notes in force go into its record's notes.
  void Record(CalculationRecord record, const PerField<std::string>& inputs,
              std::vector<Field> results, const PerField<std::optional<Message>>& inputNotes);

  // A field's text changed: whether that took a field out of the results or put them out of
  // date, which may change the notes, the marks and the fields out of date.
  bool TextChanged(Field f);

  const std::optional<CalculationRecord>& Last() const { return last_; }
  const std::vector<Message>& ResultNotes() const;  // the last calculation's, on its result
  // Whether the result notes belong to results out of date, or no field holds one any more.
  bool NotesStale() const { return resultsStale_ || results_.empty(); }
  // Adds the result notes to the messages of a field that holds a result.
  void MarkResult(Field f, std::vector<Message>& messages) const;
  // The fields holding results out of date, each with the inputs they were computed for.
  std::vector<StaleField> StaleResults() const;

 private:
  std::optional<Message> ComputedFor() const;

  std::optional<Unknown> missing_;
  // The texts readiness last read and what it read in them.
  PerField<std::string> readTexts_;
  ReadyValues readValues_;

  std::optional<CalculationRecord> last_;
  PerField<std::string> inputs_;  // the texts the last calculation read
  std::vector<Field> results_;    // fields holding its results, untouched since
  bool resultsStale_ = false;
};
