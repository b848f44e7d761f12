#pragma once
// The one way a failure travels through the program: every operation that can fail returns an
// Outcome, holding either its value or the Fault that stopped it. logic/Message turns a Fault
// into a message id, which the window words in the user's language and the command line in
// English; nothing below that knows any wording.

#include <cstdint>
#include <utility>

enum class Fault : std::uint8_t {
  // Number texts
  NotANumber,    // a strict parse met text that is not exactly one number
  IntegerRange,  // a rounding to a 16- or 32-bit integer left its range
  // Gas model
  ZeroMass,           // the mass reads as 0
  ZeroVolume,         // the volume reads as 0
  AbsoluteZero,       // the temperature is 0 K
  BelowAbsoluteZero,  // the temperature is below 0 K
  ZeroPressure,       // the absolute pressure is 0 (a gauge pressure of -14.6959 psi)
  OutOfRange,         // a step left the double range
  NoGasState,         // the equation gives no positive absolute pressure: no gas state
  BelowVacuum,        // a given absolute pressure below zero
  NoVolume,           // the equation has no positive molar volume at this pressure and temperature
  // Below vacuum only, where the Newton iteration alone decides:
  NoRoot,          // it did not settle within MaxNewtonSteps
  FlatDerivative,  // it met a zero derivative
  SpuriousRoot,    // it settled where the equation does not hold
  BadGasIndex,     // the gas row lies outside the table
  // Chart
  NoStopChosen,       // no stop temperature is picked
  StartNotANumber,    // the start temperature is not a number
  NoMassOrVolume,     // mass or volume is not above zero
  StopNotAboveStart,  // the range is empty or falling
  NoGasChosen,        // the gas text names none of the gases
  NoStopPossible,     // the start is so high that no stop below the bound can follow it
};

template <typename T>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : value_(std::move(value)), ok_(true) {}      // NOLINT: implicit on purpose
  Outcome(Fault fault) : value_(), fault_(fault), ok_(false) {}  // NOLINT

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const T& value() const& { return value_; }
  T&& value() && { return std::move(value_); }
  const T& operator*() const& { return value_; }
  const T* operator->() const { return &value_; }
  Fault fault() const { return fault_; }

 private:
  T value_;
  Fault fault_ = Fault::OutOfRange;
  bool ok_;
};

template <>
class [[nodiscard]] Outcome<void> {
 public:
  Outcome() = default;
  Outcome(Fault fault) : fault_(fault), ok_(false) {}  // NOLINT: implicit on purpose

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  Fault fault() const { return fault_; }

 private:
  Fault fault_ = Fault::OutOfRange;
  bool ok_ = true;
};

using Done = Outcome<void>;
