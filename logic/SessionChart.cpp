// The session's chart: drawing it, reading the slider off it, and telling when the fields are
// no longer the ones it was drawn from.

#include <algorithm>

#include "logic/Notes.h"
#include "logic/Session.h"

namespace {

std::vector<Field> ChartFaultFields(Fault fault) {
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

}  // namespace

Answer Session::RangeClicked() {
  Begin();
  if (Refuses({Field::Grams, Field::Litres})) return Finish();
  const Outcome<ChartPlan> plan =
      PlanChart(state_, table_,
                {texts_[Field::Start], texts_[Field::Stop], texts_[Field::Grams],
                 texts_[Field::Gas], texts_[Field::Litres], gasNames_});
  if (!plan) {
    Fail(plan.fault(), ChartFaultFields(plan.fault()));
    return Finish();
  }
  Succeed();
  chart_ = *plan;
  chartInputs_ = ChartInputsNow();
  answer_.chartDrawn = true;
  // The chart's own notes stand even where the readout at its start fails.
  resultNotes_ = plan->notes;
  resultSource_ = ResultSource::Readout;
  readoutInputs_ = ReadoutInputs();
  Readout(plan->sliderValue, true);
  return Finish();
}

Answer Session::SliderMoved(int value) {
  Begin();
  Readout(value);
  return Finish();
}

void Session::Readout(int value, bool withChart) {
  const auto position = static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
  const ::Readout r = ReadSlider(state_, table_, position, texts_[Field::Gas],
                                 texts_[Field::Litres], texts_[Field::Grams], gasNames_);
  const ChartInputsSeen now = ReadoutInputs();
  ChartInputsSeen drawn = chartInputs_;
  drawn.start.clear();
  drawn.stop.clear();
  ReadoutView view{r.temperature, {}, chart_ && now != drawn, {}};
  const bool refused = Refuses({Field::Grams, Field::Litres});
  if (!refused && r.pressure) {
    view.pressure = *r.pressure;
    view.referencePressure = r.referencePressure.value_or("");
  }
  answer_.readout = view;
  if (refused) return;
  // A chart that starts where there is no gas state is drawn all the same: its note says so.
  if (!r.pressure && withChart && r.pressure.fault() == Fault::NoGasState) return;
  if (!r.pressure) return Fail(r.pressure.fault());
  Succeed();
  readoutInputs_ = now;
  resultNotes_ = chart_ ? chart_->notes : std::vector<Message>{};
  const std::vector<Message> notes = ResultNotes(r.state, table_, false);
  resultNotes_.insert(resultNotes_.end(), notes.begin(), notes.end());
  resultSource_ = ResultSource::Readout;
}

Session::ChartInputsSeen Session::ChartInputsNow() const {
  return {GasNamed(table_, texts_[Field::Gas], gasNames_), texts_[Field::Grams],
          texts_[Field::Litres], texts_[Field::Start], texts_[Field::Stop]};
}

// A readout reads the gas, the mass and the volume, not the chart's range.
Session::ChartInputsSeen Session::ReadoutInputs() const {
  ChartInputsSeen now = ChartInputsNow();
  now.start.clear();
  now.stop.clear();
  return now;
}

bool Session::ReadoutStale() const {
  return ReadoutInputs() != readoutInputs_;
}
