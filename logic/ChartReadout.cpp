// The readings of a chart once planned: the slider's readout, a row of its table at any
// temperature, and the state at a point.

#include <limits>
#include <utility>

#include "core/NumberText.h"
#include "logic/ChartPlan.h"
#include "logic/ChartRules.h"
#include "logic/Panel.h"
#include "logic/Phase.h"
#include "model/ReferenceEquation.h"
#include "model/Solvers.h"
#include "model/VapourPressure.h"

Readout ReadSlider(const GasState& constants, const GasTable& t, std::int16_t value,
                   std::string_view gas, std::string_view litres, std::string_view grams,
                   ShownGasNames shown) {
  GasState s = constants;
  const int degrees = value - 100;
  // Only a slider set below -32668 leaves the 16-bit range; its text is the same digits.
  std::string temperature = degrees >= std::numeric_limits<std::int16_t>::min()
                                ? TextOf(static_cast<std::int16_t>(degrees))
                                : TextOf(static_cast<double>(degrees));
  if (!GasNamed(t, gas, shown)) return {temperature, Fault::NoGasChosen, s, std::nullopt};
  if (!PositiveAmounts(ValueOf(litres), ValueOf(grams))) {
    return {temperature, Fault::NoMassOrVolume, s, std::nullopt};
  }
  Outcome<double> tempF = StrictValue(temperature);
  if (!tempF) return {temperature, tempF.fault(), s, std::nullopt};
  s.TempF = *tempF;
  Done d = CalcPressure(s, t, ValueOf(litres), ValueOf(grams));
  if (!d) return {temperature, PressureFault(d.fault()), s, std::nullopt};
  if (!(s.PressAtm > 0)) return {temperature, Fault::NoGasState, s, std::nullopt};
  std::string pressure = ReadoutText(s.PsiGauge);
  std::optional<std::string> reference;
  const auto row = static_cast<std::size_t>(s.GasIndex);
  if (const auto ref =
          ReferenceTankPressure(row, s.TempF, ValueOf(grams), ValueOf(litres), s.Patm)) {
    reference = ReadoutText(ref->psiGauge);
  }
  return {std::move(temperature), std::move(pressure), s, std::move(reference)};
}

Outcome<ChartRow> ChartRowAt(const ChartPlan& plan, const GasState& constants, const GasTable& t,
                             double tempF) {
  GasState s = constants;
  s.GasIndex = static_cast<float>(plan.gasRow);
  s.TempF = tempF;
  if (Done d = CalcPressure(s, t, plan.litre, plan.gram); !d) return PressureFault(d.fault());
  const std::optional<double> atm = VapourPressureAtm(plan.gasRow, tempF);
  const double vapour = atm ? GaugePsi(*atm, s.Patm) : std::numeric_limits<double>::quiet_NaN();
  return ChartRow{{tempF, s.PsiGauge, s.PressAtm > 0},
                  vapour,
                  ReferenceTankPressure(plan.gasRow, tempF, plan.gram, plan.litre, s.Patm)};
}

PointState StateOf(const ChartPlan& plan, const ChartPoint& point) {
  if (!point.gasState) return PointState::NoGasState;
  if (plan.liquidBelowF && point.tempF < *plan.liquidBelowF) return PointState::LiquidInTank;
  return PointState::Gas;
}
