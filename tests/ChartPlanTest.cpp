#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "PrintMessage.h"
#include "core/NumberText.h"
#include "logic/ChartPlan.h"
#include "model/Solvers.h"

namespace {

constexpr float Nitrogen = 4;
constexpr float CarbonDioxide = 7;

// Grid line y of pressure label i.
constexpr float GridY(int i) {
  return static_cast<float>(4350 - 375 * i);
}

auto Fields(const GasState& s) {
  return std::tie(s.Patm, s.Rgas, s.VolumeL, s.PsiGauge, s.PressAtm, s.TempF, s.TempK, s.MassG,
                  s.GasIndex, s.MolarVol, s.Acoef, s.Bcoef, s.Eps, s.Poly, s.Vprev, s.Fval, s.Fder);
}

bool SameShape(const LineShape& a, const LineShape& b) {
  return std::tie(a.X1, a.Y1, a.X2, a.Y2, a.Visible) == std::tie(b.X1, b.Y1, b.X2, b.Y2, b.Visible);
}

bool SamePlan(const ChartPlan& a, const ChartPlan& b) {
  for (std::size_t s = 0; s < a.dashes.size(); ++s) {
    if (!SameShape(a.dashes[s], b.dashes[s])) return false;
  }
  return std::tie(a.title, a.tempLabels, a.pressLabels, a.sliderMin, a.sliderMax, a.sliderValue) ==
         std::tie(b.title, b.tempLabels, b.pressLabels, b.sliderMin, b.sliderMax, b.sliderValue);
}

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override { FillGasModel(table, state); }

  Outcome<ChartPlan> Plan(float gas, const ChartInputs& in) {
    state.GasIndex = gas;
    return PlanChart(state, table, in);
  }

  // The gauge pressure the solver gives on its own, for checking where the chart put it.
  double PressureAt(float gas, double tempF, double litre, double gram) const {
    GasState probe = state;
    probe.GasIndex = gas;
    probe.TempF = tempF;
    EXPECT_TRUE(CalcPressure(probe, table, litre, gram).ok());
    return probe.PsiGauge;
  }

  GasTable table;
  GasState state;
};

// ---- Pressure step ----------------------------------------------------------------------------

TEST(PressureStepTest, EstimateMovesToTheFirstRungAboveIt) {
  struct Case {
    double estimate;
    double step;
  };
  const Case cases[] = {
      {-7, 1},        {0, 1},         {1, 2.5},       {2, 2.5},       {3, 5},
      {4, 5},         {5, 10},        {9, 10},        {10, 25},       {24, 25},
      {25, 50},       {49, 50},       {50, 100},      {249, 250},     {250, 500},
      {999, 1000},    {1000, 2500},   {4999, 5000},   {5000, 10000},  {24999, 25000},
      {25000, 50000}, {49999, 50000}, {50000, 50000}, {50001, 50001}, {1e6, 1e6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PressureStep(c.estimate), c.step) << "estimate " << c.estimate;
  }
}

// ---- Stop list --------------------------------------------------------------------------------

TEST(FillStopListTest, ClampsAndOffersStopsBelow501) {
  struct Case {
    const char* start;
    std::optional<std::string> rewritten;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"-75", "-60", 35, "-44", "500"},
      {"-60", std::nullopt, 35, "-44", "500"},
      {"-60.0", std::nullopt, 35, "-44", "500"},
      {"-1e300", "-60", 35, "-44", "500"},
      {"32", std::nullopt, 29, "48", "496"},
      {" 32 ", std::nullopt, 29, "48", "496"},
      {"18.6", std::nullopt, 30, "34.6", "498.6"},
      {"484.5", std::nullopt, 1, "500.5", "500.5"},
      {"485", std::nullopt, 0, "", ""},
      {"1e300", std::nullopt, 0, "", ""},
  };
  for (const Case& c : cases) {
    LoopCounter s;
    Outcome<StopList> list = FillStopList(s, c.start);
    ASSERT_TRUE(list.ok()) << c.start;
    EXPECT_EQ(list->startText, c.rewritten) << c.start;
    ASSERT_EQ(list->entries.size(), c.count) << c.start;
    EXPECT_EQ(s.LoopI, 81) << c.start;
    if (c.count == 0) continue;
    EXPECT_EQ(list->entries.front(), c.first) << c.start;
    EXPECT_EQ(list->entries.back(), c.last) << c.start;
    const double first = ValueOf(list->entries.front());
    for (std::size_t i = 1; i < list->entries.size(); ++i) {
      EXPECT_NEAR(ValueOf(list->entries[i]), first + 16.0 * static_cast<double>(i), 1e-9);
    }
  }
}

