#pragma once
// A calculation's result beside what the gas's reference equation of state gives at the same
// inputs: the pressure at the same temperature and density, or the density (and so the volume or
// the mass) at the same temperature and pressure. Beattie-Bridgeman is a simple equation; the
// reference is good to about 0.1 % in density, so the difference is how far the result is from
// the real gas.

#include <cstddef>
#include <optional>
#include <string_view>

#include "logic/Message.h"
#include "logic/MessageWriter.h"
#include "logic/Panel.h"
#include "model/GasState.h"
#include "model/ReferenceEquation.h"

// Beyond this deviation from the reference a result carries a note.
inline constexpr double ReferenceNoteBeyondPercent = 1.0;

struct ReferenceCheck {
  std::size_t gasRow = 0;
  Unknown solved = Unknown::Pressure;
  ReferenceRefusal refusal = ReferenceRefusal::NoState;  // None where there is a value
  ReferencePhase phase = ReferencePhase::Gas;
  // The tank as the reference equation has it: the given quantities and the solved one.
  double psiGauge = 0, litres = 0, grams = 0;
  double kgPerM3 = 0;
  // The result's deviation from the reference, per cent; pressures compared absolute.
  double deviationPercent = 0;

  bool ok() const { return refusal == ReferenceRefusal::None; }
  // The solved quantity by the reference, in the result's unit: psi gauge, L or g.
  double Value() const;
};

// The reference at the state a calculation left; `s` holds what was given and what was solved.
ReferenceCheck CheckAgainstReference(const GasState& s, Unknown solved);

// The equation's short name ("Lemmon et al. 2000"), empty for a row without one.
std::string_view ReferenceName(std::size_t gasRow);

// The note a check calls for: the reference's liquid or liquid and vapour, a deviation beyond
// ReferenceNoteBeyondPercent, or why there is no reference value; none for a close result.
std::optional<Message> ReferenceNote(const ReferenceCheck& check);
// The same note, if any, written by `w`.
void ReferenceNote(MessageWriter& w, const ReferenceCheck& check);

// The reference's gauge pressure of a tank at a temperature, psi, with its phase (in a two-phase
// tank the vapour pressure): one point of the chart's reference curve. None outside the
// equation's range.
struct ReferenceTankPoint {
  double psiGauge = 0;
  ReferencePhase phase = ReferencePhase::Gas;
};
std::optional<ReferenceTankPoint> ReferenceTankPressure(std::size_t gasRow, double tempF,
                                                        double grams, double litres,
                                                        double psiPerAtm);

// The phase as the exports name it: "gas", "liquid", "two-phase", "supercritical".
const char* ReferencePhaseWord(ReferencePhase phase);
