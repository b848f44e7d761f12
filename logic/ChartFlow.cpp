#include "logic/ChartFlow.h"

#include <algorithm>
#include <cstdint>

#include "logic/Notes.h"

namespace {

ChartInputsSeen ChartInputsNow(const ChartTexts& in) {
  const PerField<std::string>& t = in.texts;
  return {GasNamed(in.table, t[Field::Gas], in.gasNames), t[Field::Grams], t[Field::Litres],
          t[Field::Start], t[Field::Stop]};
}

// A readout reads the gas, the mass and the volume, not the chart's range.
ChartInputsSeen WithoutRange(ChartInputsSeen seen) {
  seen.start.clear();
  seen.stop.clear();
  return seen;
}

}  // namespace

std::vector<Field> ChartFlow::FaultFields(Fault fault) {
  switch (fault) {
    case Fault::NoStopChosen:
      return {Field::Stop};
    case Fault::StartNotANumber:
    case Fault::NoStopPossible:
    case Fault::StopNotAboveStart:
      return {Field::Start};
    case Fault::NoMassOrVolume:
      return {Field::Grams, Field::Litres};
    case Fault::NoGasChosen:
      return {Field::Gas};
    default:
      return {};
  }
}

Done ChartFlow::Draw(FormVariables& form, const ChartTexts& in) {
  const PerField<std::string>& t = in.texts;
  Outcome<ChartPlan> plan = PlanChart(form.state, in.table,
                                      {t[Field::Start], t[Field::Stop], t[Field::Grams],
                                       t[Field::Gas], t[Field::Litres], in.gasNames});
  if (!plan) return plan.fault();
  chart_ = std::move(plan).value();
  drawnFrom_ = ChartInputsNow(in);
  readFrom_ = WithoutRange(drawnFrom_);
  // The chart's own notes stand even where the readout at its start fails.
  readoutNotes_ = chart_->notes;
  return {};
}

ReadoutAttempt ChartFlow::ReadOut(const FormVariables& form, const ChartTexts& in, int value,
                                  bool refused) {
  const PerField<std::string>& t = in.texts;
  const auto position = static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
  const Readout r = ReadSlider(form.state, in.table, position, t[Field::Gas], t[Field::Litres],
                               t[Field::Grams], in.gasNames);
  const ChartInputsSeen now = WithoutRange(ChartInputsNow(in));
  ReadoutAttempt attempt{{r.temperature, {}, chart_ && now != WithoutRange(drawnFrom_), {}}, {}};
  if (refused) return attempt;
  if (!r.pressure) {
    attempt.fault = r.pressure.fault();
    return attempt;
  }
  attempt.view.pressure = *r.pressure;
  attempt.view.referencePressure = r.referencePressure.value_or("");
  readFrom_ = now;
  readoutNotes_ = chart_ ? chart_->notes : std::vector<Message>{};
  const std::vector<Message> notes = ResultNotes(r.state, in.table, false);
  readoutNotes_.insert(readoutNotes_.end(), notes.begin(), notes.end());
  return attempt;
}

void ChartFlow::Refresh(const ChartTexts& in) {
  stale_ = chart_ && ChartInputsNow(in) != drawnFrom_;
}

bool ChartFlow::ReadoutStale(const ChartTexts& in) const {
  return WithoutRange(ChartInputsNow(in)) != readFrom_;
}
