#pragma once
// What the window was last shown besides the texts, so that an Answer carries only what an
// event changed.

#include <optional>
#include <vector>

#include "logic/Answer.h"
#include "logic/Readiness.h"

// The views as they stand after an event. The notes, the marks and the fields out of date are
// worked out only where the event may have changed them: absent, they stand as last shown.
struct Views {
  std::optional<Unknown> calculateAt;
  bool chartStale = false;
  std::optional<std::vector<NoteLine>> notes;
  std::optional<std::vector<Mark>> marks;
  std::optional<std::vector<StaleField>> stale;
};

class ShownViews {
 public:
  // Puts into `a` the views of `now` that differ from those last shown, and counts them shown.
  void Report(Views now, Answer& a);

 private:
  std::optional<Unknown> calculateAt_;
  bool chartStale_ = false;
  std::vector<NoteLine> notes_;
  std::vector<Mark> marks_;
  std::vector<StaleField> stale_;
};
