#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/GasState.h"
#include "model/GasTable.h"
#include "model/Solvers.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double R = 0.08206;
constexpr double Patm = 14.6959;
constexpr double ZeroKelvinF = -459.688;  // converts to exactly 0 K

struct Gas {
  const char* name;
  double A0, a, B0, b, c, M;
};

// The published constants, typed here once more so that the table is checked against them.
constexpr std::array<Gas, 10> Gases{{
    {"Helium", 0.0216, 0.05984, 0.014, 0, 40, 4.0026},
    {"Neon", 0.2125, 0.02196, 0.0206, 0, 1010, 20.183},
    {"Argon", 1.2907, 0.02328, 0.03931, 0, 59900, 39.948},
    {"Hydrogen", 0.1975, -0.00506, 0.02096, -0.04359, 504, 2.01594},
    {"Nitrogen", 1.3445, 0.02617, 0.05046, -0.00691, 42000, 28.0134},
    {"Oxygen", 1.4911, 0.02562, 0.04624, 0.004208, 48000, 31.9988},
    {"Air", 1.3012, 0.01931, 0.04611, -0.001101, 43400, 29},
    {"Carbon Dioxide", 5.0065, 0.07132, 0.10476, 0.07235, 660000, 44.00995},
    {"Ammonia", 2.393, 0.17031, 0.03415, 0.19112, 4768700, 17.03061},
    {"Methane", 2.2769, 0.01855, 0.05587, -0.01587, 128300, 16.04303},
}};
enum Row { Helium = 0, Neon = 1, Argon = 2, Nitrogen = 4, Air = 6, CarbonDioxide = 7, Ammonia = 8 };

// Independent evaluation of the equation of state: the same operations, written as formulas.
struct Pressure {
  double TempK, MolarVol, Acoef, Bcoef, Eps, PressAtm, PsiGauge;
};

double Kelvin(double tempF) {
  return (tempF - 32) * 5 / 9 + 273.16;
}

Pressure ExpectedPressure(const Gas& g, double tempF, double litre, double gram) {
  const double T = Kelvin(tempF);
  const double v = g.M * litre / gram;
  const double A = g.A0 * (1 - g.a / v);
  const double B = g.B0 * (1 - g.b / v);
  const double eps = g.c / (std::pow(T, 3) * v);
  const double P = (R * T * (1 - eps) * (v + B) - A) / std::pow(v, 2);
  return {T, v, A, B, eps, P, Patm * (P - 1)};
}

struct Solution {
  std::array<double, 5> poly;
  double start;
  std::vector<double> steps;
  double v, vprev, f, df;
};

// Independent Newton iteration on the quartic, accumulating each sum term by term.
Solution ExpectedSolution(const Gas& g, double T, double P) {
  const double T2 = std::pow(T, 2);
  Solution out{};
  out.poly = {R * g.c * g.b * g.B0 / T2, -R * T * g.b * g.B0 - R * g.c * g.B0 / T2 + g.a * g.A0,
              R * T * g.B0 - R * g.c / T2 - g.A0, R * T, -P};
  const std::array<double, 5>& k = out.poly;
  out.start = R * T / P;
  double x = out.start;
  for (int n = 0; n < MaxNewtonSteps; ++n, x = out.v) {
    double f = std::pow(x, 4) * k[4];
    f += std::pow(x, 3) * k[3];
    f += std::pow(x, 2) * k[2];
    f += k[1] * x;
    f += k[0];
    double df = std::pow(x, 2) * (3 * k[3]);
    df += std::pow(x, 3) * (4 * k[4]);
    df += (2 * k[2]) * x;
    df += k[1];
    out.v = x - f / df;
    out.vprev = x;
    out.f = f;
    out.df = df;
    out.steps.push_back(std::fabs(out.v - x));
    if (out.steps.back() <= 1e-6) break;
  }
  return out;
}

double Atm(double psi) {
  return (psi + Patm) / Patm;
}

// What the panel shows: cut down to a number of decimals (scale 1e6 or 1e9).
double Cut(double x, double scale) {
  return std::floor(x * scale) / scale;
}

// Solver-written fields in a fixed order, for checking which ones a call changed.
std::vector<std::pair<std::string, double*>> SolverFields(GasState& s) {
  return {{"VolumeL", &s.VolumeL}, {"PsiGauge", &s.PsiGauge}, {"PressAtm", &s.PressAtm},
          {"TempK", &s.TempK},     {"MassG", &s.MassG},       {"MolarVol", &s.MolarVol},
          {"Acoef", &s.Acoef},     {"Bcoef", &s.Bcoef},       {"Eps", &s.Eps},
          {"c0", &s.Poly[0]},      {"c1", &s.Poly[1]},        {"c2", &s.Poly[2]},
          {"c3", &s.Poly[3]},      {"c4", &s.Poly[4]},        {"Vprev", &s.Vprev},
          {"Fval", &s.Fval},       {"Fder", &s.Fder}};
}

