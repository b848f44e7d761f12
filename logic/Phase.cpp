/*
 * Sets a gas state against the vapour-pressure curve, converting °F to kelvin and kPa to
 * atmospheres on the way; HoldsLiquid judges by pressure first and by molar volume second.
 */
#include "logic/Phase.h"

#include <cmath>

#include "model/Solvers.h"
#include "model/VapourPressure.h"

namespace {

// Standard atmosphere, kPa (CODATA / ISO 2533).
constexpr double KPaPerAtm = 101.325;

}  // namespace

double ThermodynamicKelvin(double tempF) {
  return ((tempF - 32) * 5) / 9 + 273.15;
}

std::optional<double> VapourPressureAtm(std::size_t gasRow, double tempF) {
  const std::optional<double> kPa = VapourPressureKPa(gasRow, ThermodynamicKelvin(tempF));
  if (!kPa) return std::nullopt;
  return *kPa / KPaPerAtm;
}

double GaugePsi(double atmAbsolute, double psiPerAtm) {
  return (atmAbsolute - 1) * psiPerAtm;
}

bool HoldsLiquid(const GasState& s, const GasTable& t, double vapourAtm) {
  if (s.PressAtm >= vapourAtm) return true;
  // Solves on a copy because s must keep its own molar volume for the comparison.
  GasState atVapour = s;
  atVapour.PressAtm = vapourAtm;
  if (!SolveMolarVolume(atVapour, t, {})) return false;
  return s.MolarVol < atVapour.MolarVol;
}