TEST(FillStopListTest, TextThatIsNotANumberChangesNothing) {
  for (const char* start : {"", "   ", "abc", "12abc", "1,5", "--3"}) {
    LoopCounter s;
    s.LoopI = 7;
    Outcome<StopList> list = FillStopList(s, start);
    ASSERT_FALSE(list.ok()) << '"' << start << '"';
    EXPECT_EQ(list.fault(), Fault::StartNotANumber);
    EXPECT_EQ(s.LoopI, 7);
  }
}

// ---- Chart ------------------------------------------------------------------------------------

struct Example {
  const char* name;
  float gas;
  ChartInputs in;
  std::array<const char*, 9> temps;
  std::array<const char*, 10> pressures;
  double step;
  std::int16_t sliderMin, sliderMax;
  int lowGrid;   // the first point lies between this grid line and the next one up
  int highGrid;  // and the last one between this and the next one up
};

const Example Examples[] = {
    {"nitrogen",
     Nitrogen,
     {"32", "192", "100", "Nitrogen", "10"},
     {"32", "52", "72", "92", "112", "132", "152", "172", "192"},
     {"100", "110", "120", "130", "140", "150", "160", "170", "180", "190"},
     10,
     132,
     292,
     0,
     4},
    {"carbon dioxide",
     CarbonDioxide,
     {"-60", "500", "500", "Carbon Dioxide", "5"},
     {"-60", "10", "80", "150", "220", "290", "360", "430", "500"},
     {"290", "540", "790", "1040", "1290", "1540", "1790", "2040", "2290", "2540"},
     250,
     40,
     600,
     0,
     4},
    {"negative gauge",
     Nitrogen,
     {"32", "192", "1", "Nitrogen", "10"},
     {"32", "52", "72", "92", "112", "132", "152", "172", "192"},
     {"-20", "-17.5", "-15", "-12.5", "-10", "-7.5", "-5", "-2.5", "0", "2.5"},
     2.5,
     132,
     292,
     2,
     2},
    {"fractional start",
     Nitrogen,
     {"18.6", "66.6", "100", "Nitrogen", "10"},
     {"18.6", "25", "31", "37", "43", "49", "55", "61", "66.6"},
     {"90", "95", "100", "105", "110", "115", "120", "125", "130", "135"},
     5,
     119,
     167,
     1,
     4},
};

TEST_F(ChartTest, WorkedExamples) {
  for (const Example& e : Examples) {
    SCOPED_TRACE(e.name);
    Outcome<ChartPlan> plan = Plan(e.gas, e.in);
    ASSERT_TRUE(plan.ok());
    for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(plan->tempLabels[k], e.temps[k]) << k;
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(plan->pressLabels[i], e.pressures[i]) << i;
    EXPECT_EQ(plan->work.PStep, e.step);
    EXPECT_EQ(plan->sliderMin, e.sliderMin);
    EXPECT_EQ(plan->sliderMax, e.sliderMax);
    EXPECT_EQ(plan->sliderValue, e.sliderMin);
    const float first = plan->dashes.front().Y1;
    const float last = plan->dashes.back().Y2;
    EXPECT_LT(first, GridY(e.lowGrid));
    EXPECT_GT(first, GridY(e.lowGrid + 1));
    EXPECT_LT(last, GridY(e.highGrid));
    EXPECT_GT(last, GridY(e.highGrid + 1));
  }
}