using Names = std::vector<std::string>;
const Names PressureWrites{"VolumeL",  "PsiGauge", "PressAtm", "TempK", "MassG",
                           "MolarVol", "Acoef",    "Bcoef",    "Eps"};
const Names Quartic{"c0", "c1", "c2", "c3", "c4"};

Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Names the instances of a table of cases after their "what".
struct ByName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
    return c.param.what;
  }
};

class Model : public ::testing::Test {
 protected:
  static constexpr double Marker = -7.25e77;

  void SetUp() override { FillGasModel(table, state); }

  void Select(Row row) { state.GasIndex = static_cast<float>(row); }

  void Scribble() {
    for (auto& field : SolverFields(state)) *field.second = Marker;
  }

  Names Written() {
    Names out;
    for (auto& field : SolverFields(state)) {
      if (!(*field.second == Marker)) out.push_back(field.first);
    }
    return out;
  }

  // Records every step size, and the iterate the first step started from.
  StepReport Recorder() {
    return [this](double size) {
      if (steps.empty()) start = state.Vprev;
      steps.push_back(size);
    };
  }

  // The state a solver is given: the pressure and kelvin its callers would have stored.
  void Prepare(Row row, double tempF, double psi) {
    Select(row);
    state.PressAtm = Atm(psi);
    state.TempK = Kelvin(tempF);
  }

  void ExpectSolution(const Solution& want) {
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(state.Poly[i], want.poly[i]) << "c" << i;
    EXPECT_EQ(start, want.start);
    EXPECT_EQ(steps, want.steps);
    EXPECT_EQ(state.MolarVol, want.v);
    EXPECT_EQ(state.Vprev, want.vprev);
    EXPECT_EQ(state.Fval, want.f);
    EXPECT_EQ(state.Fder, want.df);
  }

  GasTable table;
  GasState state;
  std::vector<double> steps;
  double start = 0;
};

// ---- Gas table ----

TEST_F(Model, FillsConstantsAndTheTenRowsInOrder) {
  EXPECT_EQ(state.Patm, 14.6959);
  EXPECT_EQ(state.Rgas, 0.08206);
  for (std::size_t k = 0; k < Gases.size(); ++k) {
    SCOPED_TRACE(Gases[k].name);
    EXPECT_EQ(table.name[k], Gases[k].name);
    EXPECT_EQ(table.A0[k], Gases[k].A0);
    EXPECT_EQ(table.a[k], Gases[k].a);
    EXPECT_EQ(table.B0[k], Gases[k].B0);
    EXPECT_EQ(table.b[k], Gases[k].b);
    EXPECT_EQ(table.c[k], Gases[k].c);
    EXPECT_EQ(table.M[k], Gases[k].M);
  }
}

// Published critical points keep Pc vc / (R Tc) near 0.29 for simple gases (0.24 for ammonia),
// which a slipped digit or unit in any of the three columns would break.
TEST_F(Model, CriticalPointsHaveTheUsualCompressibility) {
  for (std::size_t k = 0; k < GasCount; ++k) {
    const double zc = table.Pc[k] * 1000 * table.vc[k] / (8.314 * table.Tc[k]);
    EXPECT_GT(zc, 0.23) << Gases[k].name;
    EXPECT_LT(zc, 0.31) << Gases[k].name;
  }
}

TEST_F(Model, DenseBeyondTheEquationAboveFourFifthsOfTheCriticalDensity) {
  const double limit = table.vc[Nitrogen] / 0.8;
  EXPECT_TRUE(DenseBeyondEquation(table, Nitrogen, std::nextafter(limit, 0.0)));
  EXPECT_TRUE(DenseBeyondEquation(table, Nitrogen, 0.03));
  EXPECT_FALSE(DenseBeyondEquation(table, Nitrogen, std::nextafter(limit, 1.0)));
  EXPECT_FALSE(DenseBeyondEquation(table, Nitrogen, 3.09));   // the 100 psi worked example
  EXPECT_FALSE(DenseBeyondEquation(table, Nitrogen, -66.9));  // below vacuum
  EXPECT_FALSE(DenseBeyondEquation(table, Nitrogen, 0));
}

// ---- Pressure ----

struct PressureCase {
  const char* what;
  Row row;
  double tempF, litre, gram;
  double atm, psi;  // expected, to 1e-3 atm and 1e-2 psi
};
void PrintTo(const PressureCase& c, std::ostream* os) {
  *os << c.what;
}

class PressureExamples : public Model, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(PressureExamples, AgreesWithTheEquationAndTheKnownFigures) {
  const PressureCase& p = GetParam();
  Select(p.row);
  state.TempF = p.tempF;
  Scribble();
  ASSERT_TRUE(CalcPressure(state, table, p.litre, p.gram).ok());

