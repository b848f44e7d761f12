#include "logic/ChartData.h"

#include <cmath>
#include <string_view>

#include "core/NumberText.h"
#include "logic/ReferenceCheck.h"

namespace {

void Row(std::string& text, char separator, std::string_view first, std::string_view second) {
  text.append(first).push_back(separator);
  text.append(second).push_back('\n');
}

// One row as the columns read it: a point of the plan, or of the same chart at another step.
struct TableRow {
  const ChartPlan& plan;
  const ChartPoint& point;
  double vapourPsiGauge;
  const std::optional<ReferenceTankPoint>& reference;
};

const char* StateWord(PointState state) {
  switch (state) {
    case PointState::NoGasState:
      return "no gas state";
    case PointState::LiquidInTank:
      return "liquid in the tank";
    case PointState::Gas:
      break;
  }
  return "gas";
}

// The columns, in order: a further one (another equation's pressure and state, say) is a row
// here.
struct Column {
  const char* name;
  std::string (*cell)(const TableRow&);
};

constexpr Column Columns[] = {
    {"temperature_f", [](const TableRow& r) { return TextOf(r.point.tempF); }},
    // Where the equation gives no gas state its number is no pressure: the cell stays empty.
    {"pressure_psi_gauge",
     [](const TableRow& r) { return r.point.gasState ? TextOf(r.point.psiGauge) : std::string(); }},
    // Empty where no vapour-pressure curve applies, above the critical point among others.
    {"vapour_pressure_psi_gauge",
     [](const TableRow& r) {
       return std::isfinite(r.vapourPsiGauge) ? TextOf(r.vapourPsiGauge) : std::string();
     }},
    {"state", [](const TableRow& r) { return std::string(StateWord(StateOf(r.plan, r.point))); }},
    // The reference equation's tank; empty outside its range.
    {"reference_pressure_psi_gauge",
     [](const TableRow& r) { return r.reference ? TextOf(r.reference->psiGauge) : std::string(); }},
    {"reference_state",
     [](const TableRow& r) {
       return r.reference ? std::string(ReferencePhaseWord(r.reference->phase)) : std::string();
     }},
};

void PointRow(std::string& text, char separator, const TableRow& row) {
  bool first = true;
  for (const Column& column : Columns) {
    if (!first) text.push_back(separator);
    text.append(column.cell(row));
    first = false;
  }
  text.push_back('\n');
}

// The name-value rows and the header row.
std::string Head(const ChartPlan& plan, char separator) {
  std::string text;
  Row(text, separator, "gas", plan.gas);
  Row(text, separator, "mass_g", TextOf(plan.gram));
  Row(text, separator, "volume_l", TextOf(plan.litre));
  bool first = true;
  for (const Column& column : Columns) {
    if (!first) text.push_back(separator);
    text.append(column.name);
    first = false;
  }
  text.push_back('\n');
  return text;
}

}  // namespace

std::string ChartTable(const ChartPlan& plan, char separator) {
  std::string text = Head(plan, separator);
  for (std::size_t k = 0; k < plan.points.size(); ++k) {
    PointRow(text, separator, {plan, plan.points[k], plan.vapourPsiGauge[k], plan.reference[k]});
  }
  // The sweep's last point falls short of the stop; the stop itself closes the table.
  PointRow(text, separator, {plan, plan.stopPoint, plan.vapourAtStop, plan.referenceAtStop});
  return text;
}

std::string ChartTable(const ChartPlan& plan, std::span<const ChartRow> rows, char separator) {
  std::string text = Head(plan, separator);
  for (const ChartRow& row : rows) {
    PointRow(text, separator, {plan, row.point, row.vapourPsiGauge, row.reference});
  }
  return text;
}

std::string ChartFileStem(const ChartPlan& plan) {
  return plan.gas + ' ' + TextOf(plan.gram) + " g " + TextOf(plan.litre) + " L " +
         TextOf(plan.start) + '-' + TextOf(plan.stop) + " F";
}
