#include "logic/ChartData.h"

#include <cmath>
#include <string_view>

#include "core/NumberText.h"

namespace {

void Row(std::string& text, char separator, std::string_view first, std::string_view second) {
  text.append(first).push_back(separator);
  text.append(second).push_back('\n');
}

// Empty where no vapour-pressure curve applies, above the critical point among others.
std::string VapourCell(double psiGauge) {
  return std::isfinite(psiGauge) ? TextOf(psiGauge) : std::string();
}

void PointRow(std::string& text, char separator, const ChartPoint& point, double vapour) {
  text.append(TextOf(point.tempF)).push_back(separator);
  text.append(TextOf(point.psiGauge)).push_back(separator);
  text.append(VapourCell(vapour)).push_back('\n');
}

// The name-value rows and the header row.
std::string Head(const ChartPlan& plan, char separator) {
  std::string text;
  Row(text, separator, "gas", plan.gas);
  Row(text, separator, "mass_g", TextOf(plan.gram));
  Row(text, separator, "volume_l", TextOf(plan.litre));
  text.append("temperature_f").push_back(separator);
  text.append("pressure_psi_gauge").push_back(separator);
  text.append("vapour_pressure_psi_gauge\n");
  return text;
}

}  // namespace

std::string ChartTable(const ChartPlan& plan, char separator) {
  std::string text = Head(plan, separator);
  for (std::size_t k = 0; k < plan.points.size(); ++k) {
    PointRow(text, separator, plan.points[k], plan.vapourPsiGauge[k]);
  }
  // The sweep's last point falls short of the stop; the stop itself closes the table.
  PointRow(text, separator, plan.stopPoint, plan.vapourAtStop);
  return text;
}

std::string ChartTable(const ChartPlan& plan, std::span<const ChartRow> rows, char separator) {
  std::string text = Head(plan, separator);
  for (const ChartRow& row : rows) PointRow(text, separator, row.point, row.vapourPsiGauge);
  return text;
}

std::string ChartFileStem(const ChartPlan& plan) {
  return plan.gas + ' ' + TextOf(plan.gram) + " g " + TextOf(plan.litre) + " L " +
         TextOf(plan.start) + '-' + TextOf(plan.stop) + " F";
}
