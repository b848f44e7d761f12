// Arbitrary doubles into the three solvers: every call ends with a result or a named Fault
// within the step bound, and a result never holds a non-finite value.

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
  const Done done[] = {
      CalcPressure(state, table, in[1], in[2]),
      CalcVolume(state, table, in[3], in[2], count),
      CalcMass(state, table, in[1], in[3], count),
  };
  Check(steps <= 2 * MaxNewtonSteps);
  // From finite inputs, a step that would leave the double range is refused before it stores,
  // so no field can ever hold infinity or NaN, whatever failed.
  Check(AllFinite(state));
  for (const Done& d : done) Check(d.ok() || d.fault() != Fault::NotANumber);
  return 0;
}
