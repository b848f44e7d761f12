// The vapour-pressure curves against published saturation pressures, looked up by the gas's
// name in the gas table so that a curve filed under the wrong row fails too; and the curve's
// edges: nothing outside its range or for a temperature that is not a number, rising throughout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "model/GasState.h"
#include "model/GasTable.h"
#include "model/Solvers.h"
#include "model/VapourPressure.h"

namespace {

std::size_t RowOf(std::string_view name) {
  GasTable table;
  GasState state;
  FillGasModel(table, state);
  for (std::size_t row = 0; row < GasCount; ++row) {
    if (table.name[row] == name) return row;
  }
  ADD_FAILURE() << name << " is not in the gas table";
  return GasCount;
}

struct Published {
  std::string_view gas;
  double kelvin;
  double kPa;
};

// Saturation pressures (for air the dew point) from outside the program. Sources:
// [W] NIST Chemistry WebBook, Thermophysical Properties of Fluid Systems.
// [C] CRC Handbook of Chemistry and Physics, "Vapor Pressure of Fluids at Temperatures below
//     300 K".
// [P] The source paper of the gas's correlation (see model/VapourPressure.cpp): its triple point,
//     normal boiling point or critical point.
// [D] Donnelly & Barenghi, J. Phys. Chem. Ref. Data 27, 1217 (1998): the helium lambda point.
// [B] Baehr & Tillner-Roth, Thermodynamic Properties of Environmentally Acceptable Refrigerants
//     (Springer, 1994), ammonia saturation table.
constexpr Published Points[] = {
    {"Helium", 2.1768, 5.0418},            // [D]
    {"Helium", 2.2, 5.3},                  // [C]
    {"Helium", 4.2226, 101.325},           // [P] normal boiling point
    {"Helium", 5.0, 195.4},                // [C]
    {"Helium", 5.1, 210.9},                // [C]
    {"Neon", 25.0, 51.3},                  // [C]
    {"Neon", 27.104, 101.325},             // [P] normal boiling point
    {"Neon", 44.0, 2522},                  // [C]
    {"Argon", 83.8058, 68.891},            // [P] triple point
    {"Argon", 87.302, 101.325},            // [P] normal boiling point
    {"Argon", 140, 3170},                  // [C]
    {"Hydrogen", 13.957, 7.358},           // [P] triple point of normal hydrogen
    {"Hydrogen", 20.369, 101.325},         // [P] normal boiling point
    {"Hydrogen", 33.145, 1296.4},          // [P] critical point
    {"Nitrogen", 63.151, 12.523},          // [P] triple point
    {"Nitrogen", 77.35, 101.3},            // [W]
    {"Nitrogen", 100, 778},                // [W]
    {"Nitrogen", 126.192, 3395.8},         // [P] critical point
    {"Oxygen", 54.361, 0.14633},           // [P] triple point
    {"Oxygen", 90.188, 101.325},           // [P] normal boiling point
    {"Oxygen", 154.581, 5043},             // [P] critical point
    {"Air", 81.72, 101.325},               // [P] dew point at one atmosphere
    {"Air", 132.6312, 3785.02},            // [P] maxcondentherm
    {"Carbon Dioxide", 216.592, 517.95},   // [P] triple point
    {"Carbon Dioxide", 253.15, 1970},      // [W] -20 °C
    {"Carbon Dioxide", 273.15, 3485},      // [W] 0 °C
    {"Carbon Dioxide", 293.15, 5729},      // [W] 20 °C
    {"Carbon Dioxide", 304.1282, 7377.3},  // [P] critical point
    {"Ammonia", 195.5, 6.09},              // [B] -77.65 °C
    {"Ammonia", 239.82, 101.325},          // [W] normal boiling point
    {"Ammonia", 273.15, 429},              // [W] 0 °C
    {"Ammonia", 293.15, 857},              // [W] 20 °C
    {"Ammonia", 313.15, 1555},             // [W] 40 °C
    {"Ammonia", 405.15, 11289.76},         // [B] 132 °C
    {"Methane", 90.6941, 11.696},          // [P] triple point
    {"Methane", 111.7, 101.3},             // [W]
    {"Methane", 190.564, 4599.2},          // [P] critical point
};

TEST(VapourPressure, MatchesPublishedSaturationPressuresWithinTwoPercent) {
  for (const Published& point : Points) {
    SCOPED_TRACE(testing::Message() << point.gas << " at " << point.kelvin << " K");
    const std::optional<double> kPa = VapourPressureKPa(RowOf(point.gas), point.kelvin);
    ASSERT_TRUE(kPa.has_value());
    EXPECT_NEAR(*kPa, point.kPa, 0.02 * point.kPa);
  }
}

TEST(VapourPressure, NothingOutsideTheRangeOrForATemperatureThatIsNotANumber) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  for (std::size_t row = 0; row < GasCount; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const std::optional<SaturationRange> range = SaturationRangeOf(row);
    ASSERT_TRUE(range.has_value());
    EXPECT_TRUE(VapourPressureKPa(row, range->lowK).has_value());
    EXPECT_TRUE(VapourPressureKPa(row, range->criticalK).has_value());
    for (double kelvin : {std::nextafter(range->lowK, 0.0), std::nextafter(range->criticalK, Inf),
                          0.0, -1.0, 1e300, Inf, -Inf, std::numeric_limits<double>::quiet_NaN()}) {
      EXPECT_FALSE(VapourPressureKPa(row, kelvin).has_value()) << kelvin << " K";
    }
  }
  for (std::size_t row : {GasCount, std::numeric_limits<std::size_t>::max()}) {
    EXPECT_FALSE(SaturationRangeOf(row).has_value());
    EXPECT_FALSE(VapourPressureKPa(row, 100).has_value());
  }
}

// A curve that turned over anywhere would name two temperatures for one pressure.
TEST(VapourPressure, RisesWithTemperatureOverTheWholeRange) {
  constexpr int Steps = 20000;
  for (std::size_t row = 0; row < GasCount; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const SaturationRange range = SaturationRangeOf(row).value();
    double before = 0;
    for (int i = 0; i <= Steps; ++i) {
      const double kelvin = range.lowK + (range.criticalK - range.lowK) * i / Steps;
      const double kPa = VapourPressureKPa(row, std::min(kelvin, range.criticalK)).value();
      ASSERT_TRUE(std::isfinite(kPa));
      ASSERT_GT(kPa, before) << "at " << kelvin << " K";
      before = kPa;
    }
  }
}

}  // namespace
