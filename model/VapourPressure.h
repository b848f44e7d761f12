#pragma once
// The vapour pressure of each built-in gas, from its triple point (helium: its lambda point) to
// its critical point, for telling where a state would be liquid or two-phase and for drawing the
// curve. Each gas has a published correlation of its own, reduced by that source's own critical
// point, not by the table's; helium and neon take their reference equations' saturation. Rows are
// GasTable's: 0 Helium, 1 Neon, 2 Argon, 3 Hydrogen, 4 Nitrogen, 5 Oxygen, 6 Air, 7 Carbon Dioxide,
// 8 Ammonia, 9 Methane.
//
// Air is a mixture and has no single vapour pressure: its curve is the dew line, where air starts
// to condense, and its upper end is the maxcondentherm (the highest temperature at which any
// liquid forms) with its pressure, which criticalK and criticalKPa then hold.

#include <cstddef>
#include <optional>

// Thermodynamic kelvin (the program's own °F to K conversion uses 273.16; callers convert).
struct SaturationRange {
  double lowK;
  double criticalK;
  double criticalKPa;
};

// None for a row without a curve (outside 0..9).
std::optional<SaturationRange> SaturationRangeOf(std::size_t gasRow);

// Vapour pressure, kPa absolute, for lowK <= kelvin <= criticalK; none outside that range, for a
// NaN or infinite kelvin, or without a curve.
std::optional<double> VapourPressureKPa(std::size_t gasRow, double kelvin);
