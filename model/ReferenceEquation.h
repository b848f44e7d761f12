#pragma once
// The reference equation of state of each built-in gas: a multiparameter equation explicit in
// the Helmholtz energy, good to about 0.1 % in density, against which the Beattie-Bridgeman
// results are checked. Rows are GasTable's (0 Helium ... 9 Methane).
//
// Everything here is in SI units: kelvin on the thermodynamic scale (degrees Celsius + 273.15,
// not the 273.16 of the Beattie-Bridgeman side), pascal absolute, kg/m^3, each equation with its
// own molar mass and gas constant. Nothing is extrapolated: a state outside an equation's range
// of validity comes back refused, with the limit it broke.

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ReferencePhase : std::uint8_t {
  Gas,            // none of the others
  Liquid,         // below the critical temperature, above the vapour (for air: bubble) pressure
  TwoPhase,       // below the critical temperature, between the saturated vapour and liquid
  Supercritical,  // at or above both the critical temperature and the critical pressure
};

// Why a state has no reference value; the limits are those of ReferenceSourceOf's row.
enum class ReferenceRefusal : std::uint8_t {
  None,
  BelowMinimumTemperature,  // below minK (the triple point; helium: the lambda point)
  AboveMaximumTemperature,  // above maxK
  AboveMaximumPressure,     // above maxPa
  NoState,                  // a pressure or density not above zero, a NaN or infinity, no row
  NotSolved,                // the density solve found no root (never seen inside the range)
};

struct ReferenceState {
  double kelvin = 0;
  double pascal = 0;  // absolute; in a two-phase state the vapour pressure
  double kgPerM3 = 0;
  ReferencePhase phase = ReferencePhase::Gas;
};

// A state, or the reason there is none.
struct ReferenceOutcome {
  ReferenceRefusal refusal = ReferenceRefusal::None;
  ReferenceState state;
  bool ok() const { return refusal == ReferenceRefusal::None; }
};

// Where an equation comes from and where it holds, for notes and exported results.
struct ReferenceSource {
  std::string_view shortName;      // "Lemmon et al. 2000", for notes
  std::string_view citation;       // the publication
  std::string_view transcription;  // where the coefficients were carried from
  double criticalK, criticalPa, criticalKgPerM3;
  double kgPerMol, gasConstant;  // the equation's own, J/(mol K)
  double minK, maxK, maxPa;      // range of validity, as the authors or REFPROP state it
  bool pseudoPure;               // air: a mixture treated as one fluid, with dew and bubble lines
};

// Null outside rows 0..9.
const ReferenceSource* ReferenceSourceOf(std::size_t gasRow);

// The pressure at a temperature and density. In a two-phase state the pressure is the vapour
// pressure (air: between the dew and bubble pressures by the lever rule in molar volume).
ReferenceOutcome ReferencePressure(std::size_t gasRow, double kelvin, double kgPerM3);

// The density at a temperature and absolute pressure, in the phase the state is in: the liquid
// root above the vapour pressure, the gas root below it. Exactly at saturation the vapour.
ReferenceOutcome ReferenceDensity(std::size_t gasRow, double kelvin, double pascal);

// The phase at a temperature and absolute pressure, as ReferenceDensity decides it, without
// solving for the density (kgPerM3 stays 0); a state of given pressure is never two-phase except
// air's between its dew and bubble lines.
ReferenceOutcome ReferencePhaseAt(std::size_t gasRow, double kelvin, double pascal);

struct ReferenceSaturation {
  double kelvin = 0;
  double pascal = 0;        // vapour pressure; air: dew pressure
  double bubblePascal = 0;  // air: bubble pressure; the vapour pressure for the others
  double liquidKgPerM3 = 0, vapourKgPerM3 = 0;
  bool fromAncillaries = false;  // within 0.5 K of the critical point, and always for air
};

// Saturation at a temperature from minK up to the critical temperature (air: the maxcondentherm,
// where the dew line ends): equal pressure and Gibbs energy in both phases, solved from the
// publication's ancillary equations, which alone give it within 0.5 K of the critical point.
// Refused outside that range (NoState above the critical temperature). Each thread keeps the
// last solved saturation of each gas, so a calculation and its chart solve it once a temperature.
struct ReferenceSaturationOutcome {
  ReferenceRefusal refusal = ReferenceRefusal::None;
  ReferenceSaturation saturation;
  bool ok() const { return refusal == ReferenceRefusal::None; }
};
ReferenceSaturationOutcome ReferenceSaturationAt(std::size_t gasRow, double kelvin);

// The highest temperature of the saturation line: the critical temperature, for air the
// maxcondentherm.
double ReferenceSaturationTopK(std::size_t gasRow);
