// What the session's answers show besides the texts: the notes, the warning marks and the
// fields out of date, each worked out from what the session holds.

#include <algorithm>

#include "logic/Session.h"

namespace {

bool Contains(const std::vector<Field>& fields, Field f) {
  return std::find(fields.begin(), fields.end(), f) != fields.end();
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::vector<NoteLine> Session::Notes() const {
  std::vector<NoteLine> lines;
  for (Field f : AllFields()) {
    if (inputNotes_[f]) lines.push_back({*inputNotes_[f], false});
  }
  bool stale = false;
  if (resultSource_ == ResultSource::Calculation) stale = resultsStale_ || results_.empty();
  if (resultSource_ == ResultSource::Readout) stale = ReadoutStale();
  for (const Message& note : resultNotes_) lines.push_back({note, stale});
  for (const Message& note : failureNotes_) lines.push_back({note, false});
  return lines;
}

std::vector<Mark> Session::Marks() const {
  std::vector<Mark> marks;
  for (Field f : AllFields()) {
    Mark mark{f, {}};
    if (inputNotes_[f]) mark.messages.push_back(*inputNotes_[f]);
    if (failure_ && Contains(failureFields_, f)) {
      mark.messages.push_back(*failure_);
      mark.messages.insert(mark.messages.end(), failureNotes_.begin(), failureNotes_.end());
    }
    if (lastCalculation_ && f != Field::Newton && Contains(results_, f)) {
      const std::vector<Message>& notes = lastCalculation_->resultNotes;
      mark.messages.insert(mark.messages.end(), notes.begin(), notes.end());
    }
    if (!mark.messages.empty()) marks.push_back(std::move(mark));
  }
  return marks;
}

std::vector<StaleField> Session::Stale() const {
  std::vector<StaleField> stale;
  const auto listed = [&stale](Field f) {
    return std::any_of(stale.begin(), stale.end(),
                       [f](const StaleField& s) { return s.field == f; });
  };
  if (resultsStale_) {
    if (const std::optional<Message> why = ComputedFor()) {
      for (Field f : results_) stale.push_back({f, *why});
    }
  }
  for (const std::optional<BrokenPair>& broken : brokenPairs_) {
    if (!broken) continue;
    const Field twin = TwinOf(broken->field);
    if (!listed(twin)) stale.push_back({twin, {MessageId::TwinNotConverted, {broken->field}}});
  }
  return stale;
}

void Session::ShowViews(Answer& a) {
  if (std::vector<NoteLine> notes = Notes(); notes != shownNotes_) {
    shownNotes_ = notes;
    a.notes = std::move(notes);
  }
  if (std::vector<Mark> marks = Marks(); marks != shownMarks_) {
    shownMarks_ = marks;
    a.marks = std::move(marks);
  }
  if (std::vector<StaleField> stale = Stale(); stale != shownStale_) {
    shownStale_ = stale;
    a.stale = std::move(stale);
  }
}

std::optional<Message> Session::ComputedFor() const {
  if (!lastCalculation_) return std::nullopt;
  const PerField<std::string>& in = calculationInputs_;
  const GasArg gas{lastCalculation_->GasRow(), false};
  const std::string tempF = Shown(Trimmed(in[Field::Fahrenheit]));
  const auto shown = [&in](Field f) { return Shown(Trimmed(in[f])); };
  switch (lastCalculation_->solved) {
    case Unknown::Pressure:
      return Message{MessageId::ComputedForPressure,
                     {gas, tempF, shown(Field::Litres), shown(Field::Grams)}};
    case Unknown::Volume:
      return Message{MessageId::ComputedForVolume,
                     {gas, tempF, shown(Field::Psi), shown(Field::Grams)}};
    case Unknown::Mass:
      break;
  }
  return Message{MessageId::ComputedForMass, {gas, tempF, shown(Field::Psi), shown(Field::Litres)}};
}