  const Pressure want = ExpectedPressure(Gases[p.row], p.tempF, p.litre, p.gram);
  EXPECT_EQ(state.VolumeL, p.litre);
  EXPECT_EQ(state.MassG, p.gram);
  EXPECT_EQ(state.TempK, want.TempK);
  EXPECT_EQ(state.MolarVol, want.MolarVol);
  EXPECT_EQ(state.Acoef, want.Acoef);
  EXPECT_EQ(state.Bcoef, want.Bcoef);
  EXPECT_EQ(state.Eps, want.Eps);
  EXPECT_EQ(state.PressAtm, want.PressAtm);
  EXPECT_EQ(state.PsiGauge, want.PsiGauge);
  EXPECT_NEAR(state.PressAtm, p.atm, 1e-3);
  EXPECT_NEAR(state.PsiGauge, p.psi, 1e-2);
  EXPECT_EQ(Written(), PressureWrites);  // Poly and the Newton fields stay as they were
}

INSTANTIATE_TEST_SUITE_P(
    Gases, PressureExamples,
    ::testing::Values(PressureCase{"Nitrogen", Nitrogen, 70, 10, 100, 8.601, 111.70},
                      PressureCase{"CarbonDioxide", CarbonDioxide, 100, 5, 500, 44.382, 637.53},
                      PressureCase{"AirAtFreezing", Air, 32, 1, 1.29, 0.99648, -0.05},
                      PressureCase{"Neon", Neon, 70, 10, 100, 12.035, 162.17},
                      PressureCase{"NegativeVolume", Nitrogen, 70, -10, 100, -8.643, -141.71}),
    ByName());

// The equation one step at a time, or nothing where a step divides by zero or leaves the
// double range.
std::optional<Pressure> EquationOrNothing(const Gas& g, double tempF, double litre, double gram) {
  const auto finite = [](std::initializer_list<double> xs) {
    return std::all_of(xs.begin(), xs.end(), [](double x) { return std::isfinite(x); });
  };
  const double T = Kelvin(tempF);
  if (gram == 0 || !finite({T}) || T < 0) return std::nullopt;  // below 0 K is no state
  const double v = g.M * litre / gram;
  if (v == 0 || !finite({v})) return std::nullopt;
  const double A = g.A0 * (1 - g.a / v), B = g.B0 * (1 - g.b / v);
  const double divisor = std::pow(T, 3) * v, v2 = std::pow(v, 2);
  if (divisor == 0 || v2 == 0 || !finite({A, B, divisor, v2})) return std::nullopt;
  const double eps = g.c / divisor;
  const double P = (R * T * (1 - eps) * (v + B) - A) / v2;
  if (!finite({eps, P, Patm * (P - 1)})) return std::nullopt;
  return Pressure{T, v, A, B, eps, P, Patm * (P - 1)};
}

// Random states from tiny to huge: a pressure is either exactly the equation's, or refused
// where the equation leaves the double range.
TEST_F(Model, PressureIsTheEquationsOrAFaultOverRandomStates) {
  std::mt19937_64 random(20240613);
  std::uniform_real_distribution<double> exponent(-320.0, 310.0);
  std::uniform_int_distribution<int> sign(0, 1), row(0, 9);
  const auto value = [&] { return (sign(random) ? -1 : 1) * std::pow(10.0, exponent(random)); };
  int solved = 0, refused = 0;
  for (int i = 0; i < 200000; ++i) {
    const Row k = static_cast<Row>(row(random));
    const double tempF = i % 3 == 0 ? value() : 70, litre = value(), gram = value();
    const auto where = [&] {
      return testing::Message() << tempF << " F " << litre << " L " << gram;
    };
    Select(k);
    state.TempF = tempF;
    const Done done = CalcPressure(state, table, litre, gram);
    const std::optional<Pressure> want = EquationOrNothing(Gases[k], tempF, litre, gram);
    ASSERT_EQ(done.ok(), want.has_value()) << where();
    if (!want) {
      ++refused;
      continue;
    }
    ++solved;
    ASSERT_EQ(state.MolarVol, want->MolarVol) << where();
    ASSERT_EQ(state.Eps, want->Eps) << where();
    ASSERT_EQ(state.PressAtm, want->PressAtm) << where();
    ASSERT_EQ(state.PsiGauge, want->PsiGauge) << where();
  }
  EXPECT_GT(solved, 10000);
  EXPECT_GT(refused, 10000);
}

TEST_F(Model, FreezingPointIsExactly27316Kelvin) {
  Select(Air);
  state.TempF = 32;
  ASSERT_TRUE(CalcPressure(state, table, 1, 1.29).ok());
  EXPECT_EQ(state.TempK, 273.16);
  EXPECT_LT(state.PsiGauge, 0);
}

