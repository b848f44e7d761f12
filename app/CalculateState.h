#pragma once
// One state calculated as the window calculates it when Calculate is clicked, with the summary
// that Copy Results would copy of it, in English. The one place the command line runs the
// calculation.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Outcome.h"
#include "logic/Calculation.h"
#include "logic/Panel.h"
#include "logic/ResultSummary.h"
#include "model/GasState.h"
#include "model/GasTable.h"

// The gas table with the record's constants, loaded once.
struct GasModel {
  GasTable table;
  GasState loaded;
};
GasModel LoadGasModel();

struct StateInput {
  std::size_t gasRow = 0;
  Unknown solve = Unknown::Pressure;
  double tempF = 0;
  // The given two; the solved one is not read.
  double psiGauge = 0;
  double litres = 0;
  double grams = 0;
  // A pressure given in a unit defined in pascals (bar, kPa, ...): its exact gauge pascals,
  // which the summary reports as the window's pascals field would hold them typed in.
  std::optional<double> pascalsGauge;
  bool withReference = true;  // false: the reference equation is not solved
};

struct Calculated {
  std::vector<SummaryRow> summary;  // as Copy Results writes it, notes included
  std::vector<std::string> notes;   // in English
  bool withReference = true;        // false: the summary's reference rows hold no value
};

Outcome<Calculated> CalculateState(const GasModel& model, const StateInput& in);

// What the inputs alone say of a calculation that failed, in English: a liquid at the pressure
// given, as the window notes it beside the failure.
std::vector<std::string> FailureNotesOf(const GasModel& model, const StateInput& in);

// The summary of a record SolveState gave for `in`.
Calculated Summarized(const CalculationRecord& solved, const StateInput& in);

// The record CalculateState summarizes, solved and checked as the window shows it.
Outcome<CalculationRecord> SolveState(const GasModel& model, const StateInput& in);
// The same record written over the kept one's storage.
Done SolveState(KeptRecord& kept, const GasModel& model, const StateInput& in);

// The pascals the summary reports for a given pressure; none for a solved one, or where the
// window's field could hold no number.
std::optional<double> GivenPascals(const StateInput& in);

// The notes as the window's notes line shows them, "; " between two.
std::string JoinedNotes(const std::vector<std::string>& notes);

// A number as a field would hold it: the shortest text that reads back as the same double.
std::string ShortestText(double x);
