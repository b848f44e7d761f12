#include "logic/ChartData.h"

#include <string_view>

#include "core/NumberText.h"

namespace {

void Row(std::string& text, char separator, std::string_view first, std::string_view second) {
  text.append(first).push_back(separator);
  text.append(second).push_back('\n');
}

}  // namespace

std::string ChartTable(const ChartPlan& plan, char separator) {
  return ChartTable(plan, plan.points, separator);
}

std::string ChartTable(const ChartPlan& plan, std::span<const ChartPoint> points, char separator) {
  std::string text;
  Row(text, separator, "gas", plan.gas);
  Row(text, separator, "mass_g", TextOf(plan.gram));
  Row(text, separator, "volume_l", TextOf(plan.litre));
  Row(text, separator, "temperature_f", "pressure_psi_gauge");
  for (const ChartPoint& point : points) {
    Row(text, separator, TextOf(point.tempF), TextOf(point.psiGauge));
  }
  return text;
}

std::string ChartFileStem(const ChartPlan& plan) {
  return plan.gas + ' ' + TextOf(plan.gram) + " g " + TextOf(plan.litre) + " L " +
         TextOf(plan.start) + '-' + TextOf(plan.stop) + " F";
}