TEST_F(Model, KelvinMultipliesByFiveThenDividesByNine) {
  ASSERT_NE((88.0 - 32) * (5.0 / 9), (88.0 - 32) * 5 / 9);  // 88 °F tells the two apart
  Select(Nitrogen);
  for (double tempF : {88.0, -52.0}) {
    state.TempF = tempF;
    ASSERT_TRUE(CalcPressure(state, table, 10, 100).ok());
    EXPECT_EQ(state.TempK, Kelvin(tempF)) << tempF;
    ASSERT_TRUE(CalcVolume(state, table, 100, 100, nullptr).ok());
    EXPECT_EQ(state.TempK, Kelvin(tempF)) << tempF;
    ASSERT_TRUE(CalcMass(state, table, 10, 100, nullptr).ok());
    EXPECT_EQ(state.TempK, Kelvin(tempF)) << tempF;
  }
}

TEST_F(Model, CarbonDioxideAt100F) {
  Select(CarbonDioxide);
  state.TempF = 100;
  ASSERT_TRUE(CalcPressure(state, table, 5, 500).ok());
  EXPECT_NEAR(state.MolarVol, 0.44, 0.001);
  EXPECT_NEAR(state.Eps, 0.05, 0.001);
}

// Cylinders of 49 L at 70 °F, the mass each holds by the reference equations of state (Tegeler
// et al. 1999 for argon, Thol et al. 2019 for neon): a constant transcribed wrongly shows here as
// a cylinder several per cent light.
TEST_F(Model, NobleGasCylindersHoldWhatTheReferenceEquationsGive) {
  const struct {
    Row row;
    double psi, grams;
  } cylinders[] = {{Argon, 1000, 5824.2}, {Argon, 2200, 12975.2}, {Neon, 2200, 5745.6}};
  for (const auto& c : cylinders) {
    Select(c.row);
    state.TempF = 70;
    ASSERT_TRUE(CalcMass(state, table, 49, c.psi, nullptr).ok());
    EXPECT_NEAR(state.MassG, c.grams, c.grams * 0.001) << table.name[c.row] << " " << c.psi;
  }
}

TEST_F(Model, NobleGasesHaveBcoefEqualToB0AtEveryVolume) {
  for (Row row : {Helium, Neon, Argon}) {
    Select(row);
    for (double litre : {1e-3, 0.7, 10.0, 5e4}) {
      ASSERT_TRUE(CalcPressure(state, table, litre, 100).ok());
      EXPECT_EQ(state.Bcoef, table.B0[row]) << table.name[row] << " " << litre << " L";
    }
  }
}

// Whole-number rounding of the gas row, halves to even; out of the table nothing is written.
TEST_F(Model, GasIndexRoundsToTheNearestRowHalvesToEven) {
  const std::vector<std::pair<float, int>> cases{
      {0.5f, 0}, {1.5f, 2},  {2.5f, 2}, {3.49f, 3},  {-0.5f, 0},
      {9.4f, 9}, {9.5f, -1}, {10, -1},  {-0.6f, -1}, {std::nanf(""), -1}};
  state.TempF = 70;
  for (const auto& [index, row] : cases) {
    SCOPED_TRACE(index);
    state.GasIndex = index;
    Scribble();
    const Done done = CalcPressure(state, table, 10, 100);
    if (row < 0) {
      ASSERT_FALSE(done.ok());
      EXPECT_EQ(done.fault(), Fault::BadGasIndex);
      EXPECT_EQ(Written(), Names{});
    } else {
      ASSERT_TRUE(done.ok());
      EXPECT_EQ(state.PressAtm, ExpectedPressure(Gases[row], 70, 10, 100).PressAtm);
    }
  }
}

TEST_F(Model, EverySolverRejectsABadGasIndexBeforeWritingAnything) {
  state.GasIndex = 10;
  state.TempF = 70;
  std::vector<std::pair<const char*, Done>> runs;
  Scribble();
  runs.emplace_back("CalcPressure", CalcPressure(state, table, 10, 100));
  runs.emplace_back("SolveMolarVolume", SolveMolarVolume(state, table, Recorder()));
  runs.emplace_back("CalcVolume", CalcVolume(state, table, 100, 100, Recorder()));
  runs.emplace_back("CalcMass", CalcMass(state, table, 10, 100, Recorder()));
  for (const auto& [name, done] : runs) {
    EXPECT_FALSE(done.ok()) << name;
    EXPECT_EQ(done.fault(), Fault::BadGasIndex) << name;
  }
  EXPECT_EQ(Written(), Names{});
  EXPECT_TRUE(steps.empty());
}

struct PressureFault {
  const char* what;
  double tempF, litre, gram;
  Fault fault;
  std::size_t written;  // how many of VolumeL, MassG, TempK, MolarVol, ... kept new values
};
void PrintTo(const PressureFault& c, std::ostream* os) {
  *os << c.what;
}

class PressureFaults : public Model, public ::testing::WithParamInterface<PressureFault> {};