TEST_F(ChartTest, NitrogenChartGeometryAndFinalState) {
  Outcome<ChartPlan> plan = Plan(Nitrogen, {"32", "192", "100", "Nitrogen", "10"});
  ASSERT_TRUE(plan.ok());
  EXPECT_EQ(plan->title, (Message{MessageId::ChartTitle, {"100", "Nitrogen", "10"}}));
  for (std::size_t i = 0; i < plan->dashes.size(); ++i) {
    const LineShape& dash = plan->dashes[i];
    EXPECT_EQ(dash.X1, static_cast<float>(1200 + 90 * i)) << i;
    EXPECT_EQ(dash.X2, static_cast<float>(1245 + 90 * i)) << i;
    EXPECT_TRUE(dash.Visible) << i;
    if (i > 0) {
      EXPECT_LT(dash.Y1, plan->dashes[i - 1].Y2) << "pressure rises along the curve";
    }
  }
  EXPECT_EQ(plan->dashes[66].X2, 7185);

  // Point 0 at Start, and the last point (133) ends the last dash.
  const double p32 = PressureAt(Nitrogen, 32, 10, 100);
  EXPECT_NEAR(p32, 102, 1);
  EXPECT_EQ(plan->endPressures[0], "102.437");
  EXPECT_EQ(plan->endPressures[1], TextOf(TruncDec(PressureAt(Nitrogen, 192, 10, 100), 3)));
  EXPECT_EQ(plan->dashes[0].Y1, static_cast<float>(4350 - ((p32 - 100) / 10) * 375));
  const double last = plan->points[133].psiGauge;
  EXPECT_EQ(plan->dashes[66].Y2, static_cast<float>(4350 - ((last - 100) / 10) * 375));
  EXPECT_NEAR(last, PressureAt(Nitrogen, 32 + 133 * 1.2, 10, 100), 1e-9);

  EXPECT_EQ(plan->work.LoopI, 10);
  EXPECT_EQ(plan->work.HalfSeg, 0);
  EXPECT_EQ(plan->work.SegIndex, 67);
  EXPECT_EQ(plan->work.DegPerTwip, 160.0 / 6000);
  EXPECT_EQ(state.GasIndex, Nitrogen);
}

// The points are what the dashes were drawn from: each dash end is its point's pressure mapped
// onto the grid, and each temperature is the running sum of the sweep.
TEST_F(ChartTest, PointsAreTheDashEnds) {
  Outcome<ChartPlan> plan = Plan(Nitrogen, {"32", "192", "100", "Nitrogen", "10"});
  ASSERT_TRUE(plan.ok());
  double tempF = 32;
  for (std::size_t k = 0; k < plan->points.size(); ++k) {
    const ChartPoint& point = plan->points[k];
    EXPECT_EQ(point.tempF, tempF) << k;
    EXPECT_EQ(point.psiGauge, PressureAt(Nitrogen, tempF, 10, 100)) << k;
    const LineShape& dash = plan->dashes[k / 2];
    const float y = static_cast<float>(4350 - ((point.psiGauge - 100) / 10) * 375);
    EXPECT_EQ(k % 2 == 0 ? dash.Y1 : dash.Y2, y) << k;
    tempF += 160.0 / 6000 * 45;
  }
  EXPECT_LT(plan->points.back().tempF, 192);
  EXPECT_EQ(plan->gas, "Nitrogen");
  EXPECT_EQ(plan->gram, 100);
  EXPECT_EQ(plan->litre, 10);
  EXPECT_EQ(plan->start, 32);
  EXPECT_EQ(plan->stop, 192);
}

