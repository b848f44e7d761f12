// The chart's events, routed to its flow.

#include "logic/Session.h"

Answer Session::RangeClicked() {
  Begin();
  if (Refuses({Field::Grams, Field::Litres})) return Finish();
  if (const Done drawn = chart_.Draw(form_, ChartReads()); !drawn) {
    Fail(drawn.fault(), ChartFlow::FaultFields(drawn.fault()));
    return Finish();
  }
  Succeed();
  answer_.chartDrawn = true;
  notesFrom_ = NotesFrom::Readout;
  Readout(chart_.Chart()->sliderValue, true);
  return Finish();
}

Answer Session::SliderMoved(int value) {
  Begin();
  Readout(value);
  return Finish();
}

void Session::Readout(int value, bool withChart) {
  const bool refused = Refuses({Field::Grams, Field::Litres});
  const ReadoutAttempt read = chart_.ReadOut(form_, ChartReads(), value, refused);
  answer_.readout = read.view;
  if (refused) return;
  if (!read.fault) {
    Succeed();
    notesFrom_ = NotesFrom::Readout;
    return;
  }
  // A chart that starts where there is no gas state is drawn all the same: its note says so.
  if (withChart && *read.fault == Fault::NoGasState) return;
  Fail(*read.fault);
}