TEST_P(PressureFaults, StopAtTheFailingStep) {
  const PressureFault& p = GetParam();
  Select(Nitrogen);
  state.TempF = p.tempF;
  Scribble();
  const Done done = CalcPressure(state, table, p.litre, p.gram);
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.fault(), p.fault);

  const Names order{"VolumeL", "MassG", "TempK",    "MolarVol", "Acoef",
                    "Bcoef",   "Eps",   "PressAtm", "PsiGauge"};
  Names want(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(p.written));
  Names got = Written();
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PressureFaults,
    ::testing::Values(
        PressureFault{"MassZero", 70, 10, 0, Fault::ZeroMass, 3},
        PressureFault{"MassAndVolumeZero", 70, 0, 0, Fault::ZeroMass, 3},
        PressureFault{"VolumeZero", 70, 0, 100, Fault::ZeroVolume, 4},
        PressureFault{"AbsoluteZero", ZeroKelvinF, 10, 100, Fault::AbsoluteZero, 6},
        PressureFault{"BelowAbsoluteZero", -500, 10, 100, Fault::BelowAbsoluteZero, 3},
        PressureFault{"TemperatureInfinite", Inf, 10, 100, Fault::OutOfRange, 2},
        PressureFault{"VolumeInfinite", 70, Inf, 100, Fault::OutOfRange, 3},
        PressureFault{"MassInfinite", 70, 10, Inf, Fault::OutOfRange, 3},
        PressureFault{"MolarVolumeUnderflowsToZero", 70, 1e-320, 1e10, Fault::OutOfRange, 4},
        PressureFault{"AcoefOverflows", 70, 1e-310, 28.0134, Fault::OutOfRange, 4},
        // the first kelvin above 0 that a Fahrenheit double reaches
        PressureFault{"EpsOverflows", -459.68799999999993, 1e-280, 28.0134, Fault::OutOfRange, 6},
        PressureFault{"KelvinCubedOverflows", 1e300, 10, 100, Fault::OutOfRange, 6},
        PressureFault{"MolarVolumeSquaredOverflows", 70, 1e200, 28.0134, Fault::OutOfRange, 7},
        PressureFault{"GaugeOverflows", 70, 1e-78, 28.0134, Fault::OutOfRange, 8}),
    ByName());

// ---- Molar volume ----

struct SolveCase {
  const char* what;
  Row row;
  double tempF, psi;
  std::size_t steps;
  double molarVol, tolerance;
};
void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.what;
}

class SolveExamples : public Model, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolveExamples, AgreesWithAnIndependentIteration) {
  const SolveCase& p = GetParam();
  Prepare(p.row, p.tempF, p.psi);
  ASSERT_TRUE(SolveMolarVolume(state, table, Recorder()).ok());
  ExpectSolution(ExpectedSolution(Gases[p.row], state.TempK, state.PressAtm));
  EXPECT_EQ(steps.size(), p.steps);
  EXPECT_LE(steps.back(), 1e-6);
  EXPECT_NEAR(state.MolarVol, p.molarVol, p.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Gases, SolveExamples,
    ::testing::Values(SolveCase{"Nitrogen100psi", Nitrogen, 70, 100, 3, 3.0877, 1e-4},
                      SolveCase{"NitrogenGauge0", Nitrogen, 70, 0, 3, 24.141, 1e-3},
                      SolveCase{"HeliumGauge0", Helium, 70, 0, 3, 24.161, 1e-3},
                      SolveCase{"CarbonDioxide500psi", CarbonDioxide, 70, 500, 6, 0.5359, 1e-4},
                      SolveCase{"NitrogenBelowVacuum", Nitrogen, 70, -20, 3, -66.913, 1e-3}),
    ByName());

TEST_F(Model, Nitrogen100psiWorkedExample) {
  Prepare(Nitrogen, 70, 100);
  ASSERT_TRUE(SolveMolarVolume(state, table, Recorder()).ok());
  const auto& c = state.Poly;
  EXPECT_LT(c[0], 0);
  EXPECT_NEAR(c[0], -1.39e-5, 0.01e-5);
  EXPECT_NEAR(c[1], 0.0416, 1e-4);
  EXPECT_NEAR(c[2], -0.166, 1e-3);
  EXPECT_NEAR(c[3], 24.15, 0.01);
  EXPECT_EQ(c[4], -state.PressAtm);
  EXPECT_NEAR(state.PressAtm, 7.80, 0.01);
  EXPECT_NEAR(start, 3.09, 0.01);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_NEAR(steps[0], 6.28e-3, 0.01e-3);
  EXPECT_NEAR(steps[1], 3.85e-5, 0.01e-5);
  EXPECT_EQ(Cut(steps[2], 1e9), 1e-9);
  EXPECT_LT(std::fabs(state.MolarVol - state.Vprev), 1e-8);
  EXPECT_NEAR(state.Fval, -3.3e-7, 0.05e-7);
  EXPECT_NEAR(state.Fder, -229.3, 0.1);
}

TEST_F(Model, AtOneAtmosphereTheStartIsTheIdealGasVolume) {
  Prepare(Nitrogen, 70, 0);
  ASSERT_TRUE(SolveMolarVolume(state, table, Recorder()).ok());
  EXPECT_EQ(state.PressAtm, 1);
  EXPECT_EQ(start, state.Rgas * state.TempK);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_LT(steps[2], 1e-11);  // shown as 0

  Prepare(Helium, 70, 0);
  ASSERT_TRUE(SolveMolarVolume(state, table, nullptr).ok());
  EXPECT_EQ(state.Poly[0], 0.0);
}

// A made-up gas whose quartic is a pure v^2 term near the start, so that Newton halves the
// iterate: from 2e-6 the step is exactly the double nearest to 1e-6, one ulp more continues.
// Its only root is v = 0, which is no volume, so each solve ends without one.
TEST_F(Model, AStepOfExactly1e6Stops) {
  GasTable made{};
  made.A0[0] = 0x1p67;
  state.GasIndex = 0;
  state.TempK = 1;
  state.PressAtm = 1;
  for (const auto& [stepSize, count] :
       std::vector<std::pair<double, std::size_t>>{{1e-6, 1}, {std::nextafter(1e-6, 1.0), 2}}) {
    steps.clear();
    state.Rgas = 2 * stepSize;
    EXPECT_EQ(SolveMolarVolume(state, made, Recorder()).fault(), Fault::NoVolume);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0], stepSize);
    EXPECT_EQ(steps.size(), count);
  }
}

