#include "logic/FaultText.h"

#include "model/Solvers.h"

std::string FaultMessage(Fault fault) {
  switch (fault) {
    case Fault::NotANumber:
      return "Not a number: enter digits with an optional sign, point and exponent";
    case Fault::IntegerRange:
      return "Value out of range for this field";
    case Fault::ZeroMass:
      return "Mass must not be zero: enter a mass in grams or pounds";
    case Fault::ZeroVolume:
      return "Volume must not be zero: enter a volume in liters or cubic inches";
    case Fault::AbsoluteZero:
      return "Temperature of absolute zero is not allowed";
    case Fault::ZeroPressure:
      return "Absolute pressure of zero is not allowed: enter a gauge pressure above -14.6959 psi";
    case Fault::OutOfRange:
      return "Result out of range: check the values entered";
    case Fault::NoVolume:
      return "No solution: the equation has no volume for this pressure and temperature";
    case Fault::NoRoot:
      return "No solution for this pressure and temperature (Newton method did not converge in " +
             std::to_string(MaxNewtonSteps) + " steps)";
    case Fault::FlatDerivative:
      return "No solution for this pressure and temperature (Newton method met a flat slope)";
    case Fault::SpuriousRoot:
      return "No solution for this pressure and temperature (Newton method ended where the "
             "equation does not hold)";
    case Fault::BadGasIndex:
      return "Unknown gas: choose a gas from the list";
    case Fault::NoStopChosen:
      return "Choose a stop temperature first";
    case Fault::StartNotANumber:
      return "Start temperature is not a number: enter it in degrees F";
    case Fault::NoMassOrVolume:
      return "Enter a mass and a volume first";
    case Fault::NoGasChosen:
      return "Choose a gas from the list";
    case Fault::StopNotAboveStart:
      return "Stop temperature must be above the start temperature";
    case Fault::NoStopPossible:
      return "No stop temperature: the start must be below 485 °F";
  }
  return "Calculation failed";
}
