#pragma once
// The chart's flow: the last chart and the texts it was drawn from, whether they still stand,
// and the readout with what it read and the notes on its state. Its rules are the plan
// (PlanChart) and the readout (ReadSlider); the session applies what they decide to the fields
// both flows share.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Outcome.h"
#include "logic/Answer.h"
#include "logic/ChartPlan.h"
#include "logic/Fields.h"
#include "logic/FormVariables.h"
#include "logic/GasNames.h"
#include "logic/Message.h"
#include "model/GasTable.h"

// The texts the chart and its readout read, and the names a gas text may give.
struct ChartTexts {
  const PerField<std::string>& texts;
  const GasTable& table;
  ShownGasNames gasNames;
};

// What a chart or a readout was computed from; the gas by the row its text names, so that
// another spelling of the same gas changes nothing.
struct ChartInputsSeen {
  std::optional<std::size_t> gasRow;
  std::string grams, litres, start, stop;
  bool operator==(const ChartInputsSeen&) const = default;
};

// What a readout came to: the view, and where it read no pressure, why.
struct ReadoutAttempt {
  ReadoutView view;
  std::optional<Fault> fault;
};

class ChartFlow {
 public:
  // The fields a failed plan points at.
  static std::vector<Field> FaultFields(Fault fault);
  // Plans the chart the texts give with the form's gas and keeps it, with what it read; the
  // readout's notes are the chart's own until a readout reads.
  Done Draw(FormVariables& form, const ChartTexts& in);

  // The readout at slider value `value`. A refused one shows the temperature alone; one that
  // reads a pressure keeps what it read and the notes on its state.
  ReadoutAttempt ReadOut(const FormVariables& form, const ChartTexts& in, int value, bool refused);

  // Takes the texts as they stand after an event: the chart is out of date once they are not
  // the ones it was drawn from.
  void Refresh(const ChartTexts& in);

  const std::optional<ChartPlan>& Chart() const { return chart_; }
  bool Stale() const { return stale_; }
  const std::vector<Message>& ReadoutNotes() const { return readoutNotes_; }
  // Whether the gas, the mass or the volume changed since the readout last read them.
  bool ReadoutStale(const ChartTexts& in) const;

 private:
  std::optional<ChartPlan> chart_;
  ChartInputsSeen drawnFrom_;
  bool stale_ = false;
  ChartInputsSeen readFrom_;  // the range left out: a readout does not read it
  std::vector<Message> readoutNotes_;
};
