#include "logic/Calculation.h"

#include "logic/Notes.h"

Outcome<CalculationRecord> Compute(const GasState& constants, const GasTable& t, std::size_t gasRow,
                                   Unknown unknown, const CalcValues& in, const NewtonSteps& steps,
                                   bool withReference) {
  CalculationRecord r;
  r.state = constants;
  r.state.GasIndex = static_cast<float>(gasRow);
  r.solved = unknown;
  GasState& s = r.state;
  // Below vacuum the molar volume would be negative: no gas has that pressure.
  if (unknown != Unknown::Pressure && in.psi + s.Patm < 0) return Fault::BelowVacuum;
  // Every step is finite, so the box shows the last: written once, not at every step.
  std::optional<double> lastStep;
  const NewtonSteps shown = [&lastStep, &steps](double step) {
    if (steps) steps(step);
    lastStep = step;
  };
  if (Done d = Calculate(s, t, unknown, in, shown); !d) return d.fault();
  if (lastStep) r.newtonStep = NewtonText(*lastStep);
  if (unknown == Unknown::Pressure && !(s.PressAtm > 0)) return Fault::NoGasState;
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
  r.resultNotes = ResultNotes(s, t, unknown != Unknown::Pressure);
  if (withReference) {
    r.reference = CheckAgainstReference(s, unknown);
    if (std::optional<Message> note = ReferenceNote(r.reference)) r.resultNotes.push_back(*note);
  }
  r.notes = r.resultNotes;
  return r;
}