// Nitrogen at -300 F and 200 psi: the quartic is negative for every v > 0.
TEST_F(Model, NoPositiveRootFailsAfterTheBoundWithEveryStepReported) {
  Select(Nitrogen);
  state.TempF = -300;
  Scribble();
  const Done done = CalcVolume(state, table, 200, 100, Recorder());
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.fault(), Fault::NoVolume);
  EXPECT_EQ(state.StableRoots, 0);
  ASSERT_EQ(steps.size(), static_cast<std::size_t>(MaxNewtonSteps));
  for (double size : steps) EXPECT_GT(size, 1e-6);
  EXPECT_EQ(std::fabs(state.MolarVol - state.Vprev), steps.back());
  EXPECT_EQ(state.VolumeL, Marker);

  steps.clear();
  EXPECT_EQ(CalcMass(state, table, 10, 200, Recorder()).fault(), Fault::NoVolume);
  EXPECT_EQ(steps.size(), static_cast<std::size_t>(MaxNewtonSteps));
  EXPECT_EQ(CalcMass(state, table, 10, 200, nullptr).fault(), Fault::NoVolume);
}

// A solver failure keeps what was stored before the failing step, and nothing after it.
struct SolveFault {
  const char* what;
  Row row;
  double tempK, pressAtm;
  Fault fault;
  Names written;
};
void PrintTo(const SolveFault& c, std::ostream* os) {
  *os << c.what;
}

class SolveFaults : public Model, public ::testing::WithParamInterface<SolveFault> {};

TEST_P(SolveFaults, StopAtTheFailingStep) {
  const SolveFault& p = GetParam();
  Select(p.row);
  Scribble();
  state.TempK = p.tempK;
  state.PressAtm = p.pressAtm;
  const Done done = SolveMolarVolume(state, table, Recorder());
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.fault(), p.fault);
  EXPECT_EQ(Written(), (Names{"PressAtm", "TempK"} + p.written));
  EXPECT_TRUE(steps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, SolveFaults,
    ::testing::Values(
        SolveFault{"ZeroPressure", Nitrogen, 294, 0, Fault::ZeroPressure, Quartic},
        SolveFault{"AbsoluteZero", Nitrogen, 0, 2, Fault::AbsoluteZero, Names{}},
        SolveFault{"KelvinSquaredUnderflows", Nitrogen, 1e-170, 2, Fault::OutOfRange, Names{}},
        SolveFault{"KelvinSquaredOverflows", Nitrogen, 1e160, 2, Fault::OutOfRange, Names{}},
        SolveFault{"SecondCoefficientOverflows", Helium, 1e-160, 2, Fault::OutOfRange, Names{"c0"}},
        SolveFault{"PressureNotANumber", Nitrogen, 294, std::nan(""), Fault::OutOfRange,
                   Names{"c0", "c1", "c2", "c3"}},
        SolveFault{"StartOverflows", Nitrogen, 294, 1e-310, Fault::OutOfRange, Quartic},
        SolveFault{"QuarticOverflows", Nitrogen, 294, 1e-300, Fault::OutOfRange,
                   Quartic + Names{"Vprev"}},
        // 2 c2 overflows while f stays finite, so only the derivative is out of range
        SolveFault{"DerivativeOverflows", Nitrogen, 5.5e-153, 1, Fault::OutOfRange,
                   Quartic + Names{"Vprev", "Fval"}}),
    ByName());