// 1000 g of ammonia in 10 L has no positive pressure below about 87 °F: the curve and the axis
// hold only the points above, where the equation gives a gas state.
TEST_F(ChartTest, OnlyPointsWithAGasStateAreDrawnAndSpanTheAxis) {
  state.GasIndex = 8;
  Outcome<ChartPlan> plan = PlanChart(state, table, {"-60", "492", "1000", "Ammonia", "10"});
  ASSERT_TRUE(plan.ok());
  std::size_t hidden = 0;
  double lowest = INFINITY;
  for (std::size_t k = 0; k < plan->points.size(); ++k) {
    const ChartPoint& point = plan->points[k];
    // A gas state is a positive absolute pressure: above -14.6959 psi gauge.
    EXPECT_EQ(point.gasState, point.psiGauge > -14.6959) << point.tempF;
    if (point.gasState) lowest = std::min(lowest, point.psiGauge);
    const LineShape& dash = plan->dashes[k / 2];
    EXPECT_EQ(dash.Visible,
              plan->points[k / 2 * 2].gasState && plan->points[k / 2 * 2 + 1].gasState);
    if (!dash.Visible) ++hidden;
  }
  EXPECT_GT(hidden, 20u);  // two points a dash, below 87 °F of 552
  EXPECT_LT(hidden, 2 * plan->dashes.size());
  // The lowest grid line lies at most 10 psi below the lowest pressure drawn, not at -2400.
  const double p0 = ValueOf(plan->pressLabels[0]);
  EXPECT_LE(p0, lowest);
  EXPECT_GT(p0, lowest - 10);
  for (const LineShape& dash : plan->dashes) {
    if (!dash.Visible) continue;
    EXPECT_LE(std::max(dash.Y1, dash.Y2), 4350.0f);
    EXPECT_GE(std::min(dash.Y1, dash.Y2), 4350.0f - 9 * 375 - 375);
  }
  const auto first = std::find_if(plan->points.begin(), plan->points.end(),
                                  [](const ChartPoint& p) { return p.gasState; });
  EXPECT_EQ(plan->endPressures[0], TextOf(TruncDec(first->psiGauge, 3)));
}

// 1000 g of carbon dioxide in 2 L holds liquid up to near the critical point: a real gauge
// reads the vapour pressure there, and the reference curve runs along the vapour-pressure line
// (Span & Wagner's saturation against the correlation, within 0.2 % absolute). Above the
// critical point, 87.76 °F, the reference is supercritical.
TEST_F(ChartTest, ReferenceCurveOfATwoPhaseTankLiesOnTheVapourPressureLine) {
  const Outcome<ChartPlan> plan =
      Plan(CarbonDioxide, {"-60", "100", "1000", "Carbon Dioxide", "2"});
  ASSERT_TRUE(plan.ok());
  int twoPhase = 0;
  for (std::size_t k = 0; k < plan->points.size(); ++k) {
    const std::optional<ReferenceTankPoint>& ref = plan->reference[k];
    ASSERT_TRUE(ref) << plan->points[k].tempF;
    if (plan->points[k].tempF > 87.76) {
      EXPECT_EQ(ref->phase, ReferencePhase::Supercritical) << plan->points[k].tempF;
      continue;
    }
    if (plan->points[k].tempF > 86) continue;  // where the two-phase dome closes
    ASSERT_EQ(ref->phase, ReferencePhase::TwoPhase) << plan->points[k].tempF;
    const double vapour = plan->vapourPsiGauge[k] + 14.6959;
    EXPECT_NEAR(ref->psiGauge + 14.6959, vapour, 0.002 * vapour) << plan->points[k].tempF;
    EXPECT_EQ(plan->referenceY[k], plan->referenceY[k]) << "placed on the chart";
    ++twoPhase;
  }
  EXPECT_GT(twoPhase, 100);
}

TEST_F(ChartTest, TextsGoInAsTyped) {
  Outcome<ChartPlan> typed = Plan(Nitrogen, {"32.0", " 192", " 100 g", "NITROGEN", "10 L"});
  Outcome<ChartPlan> plain = Plan(Nitrogen, {"32", "192", "100", "Nitrogen", "10"});
  ASSERT_TRUE(typed.ok());
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(typed->title, (Message{MessageId::ChartTitle, {" 100 g", "NITROGEN", "10 L"}}));
  EXPECT_EQ(typed->tempLabels[0], "32.0");
  EXPECT_EQ(typed->tempLabels[8], " 192");
  for (std::size_t k = 1; k < 8; ++k) EXPECT_EQ(typed->tempLabels[k], plain->tempLabels[k]);
  EXPECT_EQ(typed->pressLabels, plain->pressLabels);
  // The data names what was computed: the selected gas and the numbers read from the texts.
  EXPECT_EQ(typed->gas, "Nitrogen");
  EXPECT_EQ(typed->gram, 100);
  EXPECT_EQ(typed->litre, 10);
}

