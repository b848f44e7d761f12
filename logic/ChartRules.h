#pragma once
// What the chart and its readout read alike: the readout's pressure text, and what they refuse.

#include <string>

#include "core/NumberText.h"
#include "core/Outcome.h"

// A gauge pressure as the readout shows it, cut to three decimals; the pressure solver only
// succeeds on finite pressures, and the cut of a finite value is finite.
inline std::string ReadoutText(double psi) {
  return TextOf(TruncDec(psi, 3));
}

// The panel's texts read as 0 mean nothing has been entered yet.
inline Fault PressureFault(Fault f) {
  return f == Fault::ZeroMass || f == Fault::ZeroVolume ? Fault::NoMassOrVolume : f;
}

// What Calculate refuses, the chart and the readout refuse too: a negative mass or volume gives
// a negative molar volume, which no gas has.
inline bool PositiveAmounts(double litres, double grams) {
  return litres > 0 && grams > 0;
}