// Every coefficient but c4 is 0 and so is the start value, where the derivative is 0 too.
// Below vacuum that ends the solve; above it the quartic -P v^4 has no positive root.
TEST_F(Model, FlatDerivativeStopsBeforeDividing) {
  const GasTable unloaded{};
  state.GasIndex = 0;
  state.Rgas = 0;
  for (const auto& [pressAtm, fault] :
       std::vector<std::pair<double, Fault>>{{-1, Fault::FlatDerivative}, {1, Fault::NoVolume}}) {
    SCOPED_TRACE(pressAtm);
    Scribble();
    state.TempK = 300;
    state.PressAtm = pressAtm;
    const Done done = SolveMolarVolume(state, unloaded, Recorder());
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.fault(), fault);
    EXPECT_EQ(Written(), (Names{"PressAtm", "TempK"} + Quartic + Names{"Vprev", "Fval", "Fder"}));
    EXPECT_EQ(state.Fder, 0.0);
    EXPECT_TRUE(steps.empty());
  }
}

// ---- Volume and mass ----

TEST_F(Model, VolumeAndMassOfNitrogenAt100psi) {
  Select(Nitrogen);
  state.TempF = 70;
  ASSERT_TRUE(CalcVolume(state, table, 100, 1000, Recorder()).ok());
  Solution want = ExpectedSolution(Gases[Nitrogen], Kelvin(70), Atm(100));
  ExpectSolution(want);
  EXPECT_EQ(state.PsiGauge, 100);
  EXPECT_EQ(state.MassG, 1000);
  EXPECT_EQ(state.PressAtm, Atm(100));
  EXPECT_EQ(state.VolumeL, want.v * 1000 / Gases[Nitrogen].M);
  EXPECT_NEAR(state.VolumeL, 110.22, 0.01);
  const double volume = state.VolumeL;

  steps.clear();
  ASSERT_TRUE(CalcMass(state, table, 100, 100, Recorder()).ok());
  ExpectSolution(want);
  EXPECT_EQ(state.VolumeL, 100);
  EXPECT_EQ(state.MassG, Gases[Nitrogen].M * 100 / want.v);
  EXPECT_NEAR(state.MassG, 907.2, 0.1);

  ASSERT_TRUE(CalcMass(state, table, volume, 100, nullptr).ok());
  EXPECT_NEAR(state.MassG, 1000, 1e-12);
  ASSERT_TRUE(CalcMass(state, table, Cut(volume, 1e6), 100, nullptr).ok());
  EXPECT_NEAR(state.MassG, 1000, 1e-5);
}

TEST_F(Model, SolvingAtTheCalculatedPressureGivesBackTheMolarVolume) {
  Select(Nitrogen);
  state.TempF = 70;
  ASSERT_TRUE(CalcPressure(state, table, 50, 1000).ok());
  ASSERT_TRUE(SolveMolarVolume(state, table, Recorder()).ok());
  EXPECT_NEAR(state.MolarVol, Gases[Nitrogen].M * 50 / 1000, 1e-15);
  EXPECT_EQ(steps.size(), 3u);
}

struct RoundTrip {
  const char* what;
  Row row;
  double litre, gram;
  std::size_t steps;
  double litreTolerance, gramTolerance;
};
void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.what;
}

class RoundTrips : public Model, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTrips, VolumeAndMassComeBackFromTheCalculatedPressure) {
  const RoundTrip& p = GetParam();
  Select(p.row);
  state.TempF = 70;
  ASSERT_TRUE(CalcPressure(state, table, p.litre, p.gram).ok());
  const double psi = state.PsiGauge;

  ASSERT_TRUE(CalcVolume(state, table, psi, p.gram, Recorder()).ok());
  EXPECT_NEAR(state.VolumeL, p.litre, p.litreTolerance);
  EXPECT_EQ(steps.size(), p.steps);