TEST_F(ChartTest, SameInputsGiveTheSameChartAndRecord) {
  const ChartInputs in{"-60", "500", "500", "Carbon Dioxide", "5"};
  Outcome<ChartPlan> first = Plan(CarbonDioxide, in);
  const GasState after = state;
  Outcome<ChartPlan> second = Plan(CarbonDioxide, in);
  ASSERT_TRUE(first.ok());
  ASSERT_TRUE(second.ok());
  EXPECT_TRUE(SamePlan(*first, *second));
  EXPECT_EQ(Fields(state), Fields(after));
}

TEST_F(ChartTest, NarrowAndWideRangesFillEveryDash) {
  for (const char* stop : {"48", "592", "32000"}) {
    Outcome<ChartPlan> plan = Plan(Nitrogen, {"32", stop, "100", "Nitrogen", "10"});
    ASSERT_TRUE(plan.ok()) << stop;
    EXPECT_EQ(plan->work.SegIndex, 67) << stop;
    EXPECT_EQ(plan->work.HalfSeg, 0) << stop;
  }
}

// A range one unit in the last place wide cannot move the running temperature at all.
TEST_F(ChartTest, StalledSweepStopsAfterEveryDashIsSet) {
  Outcome<ChartPlan> plan =
      Plan(Nitrogen, {"32000", "32000.000000000004", "100", "Nitrogen", "10"});
  ASSERT_TRUE(plan.ok());
  EXPECT_EQ(plan->work.SegIndex, 67);
  EXPECT_EQ(plan->points.back().tempF, 32000);
  for (const LineShape& dash : plan->dashes) {
    EXPECT_EQ(dash.Y1, plan->dashes[0].Y1);
    EXPECT_EQ(dash.Y2, plan->dashes[0].Y1);
  }
}

struct FailureCase {
  const char* name;
  ChartInputs in;
  Fault fault;
};

const FailureCase Failures[] = {
    {"no stop", {"32", "", "100", "Nitrogen", "10"}, Fault::NoStopChosen},
    {"no stop, one offered", {"484.5", "", "100", "Nitrogen", "10"}, Fault::NoStopChosen},
    {"no stop offered from 485 on", {"485", "", "100", "Nitrogen", "10"}, Fault::NoStopPossible},
    {"no stop offered, start 490", {"490", "", "100", "Nitrogen", "10"}, Fault::NoStopPossible},
    {"blank start", {"", "192", "100", "Nitrogen", "10"}, Fault::StartNotANumber},
    {"start with letters", {"32F", "192", "100", "Nitrogen", "10"}, Fault::StartNotANumber},
    {"mass 0", {"32", "192", "0", "Nitrogen", "10"}, Fault::NoMassOrVolume},
    {"mass blank", {"32", "192", "", "Nitrogen", "10"}, Fault::NoMassOrVolume},
    {"volume 0", {"32", "192", "100", "Nitrogen", "0"}, Fault::NoMassOrVolume},
    {"volume letters", {"32", "192", "100", "Nitrogen", "ten"}, Fault::NoMassOrVolume},
    {"mass negative", {"32", "192", "-5", "Nitrogen", "10"}, Fault::NoMassOrVolume},
    {"volume negative", {"32", "192", "100", "Nitrogen", "-5"}, Fault::NoMassOrVolume},
    {"no gas state anywhere", {"32", "192", "1e12", "Nitrogen", "10"}, Fault::NoGasState},
    {"stop equal", {"32", "32.0", "100", "Nitrogen", "10"}, Fault::StopNotAboveStart},
    {"stop below", {"192", "32", "100", "Nitrogen", "10"}, Fault::StopNotAboveStart},
    {"slider range", {"40000", "40016", "100", "Nitrogen", "10"}, Fault::IntegerRange},
    {"temperature overflow", {"1e103", "2e103", "100", "Nitrogen", "10"}, Fault::OutOfRange},
    // 100 units in the last place wide: each step of 0.75 of a unit rounds up to a whole one,
    // so the running temperature passes the stop after 101 points.
    {"sweep ends early",
     {"32000", "32000.00000000036379788", "100", "Nitrogen", "10"},
     Fault::OutOfRange},
};

