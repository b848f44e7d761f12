#pragma once
// One calculation from the numbers it starts from to its record: the solved state, what was
// solved, the last Newton step and the notes on the result. The window's session and the
// command line both calculate through here, so both give the same numbers and notes.

#include <optional>
#include <string>
#include <vector>

#include "core/Outcome.h"
#include "logic/Message.h"
#include "logic/MessageWriter.h"
#include "logic/Panel.h"
#include "logic/ReferenceCheck.h"
#include "model/GasState.h"
#include "model/GasTable.h"

struct CalculationRecord {
  GasState state;  // as the solver left it, PsiGauge derived from PressAtm as the fields show it
  Unknown solved = Unknown::Pressure;
  std::optional<std::string> newtonStep;  // the last step as the Newton box shows it
  std::vector<Message> resultNotes;       // the notes on the result itself
  std::vector<Message> notes;  // every note in force for it: the inputs' notes, then resultNotes
  ReferenceCheck reference;    // the gas's reference equation at the same inputs

  std::size_t GasRow() const { return static_cast<std::size_t>(state.GasIndex); }
};

// Solves `unknown` for the gas row `gasRow` from `in`; `constants` gives Patm and Rgas. A state
// that is no gas state fails: a given absolute pressure below zero (BelowVacuum), a computed
// one at or below zero (NoGasState), a temperature below 0 K (BelowAbsoluteZero). A mass,
// volume, absolute pressure, molar volume, density or Z, given or solved, that is 0, subnormal
// or not finite fails as OutOfRange (a given mass or volume of exactly 0 as ZeroMass or
// ZeroVolume). The record carries the reference equation's value beside the result, with a note
// where they differ by more than ReferenceNoteBeyondPercent. `steps` hears of every Newton step.
// Without `withReference` the reference is not solved: the record's check stays refused
// (NoState) and carries no note.
Outcome<CalculationRecord> Compute(const GasState& constants, const GasTable& t, std::size_t gasRow,
                                   Unknown unknown, const CalcValues& in,
                                   const StepReport& steps = {}, bool withReference = true);

// A record kept by a caller that calculates one state after another, such as the batch: each
// Compute writes over the storage the last one left, so that once it has grown a calculation
// allocates nothing. After a failure the record holds nothing to be read.
struct KeptRecord {
  CalculationRecord record;
  MessageSpare spare;
};
Done Compute(KeptRecord& kept, const GasState& constants, const GasTable& t, std::size_t gasRow,
             Unknown unknown, const CalcValues& in, const StepReport& steps = {},
             bool withReference = true);

// The notes the inputs alone decide, which go with a failed solve as well: a volume or a mass
// solved at a pressure at or above the vapour pressure is a liquid's, whether or not the
// equation then finds a volume, and so is one the reference equation names a liquid there; a
// pressure the equation gives as none at a density of the condensed tank is the vapour
// pressure's, and so is one the reference equation gives as liquid and vapour together.
std::vector<Message> FailureNotes(const GasState& constants, const GasTable& t, std::size_t gasRow,
                                  Unknown unknown, const CalcValues& in);
