#include "logic/Calculation.h"

#include <cmath>
#include <utility>

#include "logic/Notes.h"

namespace {

// A given mass or volume of 0 is refused as that; one too small to be held in full, or beyond
// the double range, leaves no state the results could be trusted for.
Done Given(double x, Fault whenZero) {
  if (x == 0) return whenZero;
  if (!std::isnormal(x)) return Fault::OutOfRange;
  return {};
}

Done GivenAmounts(Unknown unknown, const CalcValues& in) {
  if (unknown != Unknown::Mass) {
    if (Done d = Given(in.grams, Fault::ZeroMass); !d) return d;
  }
  if (unknown != Unknown::Volume) return Given(in.litres, Fault::ZeroVolume);
  return {};
}

// A result of 0, a subnormal or one beyond the double range is no state: shown, it would read
// as a tank of nothing, and the density and Z that divide by it would not be numbers. Each is
// tested before it divides.
Done Holdable(const GasState& s) {
  for (double x : {s.MassG, s.VolumeL, s.PressAtm, s.MolarVol, s.Rgas * s.TempK}) {
    if (!std::isnormal(x)) return Fault::OutOfRange;
  }
  const double density = s.MassG / s.VolumeL;
  const double z = (s.PressAtm * s.MolarVol) / (s.Rgas * s.TempK);
  if (!std::isnormal(density) || !std::isnormal(z)) return Fault::OutOfRange;
  return {};
}

GasState GivenState(const GasState& constants, std::size_t gasRow, const CalcValues& in) {
  GasState s = constants;
  s.GasIndex = static_cast<float>(gasRow);
  s.TempF = in.fahrenheit;
  s.PsiGauge = in.psi;
  s.PressAtm = (in.psi + s.Patm) / s.Patm;
  return s;
}

}  // namespace

Done Compute(KeptRecord& kept, const GasState& constants, const GasTable& t, std::size_t gasRow,
             Unknown unknown, const CalcValues& in, const StepReport& steps, bool withReference) {
  CalculationRecord& r = kept.record;
  r.state = constants;
  r.state.GasIndex = static_cast<float>(gasRow);
  r.solved = unknown;
  r.newtonStep.reset();
  r.reference = {};
  GasState& s = r.state;
  // Below vacuum the molar volume would be negative: no gas has that pressure.
  if (unknown != Unknown::Pressure && in.psi + s.Patm < 0) return Fault::BelowVacuum;
  // Every step is finite, so the box shows the last: written once, not at every step.
  std::optional<double> lastStep;
  const StepReport shown = [&lastStep, &steps](double step) {
    if (steps) steps(step);
    lastStep = step;
  };
  if (Done d = Calculate(s, t, unknown, in, shown); !d) return d.fault();
  if (lastStep) r.newtonStep = NewtonText(*lastStep);
  if (unknown == Unknown::Pressure && !(s.PressAtm > 0)) return Fault::NoGasState;
  if (Done d = GivenAmounts(unknown, in); !d) return d.fault();
  if (Done d = Holdable(s); !d) return d.fault();
  s.PsiGauge = (s.PressAtm - 1) * s.Patm;
  if (!std::isfinite(s.PsiGauge)) return Fault::OutOfRange;
  {
    MessageWriter notes(r.resultNotes, kept.spare);
    ResultNotes(notes, s, t, unknown != Unknown::Pressure);
    if (withReference) {
      r.reference = CheckAgainstReference(s, unknown);
      ReferenceNote(notes, r.reference);
    }
  }
  MessageWriter notes(r.notes, kept.spare);
  for (const Message& note : r.resultNotes) notes.Copy(note);
  return {};
}

Outcome<CalculationRecord> Compute(const GasState& constants, const GasTable& t, std::size_t gasRow,
                                   Unknown unknown, const CalcValues& in, const StepReport& steps,
                                   bool withReference) {
  KeptRecord kept;
  if (Done d = Compute(kept, constants, t, gasRow, unknown, in, steps, withReference); !d) {
    return d.fault();
  }
  return std::move(kept.record);
}

std::vector<Message> FailureNotes(const GasState& constants, const GasTable& t, std::size_t gasRow,
                                  Unknown unknown, const CalcValues& in) {
  if (gasRow >= GasCount) return {};
  GasState given = GivenState(constants, gasRow, in);
  std::vector<Message> notes;
  if (unknown != Unknown::Pressure) {
    if (std::optional<Message> liquid = LiquidAtGivenPressure(given, t)) notes.push_back(*liquid);
  } else if (Calculate(given, t, unknown, in, {}) && !(given.PressAtm > 0)) {
    // No gas state at this density: below the critical point it may be the condensed tank's.
    if (std::optional<Message> liquid = LiquidAtGivenDensity(given, t)) notes.push_back(*liquid);
  }
  // The reference's density needs no solve of this equation: a liquid it names stands, and so
  // does a pressure it gives where this equation gives none.
  given.MassG = in.grams;
  given.VolumeL = in.litres;
  const ReferenceCheck reference = CheckAgainstReference(given, unknown);
  const ReferencePhase named =
      unknown == Unknown::Pressure ? ReferencePhase::TwoPhase : ReferencePhase::Liquid;
  if (reference.ok() && reference.phase == named) {
    if (std::optional<Message> note = ReferenceNote(reference)) notes.push_back(*note);
  }
  return notes;
}
