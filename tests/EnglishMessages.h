#pragma once
// Every message, with arguments of each kind, and its English sentence written out: the one place
// that holds the wording. The command line's renderer and the window's, with no catalogue loaded,
// are held to it; every other test compares messages by id and arguments.

#include <vector>

#include "logic/Message.h"

struct EnglishCase {
  Message message;
  const char* english;
};

inline const std::vector<EnglishCase>& EnglishCases() {
  const GasArg air{6, true}, nitrogen{4, false};
  const std::string lemmon = "Lemmon et al. 2000";
  static const std::vector<EnglishCase> cases{
      {{MessageId::NotANumber, {}},
       "Not a number: enter digits with an optional sign, point and exponent"},
      {{MessageId::IntegerRange, {}}, "Value out of range for this field"},
      {{MessageId::ZeroMass, {}}, "Mass must not be zero: enter a mass in grams or pounds"},
      {{MessageId::ZeroVolume, {}},
       "Volume must not be zero: enter a volume in liters or cubic inches"},
      {{MessageId::AbsoluteZero, {}}, "Temperature of absolute zero is not allowed"},
      {{MessageId::BelowAbsoluteZero, {}}, "Temperature below absolute zero is not allowed"},
      {{MessageId::ZeroPressure, {}},
       "Absolute pressure of zero is not allowed: enter a gauge pressure above -14.6959 psi"},
      {{MessageId::BelowVacuum, {}},
       "Absolute pressure below zero is not allowed: enter a gauge pressure above -14.6959 psi"},
      {{MessageId::OutOfRange, {}}, "Result out of range: check the values entered"},
      {{MessageId::NoGasState, {}},
       "No gas state: the equation gives no positive pressure for this much gas in this volume "
       "at this temperature"},
      {{MessageId::NoVolume, {}},
       "No solution: the equation has no volume for this pressure and temperature"},
      {{MessageId::NoRoot, {"100"}},
       "No solution for this pressure and temperature (Newton method did not converge in 100 "
       "steps)"},
      {{MessageId::FlatDerivative, {}},
       "No solution for this pressure and temperature (Newton method met a flat slope)"},
      {{MessageId::SpuriousRoot, {}},
       "No solution for this pressure and temperature (Newton method ended where the equation "
       "does not hold)"},
      {{MessageId::BadGasIndex, {}}, "Unknown gas: choose a gas from the list"},
      {{MessageId::NoStopChosen, {}}, "Choose a stop temperature first"},
      {{MessageId::StartNotANumber, {}},
       "Start temperature is not a number: enter it in degrees F"},
      {{MessageId::NoMassOrVolume, {}}, "Enter a mass and a volume above zero first"},
      {{MessageId::StopNotAboveStart, {}}, "Stop temperature must be above the start temperature"},
      {{MessageId::NoGasChosen, {}}, "Choose a gas from the list"},
      {{MessageId::NoStopPossible, {}}, "No stop temperature: the start must be below 485 °F"},
      {{MessageId::DecimalComma, {Field::Grams, "'12,5'"}},
       "grams: '12,5' is not a number: write decimals with a point (12.5) and no thousands "
       "separators"},
      {{MessageId::ConversionOutOfRange, {Field::Pascals, "'1e400'"}},
       "pascals: '1e400' is out of range"},
      {{MessageId::ReadInPart, {Field::Celsius, "'21c'", "21"}}, "°C: '21c' is read as 21"},
      {{MessageId::NotAGas, {"'Xenon'"}}, "'Xenon' is not one of the ten gases"},
      {{MessageId::OutsideRange, {"600"}},
       "The temperature 600 °F lies outside -60 to 500 °F, where the equation is reasonable"},
      {{MessageId::DenseBeyondEquation, {GasArg{2, false}}},
       "The density is beyond what the equation handles well (above 0.8 of Argon's critical "
       "density)"},
      {{MessageId::SeveralVolumes, {}},
       "The equation has more than one volume at this pressure and temperature; the largest is "
       "shown"},
      {{MessageId::LiquidAbovePressure, {"70", GasArg{7, true}, "838.1", "900"}},
       "At 70 °F carbon dioxide condenses above 838.1 psi gauge (its vapour pressure): at 900 psi "
       "it is a liquid, which the equation does not describe"},
      {{MessageId::PartlyLiquid, {"1000", GasArg{7, true}, "2", "70", "838.1"}},
       "1000 g of carbon dioxide in 2 L at 70 °F would be partly liquid, which the equation does "
       "not describe; liquid and vapour together stay at the vapour pressure, 838.1 psi gauge"},
      {{MessageId::ChartLiquidBelow, {"267.9"}},
       "Below 267.9 °F the tank would hold liquid: there the curve crosses the vapour-pressure "
       "line"},
      {{MessageId::ChartNoGasStateBelow, {"86.9"}},
       "Below 86.9 °F the equation gives no gas state for this much gas in this volume"},
      {{MessageId::ReferenceHigh, {air, lemmon, "2647", Field::Grams, "4.0"}},
       "The reference equation for air (Lemmon et al. 2000) gives 2647 grams here: this result "
       "is 4.0 % high"},
      {{MessageId::ReferenceLow, {air, lemmon, "40.21", Field::Psi, "5.3"}},
       "The reference equation for air (Lemmon et al. 2000) gives 40.21 psi here: this result is "
       "5.3 % low"},
      {{MessageId::ReferenceLiquid, {air, lemmon, "591.5", "5915", "10"}},
       "The reference equation for air (Lemmon et al. 2000) gives a liquid of 591.5 kg/m³ here, "
       "5915 g in 10 L, which this equation does not describe"},
      {{MessageId::ReferenceTwoPhase, {air, lemmon, "838.2"}},
       "The reference equation for air (Lemmon et al. 2000) gives liquid and vapour together "
       "here, at the vapour pressure 838.2 psi gauge"},
      {{MessageId::ReferenceBelowTemperature, {air, lemmon, "-357.9"}},
       "No reference value for air below -357.9 °F, the lowest temperature of Lemmon et al. 2000"},
      {{MessageId::ReferenceAboveTemperature, {air, lemmon, "3140.3"}},
       "No reference value for air above 3140.3 °F, the highest temperature of Lemmon et al. "
       "2000"},
      {{MessageId::ReferenceAbovePressure, {air, lemmon, "2000"}},
       "No reference value for air above 2000 MPa, the highest pressure of Lemmon et al. 2000"},
      {{MessageId::NoReferenceValue, {air, lemmon}},
       "The reference equation for air (Lemmon et al. 2000) gives no value for this state"},
      {{MessageId::ComputedForPressure, {nitrogen, "70", "10", "100"}},
       "out of date: computed for Nitrogen at 70 °F, 10 liters, 100 grams"},
      {{MessageId::ComputedForVolume, {nitrogen, "70", "900", "100"}},
       "out of date: computed for Nitrogen at 70 °F, 900 psi, 100 grams"},
      {{MessageId::ComputedForMass, {nitrogen, "70", "900", "10"}},
       "out of date: computed for Nitrogen at 70 °F, 900 psi, 10 liters"},
      {{MessageId::TwinNotConverted, {Field::Pounds}}, "out of date: lb could not be converted"},
      {{MessageId::ChartTitle, {"100", "Nitrogen", "10"}},
       "Pressure vs. Temperature for 100 grams of Nitrogen in a 10 liter tank."},
  };
  return cases;
}

// Every id that has an English template, in the enum's order: a new message cannot be left out.
inline std::vector<MessageId> AllMessageIds() {
  std::vector<MessageId> ids;
  for (unsigned i = 0; *EnglishTemplate(static_cast<MessageId>(i)) != '\0'; ++i) {
    ids.push_back(static_cast<MessageId>(i));
  }
  return ids;
}