TEST_F(ChartTest, FailureLeavesTheRecordAsItWas) {
  ASSERT_TRUE(Plan(Nitrogen, {"32", "192", "100", "Nitrogen", "10"}).ok());
  state.Poly = {1, 2, 3, 4, 5};
  state.Vprev = 0.25;
  const GasState before = state;
  for (const FailureCase& c : Failures) {
    Outcome<ChartPlan> plan = PlanChart(state, table, c.in);
    ASSERT_FALSE(plan.ok()) << c.name;
    EXPECT_EQ(plan.fault(), c.fault) << c.name;
    EXPECT_EQ(Fields(state), Fields(before)) << c.name;
  }
}

// ---- Slider readout ---------------------------------------------------------------------------

TEST_F(ChartTest, ReadoutAtSliderValues) {
  struct Case {
    std::int16_t value;
    const char* gram;
    const char* temperature;
    std::optional<double> psi;  // about
  };
  const Case cases[] = {
      {132, "100", "32", 102},          {119, "100", "19", 99.3}, {200, "100", "100", 119},
      {40, "100", "-60", std::nullopt}, {132, "1", "32", -13.5},
  };
  state.GasIndex = Nitrogen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temperature);
    Readout r = ReadSlider(state, table, c.value, "Nitrogen", "10", c.gram);
    EXPECT_EQ(r.temperature, c.temperature);
    EXPECT_EQ(r.state.TempF, ValueOf(c.temperature));
    ASSERT_TRUE(r.pressure.ok());
    const double shown = ValueOf(*r.pressure);
    if (c.psi) {
      EXPECT_NEAR(shown, *c.psi, 1);
    }
    // Cut to three decimals towards minus infinity, also below zero.
    EXPECT_LE(shown, r.state.PsiGauge);
    EXPECT_GT(shown, r.state.PsiGauge - 0.001);
    EXPECT_EQ(std::floor(shown * 1000 + 0.5), shown * 1000);
  }
}

TEST_F(ChartTest, ReadoutNegativePressureIsFlooredNotTruncated) {
  state.GasIndex = Nitrogen;
  Readout r = ReadSlider(state, table, 132, "Nitrogen", "10", "1");
  ASSERT_TRUE(r.pressure.ok());
  ASSERT_LT(r.state.PsiGauge, -13.5);
  const double towardZero = std::trunc(r.state.PsiGauge * 1000) / 1000;
  EXPECT_NEAR(ValueOf(*r.pressure), towardZero - 0.001, 1e-9);
}

TEST_F(ChartTest, ReadoutWithoutMassOrVolumeStillShowsTheTemperature) {
  state.GasIndex = Nitrogen;
  for (auto [litre, gram] : {std::pair{"10", "0"}, std::pair{"", "100"}, std::pair{"0", "0"},
                             std::pair{"10", "-5"}, std::pair{"-5", "100"}}) {
    Readout r = ReadSlider(state, table, 132, "Nitrogen", litre, gram);
    EXPECT_EQ(r.temperature, "32");
    ASSERT_FALSE(r.pressure.ok());
    EXPECT_EQ(r.pressure.fault(), Fault::NoMassOrVolume);
  }
}

// A text that names no gas computes nothing: no silent fall-back to the last gas chosen.
TEST_F(ChartTest, ChartAndReadoutNeedAGasName) {
  state.GasIndex = Nitrogen;
  for (const char* gaz : {"Xenon", "", "Nitrogen "}) {
    SCOPED_TRACE(gaz);
    Readout r = ReadSlider(state, table, 132, gaz, "10", "100");
    EXPECT_EQ(r.temperature, "32");
    ASSERT_FALSE(r.pressure.ok());
    EXPECT_EQ(r.pressure.fault(), Fault::NoGasChosen);
    const GasState before = state;
    Outcome<ChartPlan> plan = PlanChart(state, table, {"32", "192", "100", gaz, "10"});
    ASSERT_FALSE(plan.ok());
    EXPECT_EQ(plan.fault(), Fault::NoGasChosen);
    EXPECT_EQ(Fields(state), Fields(before));
  }
  Readout lower = ReadSlider(state, table, 132, "nitrogen", "10", "100");
  EXPECT_TRUE(lower.pressure.ok());
}

}  // namespace
