#pragma once
// The Beattie-Bridgeman solvers. Each works on GasState exactly step by step, storing every
// intermediate in its field; a step that would divide by zero or leave the double range stops
// the solver with a Fault, and the fields stored before that step keep their new values.
// Given quantities come in as numbers and are stored into GasState at the step that reads them.

#include <functional>

#include "core/Outcome.h"
#include "model/GasState.h"
#include "model/GasTable.h"

inline constexpr int MaxNewtonSteps = 100;

// Called once per Newton step with the step size in L/mol, before the stop test.
using StepReport = std::function<void(double)>;

// The two constants, then the ten rows in index order.
void FillGasModel(GasTable& table, GasState& state);

// Pressure from TempF, litres and grams: writes VolumeL, MassG, TempK, MolarVol, Acoef, Bcoef,
// Eps, PressAtm and PsiGauge, in that order.
Done CalcPressure(GasState& s, const GasTable& t, double litre, double gram);

// Molar volume at PressAtm and TempK by Newton's method from the ideal-gas start value.
Done SolveMolarVolume(GasState& s, const GasTable& t, const StepReport& report);

// Volume in litres from TempF, gauge psi and grams; the result is left in VolumeL.
Done CalcVolume(GasState& s, const GasTable& t, double psi, double gram, const StepReport& report);

// Mass in grams from TempF, litres and gauge psi; the result is left in MassG.
Done CalcMass(GasState& s, const GasTable& t, double litre, double psi, const StepReport& report);
