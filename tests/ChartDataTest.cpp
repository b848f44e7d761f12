#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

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

TEST_F(ChartDataTest, CsvHoldsEverySweptPointOfThePlan) {
  const ChartPlan plan = Plan(4, {"32", "192", "100", "Nitrogen", "10"});
  const std::string csv = ChartTable(plan, ',');
  EXPECT_EQ(csv.find('#'), std::string::npos);
  ASSERT_EQ(csv.back(), '\n');
  const std::vector<std::string> lines = Split(csv, '\n');
  ASSERT_EQ(lines.size(), 4u + PointCount);
  EXPECT_EQ(lines[0], "gas,Nitrogen");
  EXPECT_EQ(lines[1], "mass_g,100");
  EXPECT_EQ(lines[2], "volume_l,10");
  EXPECT_EQ(lines[3], "temperature_f,pressure_psi_gauge");
  for (std::size_t k = 0; k < plan.points.size(); ++k) {
    const std::vector<std::string> cells = Split(lines[4 + k], ',');
    ASSERT_EQ(cells.size(), 2u) << lines[4 + k];
    EXPECT_NEAR(Number(cells[0]), plan.points[k].tempF, 1e-12) << k;
    EXPECT_NEAR(Number(cells[1]), plan.points[k].psiGauge, 1e-12) << k;
  }
  EXPECT_EQ(lines[4].substr(0, 3), "32,");
  EXPECT_NEAR(Number(Split(lines[4], ',')[1]), 102, 1);
  EXPECT_NEAR(Number(Split(lines.back(), ',')[0]), 32 + 133 * 1.2, 1e-9);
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
