#pragma once
// Where the substance would not be all gas. The Beattie-Bridgeman equation describes a gas;
// below its critical temperature a gas condenses at its vapour pressure, which the equation
// knows nothing of, so the vapour-pressure correlations of model/VapourPressure decide.

#include <cstddef>
#include <optional>

#include "model/GasState.h"
#include "model/GasTable.h"

// The temperature on the thermodynamic scale (0 °C = 273.15 K) that the correlations take; the
// equation itself works on the program's 273.16 scale.
double ThermodynamicKelvin(double tempF);

// The vapour pressure in atmospheres absolute at a temperature in °F, or none where no curve
// applies: above the critical point, below the triple point, or for a gas without one.
std::optional<double> VapourPressureAtm(std::size_t gasRow, double tempF);

// The same as a gauge pressure in psi, as the window shows pressures.
double GaugePsi(double atmAbsolute, double psiPerAtm);

// Whether a state whose molar volume is given (a pressure calculation, a point of the chart)
// would hold liquid: its pressure reaches the vapour pressure, or its molar volume lies below
// that of the gas at the vapour pressure (where the equation's isotherm dips below it).
bool HoldsLiquid(const GasState& s, const GasTable& t, double vapourAtm);
