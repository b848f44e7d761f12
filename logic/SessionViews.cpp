// What the session's answers show besides the texts: the notes, the warning marks and the
// fields out of date, each worked out from the shared fields and the two flows.

#include <algorithm>

#include "logic/Session.h"

namespace {

bool Contains(const std::vector<Field>& fields, Field f) {
  return std::find(fields.begin(), fields.end(), f) != fields.end();
}

}  // namespace

std::vector<NoteLine> Session::Notes() const {
  std::vector<NoteLine> lines;
  for (Field f : AllFields()) {
    if (inputNotes_[f]) lines.push_back({*inputNotes_[f], false});
  }
  if (notesFrom_ == NotesFrom::Calculation) {
    const bool stale = calculation_.NotesStale();
    for (const Message& note : calculation_.ResultNotes()) lines.push_back({note, stale});
  }
  if (notesFrom_ == NotesFrom::Readout) {
    const bool stale = chart_.ReadoutStale(ChartReads());
    for (const Message& note : chart_.ReadoutNotes()) lines.push_back({note, stale});
  }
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
    calculation_.MarkResult(f, mark.messages);
    if (!mark.messages.empty()) marks.push_back(std::move(mark));
  }
  return marks;
}

std::vector<StaleField> Session::Stale() const {
  std::vector<StaleField> stale = calculation_.StaleResults();
  const auto listed = [&stale](Field f) {
    return std::any_of(stale.begin(), stale.end(),
                       [f](const StaleField& s) { return s.field == f; });
  };
  for (const std::optional<BrokenPair>& broken : brokenPairs_) {
    if (!broken) continue;
    const Field twin = TwinOf(broken->field);
    if (!listed(twin)) stale.push_back({twin, {MessageId::TwinNotConverted, {broken->field}}});
  }
  return stale;
}
