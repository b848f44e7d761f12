#include "logic/ShownViews.h"

#include <utility>

namespace {

// Sets `part` to `now` where it is new, and takes it as shown.
template <typename T>
void IfChanged(std::optional<T>& now, T& shown, std::optional<T>& part) {
  if (!now || *now == shown) return;
  shown = *now;
  part = std::move(now);
}

}  // namespace

void ShownViews::Report(Views now, Answer& a) {
  if (now.calculateAt != calculateAt_) {
    calculateAt_ = now.calculateAt;
    a.calculate = CalculatePlace{now.calculateAt};
  }
  if (now.chartStale != chartStale_) {
    chartStale_ = now.chartStale;
    a.chartStale = now.chartStale;
  }
  IfChanged(now.notes, notes_, a.notes);
  IfChanged(now.marks, marks_, a.marks);
  IfChanged(now.stale, stale_, a.stale);
}