  steps.clear();
  ASSERT_TRUE(CalcMass(state, table, p.litre, psi, Recorder()).ok());
  EXPECT_NEAR(state.MassG, p.gram, p.gramTolerance);
  EXPECT_EQ(steps.size(), p.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Gases, RoundTrips,
    ::testing::Values(RoundTrip{"Nitrogen", Nitrogen, 50, 1000, 3, 1e-13, 1e-12},
                      RoundTrip{"CarbonDioxide", CarbonDioxide, 10, 1000, 6, 1e-9, 1e-9}),
    ByName());

TEST_F(Model, NegativeAbsolutePressureSettlesOnANegativeVolume) {
  Select(Ammonia);
  state.TempF = 70;
  ASSERT_TRUE(CalcPressure(state, table, 10, 1000).ok());
  ASSERT_LT(state.PressAtm, 0);
  ASSERT_TRUE(CalcVolume(state, table, state.PsiGauge, 1000, Recorder()).ok());
  EXPECT_EQ(steps.size(), 5u);
  EXPECT_LT(state.MolarVol, 0);
  EXPECT_LT(state.VolumeL, 0);
}

TEST_F(Model, ZeroMassStillSolvesAndGivesZeroVolume) {
  Select(Nitrogen);
  state.TempF = 70;
  ASSERT_TRUE(CalcVolume(state, table, 100, 0, Recorder()).ok());
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(state.VolumeL, 0.0);
}

// Failures of the volume and mass solvers: the inputs they store first stay written, the
// result field keeps its old value.
struct ProcedureFault {
  const char* what;
  bool mass;                 // CalcMass, else CalcVolume
  double tempF, psi, other;  // other: grams for CalcVolume, litres for CalcMass
  Fault fault;
  Names written;  // in the order of SolverFields
};
void PrintTo(const ProcedureFault& c, std::ostream* os) {
  *os << c.what;
}

class ProcedureFaults : public Model, public ::testing::WithParamInterface<ProcedureFault> {};

TEST_P(ProcedureFaults, KeepTheInputsAndLeaveTheResult) {
  const ProcedureFault& p = GetParam();
  Select(Nitrogen);
  state.TempF = p.tempF;
  Scribble();
  const Done done = p.mass ? CalcMass(state, table, p.other, p.psi, Recorder())
                           : CalcVolume(state, table, p.psi, p.other, Recorder());
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.fault(), p.fault);
  EXPECT_EQ(Written(), p.written);
}

const Names Solved = Quartic + Names{"Vprev", "Fval", "Fder"};
const Names VolumeIn{"PsiGauge", "PressAtm", "TempK", "MassG"};
const Names MassIn{"VolumeL", "PsiGauge", "PressAtm", "TempK"};
INSTANTIATE_TEST_SUITE_P(
    Inputs, ProcedureFaults,
    ::testing::Values(ProcedureFault{"VolumeZeroPressure", false, 70, -Patm, 100,
                                     Fault::ZeroPressure, VolumeIn + Quartic},
                      ProcedureFault{"MassZeroPressure", true, 70, -Patm, 10, Fault::ZeroPressure,
                                     MassIn + Quartic},
                      ProcedureFault{"VolumeAbsoluteZero", false, ZeroKelvinF, 100, 100,
                                     Fault::AbsoluteZero, VolumeIn},
                      ProcedureFault{"MassAbsoluteZero", true, ZeroKelvinF, 100, 10,
                                     Fault::AbsoluteZero, MassIn},
                      ProcedureFault{"VolumeBelowAbsoluteZero", false, -500, 100, 100,
                                     Fault::BelowAbsoluteZero, VolumeIn},
                      ProcedureFault{"MassBelowAbsoluteZero", true, -459.7, 100, 10,
                                     Fault::BelowAbsoluteZero, MassIn},
                      ProcedureFault{"VolumePressureInfinite", false, 70, Inf, 100,
                                     Fault::OutOfRange, Names{"PsiGauge", "MassG"}},
                      ProcedureFault{"MassTemperatureInfinite", true, Inf, 100, 10,
                                     Fault::OutOfRange, Names{"VolumeL", "PsiGauge", "PressAtm"}},
                      ProcedureFault{"VolumeMassInfinite", false, 70, 100, Inf, Fault::OutOfRange,
                                     VolumeIn + Names{"MolarVol"} + Solved},
                      ProcedureFault{"MassVolumeInfinite", true, 70, 100, Inf, Fault::OutOfRange,
                                     MassIn + Names{"MolarVol"} + Solved},
                      ProcedureFault{"VolumeNoPositiveRoot", false, -300, 200, 100, Fault::NoVolume,
                                     VolumeIn + Names{"MolarVol"} + Solved}),
    ByName());

// A made-up gas that is linear at tiny volumes: Newton lands exactly on v = 0, a root of the
// quartic but no volume, in one step. Its volume is the root of v^3 - 1e-7 v^2 + v = 2^66,
// just below 2^22, found and polished in one more reported step.
TEST_F(Model, ANewtonEndOnTheZeroRootGoesOnToThePositiveRoot) {
  GasTable made{};
  made.A0[0] = 1;
  made.a[0] = 0x1p66;
  made.M[0] = 1;
  state.GasIndex = 0;
  state.TempF = 70;
  state.Rgas = 1e-7 / Kelvin(70);
  ASSERT_TRUE(CalcMass(state, made, 10, 0, Recorder()).ok());
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], 1e-7);
  EXPECT_NEAR(state.MolarVol, 0x1p22, 1e-6);
  EXPECT_EQ(state.MassG, 10 / state.MolarVol);
  EXPECT_EQ(steps[1], std::fabs(state.MolarVol - state.Vprev));
  EXPECT_EQ(state.StableRoots, 1);
}

}  // namespace
