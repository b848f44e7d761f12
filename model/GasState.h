#pragma once
// The calculation record: the inputs, intermediate values and results of the equation of state
// and its solvers, each step stored in its field. Created all zero.

#include <array>

struct GasState {
  double Patm = 0;               // psi per atm, 14.6959 once loaded
  double Rgas = 0;               // L atm/(mol K), 0.08206 once loaded
  double VolumeL = 0;            // L
  double PsiGauge = 0;           // psi above one atmosphere
  double PressAtm = 0;           // atm absolute
  double TempF = 0;              // degrees Fahrenheit the solvers work at
  double TempK = 0;              // TempF in kelvin
  double MassG = 0;              // g
  float GasIndex = 0;            // GasTable row of the selected gas, a whole number 0..9
  double MolarVol = 0;           // L/mol
  double Acoef = 0;              // A0 (1 - a/v)
  double Bcoef = 0;              // B0 (1 - b/v)
  double Eps = 0;                // c / (v T^3)
  std::array<double, 5> Poly{};  // quartic in the molar volume, constant term first
  double Vprev = 0;              // Newton iterate at which Fval and Fder were taken
  double Fval = 0;
  double Fder = 0;
  // Roots v > 0 at which the pressure falls as the volume grows, left by the molar-volume
  // solver: more than one marks a condensation region, where the largest (the gas) is solved.
  // 0 when the solve failed or the pressure is below vacuum.
  int StableRoots = 0;
};
