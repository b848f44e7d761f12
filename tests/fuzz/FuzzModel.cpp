// Arbitrary doubles into the three solvers: every call ends with a result or a named Fault
// within the step bound, a result never holds a non-finite value, and a volume solved above
// vacuum gives its pressure back: the pressure solver brackets it just either side.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/Solvers.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool AllFinite(const GasState& s) {
  const double fields[] = {s.VolumeL,  s.PsiGauge, s.PressAtm, s.TempF,   s.TempK,   s.MassG,
                           s.MolarVol, s.Acoef,    s.Bcoef,    s.Eps,     s.Vprev,   s.Fval,
                           s.Fder,     s.Poly[0],  s.Poly[1],  s.Poly[2], s.Poly[3], s.Poly[4]};
  for (double f : fields)
    if (!std::isfinite(f)) return false;
  return true;
}

// The molar volume lies within 2e-6 of the root where the pressure falls through PressAtm;
// states whose neighbouring pressures leave the double range are not judged.
bool GivesThePressureBack(const GasTable& table, const GasState& solved) {
  if (!(solved.PressAtm > 0)) return true;
  const double v = solved.MolarVol;
  const double m = table.M[static_cast<std::size_t>(solved.GasIndex)];
  GasState denser = solved, lighter = solved;
  if (!CalcPressure(denser, table, v * (1 - 2e-6), m) ||
      !CalcPressure(lighter, table, v * (1 + 2e-6), m)) {
    return true;
  }
  return denser.PressAtm >= solved.PressAtm && lighter.PressAtm <= solved.PressAtm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double in[4];
  if (size < 1 + sizeof in) return 0;
  std::memcpy(in, data + 1, sizeof in);
  for (double v : in)
    if (!std::isfinite(v)) return 0;

  GasTable table;
  GasState state;
  FillGasModel(table, state);
  state.GasIndex = static_cast<float>(data[0] % GasCount);
  state.TempF = in[0];

  int steps = 0;
  const StepReport count = [&steps](double s) {
    ++steps;
    Check(std::isfinite(s) && s >= 0);
  };
  const Done pressure = CalcPressure(state, table, in[1], in[2]);
  const Done volume = CalcVolume(state, table, in[3], in[2], count);
  Check(!volume || GivesThePressureBack(table, state));
  const Done mass = CalcMass(state, table, in[1], in[3], count);
  Check(!mass || GivesThePressureBack(table, state));
  const Done done[] = {pressure, volume, mass};
  // Each solve reports every Newton step and, when it has to find the gas root itself, one
  // polishing step more.
  Check(steps <= 2 * (MaxNewtonSteps + 1));
  // From finite inputs, a step that would leave the double range is refused before it stores,
  // so no field can ever hold infinity or NaN, whatever failed.
  Check(AllFinite(state));
  for (const Done& d : done) Check(d.ok() || d.fault() != Fault::NotANumber);
  return 0;
}
