#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "logic/ChartData.h"
#include "model/Solvers.h"

namespace {

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, at);) parts.push_back(part);
  return parts;
}

double Number(const std::string& cell) {
  double x = NAN;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), x);
  EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << '"' << cell << '"';
  return x;
}

class ChartDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::setlocale(LC_ALL, "");
    FillGasModel(table, state);
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }

  ChartPlan Plan(float gas, const ChartInputs& in) {
    state.GasIndex = gas;
    Outcome<ChartPlan> plan = PlanChart(state, table, in);
    EXPECT_TRUE(plan.ok());
    return *plan;
  }

  GasTable table;
  GasState state;
};

// A row's cells; getline drops an empty last cell, which the vapour column leaves.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells = Split(line, ',');
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

TEST_F(ChartDataTest, CsvHoldsEverySweptPointOfThePlanAndTheStop) {
  const ChartPlan plan = Plan(4, {"32", "192", "100", "Nitrogen", "10"});
  const std::string csv = ChartTable(plan, ',');
  EXPECT_EQ(csv.find('#'), std::string::npos);
  ASSERT_EQ(csv.back(), '\n');
  const std::vector<std::string> lines = Split(csv, '\n');
  ASSERT_EQ(lines.size(), 4u + PointCount + 1);
  EXPECT_EQ(lines[0], "gas,Nitrogen");
  EXPECT_EQ(lines[1], "mass_g,100");
  EXPECT_EQ(lines[2], "volume_l,10");
  EXPECT_EQ(lines[3],
            "temperature_f,pressure_psi_gauge,vapour_pressure_psi_gauge,state,"
            "reference_pressure_psi_gauge,reference_state");
  for (std::size_t k = 0; k < plan.points.size(); ++k) {
    const std::vector<std::string> cells = Cells(lines[4 + k]);
    ASSERT_EQ(cells.size(), 6u) << lines[4 + k];
    EXPECT_NEAR(Number(cells[0]), plan.points[k].tempF, 1e-12) << k;
    EXPECT_NEAR(Number(cells[1]), plan.points[k].psiGauge, 1e-12) << k;
    EXPECT_EQ(cells[2], "") << "nitrogen is far above its critical point";
    EXPECT_EQ(cells[3], "gas");
    // So dilute a gas is what every equation says it is: within 0.2 % absolute of the curve.
    const double absolute = Number(cells[1]) + 14.6959;
    EXPECT_NEAR(Number(cells[4]) + 14.6959, absolute, 0.002 * absolute) << lines[4 + k];
    EXPECT_EQ(cells[5], "gas") << "below nitrogen's critical pressure";
  }
  EXPECT_EQ(lines[4].substr(0, 3), "32,");
  EXPECT_NEAR(Number(Split(lines[4], ',')[1]), 102, 1);
  EXPECT_NEAR(Number(Split(lines[4 + 133], ',')[0]), 32 + 133 * 1.2, 1e-9);
  // The data reaches the stop, at the pressure the readout shows there.
  const std::vector<std::string> stop = Cells(lines.back());
  EXPECT_EQ(stop[0], "192");
  EXPECT_EQ(TextOf(TruncDec(Number(stop[1]), 3)), plan.endPressures[1]);
}

// Saturation pressure of carbon dioxide at 0 °C: 34.85 bar (NIST Chemistry WebBook), that is
// 505.46 psi absolute or 490.76 psi gauge; above 87.76 °F (304.1282 K) there is none.
TEST_F(ChartDataTest, VapourColumnHoldsTheSaturationPressureBelowTheCriticalPoint) {
  const ChartPlan plan = Plan(7, {"32", "112", "500", "Carbon Dioxide", "5"});
  const std::vector<std::string> lines = Split(ChartTable(plan, ','), '\n');
  const std::vector<std::string> first = Cells(lines[4]);
  ASSERT_EQ(first[0], "32");
  EXPECT_NEAR(Number(first[2]), 490.76, 0.02 * 490.76);
  for (std::size_t k = 4; k < lines.size(); ++k) {
    const std::vector<std::string> cells = Cells(lines[k]);
    EXPECT_EQ(cells[2].empty(), Number(cells[0]) > 87.76) << lines[k];
  }
}

// 1000 g of ammonia in 10 L: no gas state below about 87 °F, liquid in the tank below about
// 268 °F (where the curve crosses the vapour pressure), gas above. A row without a gas state
// has no pressure, and the states follow one another in that order.
TEST_F(ChartDataTest, EveryRowSaysItsStateAndOnlyGasStatesHaveAPressure) {
  const ChartPlan plan = Plan(8, {"-60", "492", "1000", "Ammonia", "10"});
  const auto check = [](const std::string& text) {
    const std::vector<std::string> lines = Split(text, '\n');
    EXPECT_EQ(lines[3],
              "temperature_f,pressure_psi_gauge,vapour_pressure_psi_gauge,state,"
              "reference_pressure_psi_gauge,reference_state");
    const std::vector<std::string> order{"no gas state", "liquid in the tank", "gas"};
    std::size_t at = 0;
    std::vector<bool> seen(order.size(), false);
    for (std::size_t k = 4; k < lines.size(); ++k) {
      const std::vector<std::string> cells = Cells(lines[k]);
      ASSERT_EQ(cells.size(), 6u) << lines[k];
      while (at < order.size() && cells[3] != order[at]) ++at;
      ASSERT_LT(at, order.size()) << "out of order: " << lines[k];
      seen[at] = true;
      EXPECT_EQ(cells[1].empty(), at == 0) << lines[k];
      if (!cells[1].empty()) {
        EXPECT_GT(Number(cells[1]), -14.6959) << lines[k];
      }
      const double tempF = Number(cells[0]);
      const double below[] = {88, 268.5, INFINITY}, above[] = {-INFINITY, 86, 267};
      EXPECT_LT(tempF, below[at]) << lines[k];
      EXPECT_GT(tempF, above[at]) << lines[k];
    }
    EXPECT_EQ(seen, std::vector<bool>(order.size(), true));
  };
  check(ChartTable(plan, ','));
  // The command line's rows at its own step read the same.
  std::vector<ChartRow> rows;
  for (double tempF = -60; tempF <= 492; tempF += 40) {
    const Outcome<ChartRow> row = ChartRowAt(plan, state, table, tempF);
    ASSERT_TRUE(row.ok()) << tempF;
    rows.push_back(*row);
  }
  check(ChartTable(plan, rows, ','));
}

TEST_F(ChartDataTest, ClipboardTableIsTheSameWithTabs) {
  const ChartPlan plan = Plan(7, {"-60", "500", "500", "Carbon Dioxide", "5"});
  std::string tabbed = ChartTable(plan, ',');
  std::replace(tabbed.begin(), tabbed.end(), ',', '\t');
  EXPECT_EQ(ChartTable(plan, '\t'), tabbed);
  EXPECT_EQ(Split(tabbed, '\n')[0], "gas\tCarbon Dioxide");
}

TEST_F(ChartDataTest, FileStemNamesTheChart) {
  EXPECT_EQ(ChartFileStem(Plan(4, {"32", "192", "100", "Nitrogen", "10"})),
            "Nitrogen 100 g 10 L 32-192 F");
  EXPECT_EQ(ChartFileStem(Plan(7, {"-60.0", "500", " 500", "Carbon Dioxide", "5"})),
            "Carbon Dioxide 500 g 5 L -60-500 F");
}

}  // namespace
