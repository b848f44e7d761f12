#include "logic/ReferenceCheck.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/NumberText.h"
#include "logic/Phase.h"
#include "logic/Translatable.h"

namespace {

constexpr double PascalsPerAtm = 101325;  // exact, by definition of the atmosphere

// The reference's figures carry about four significant digits of meaning beside a result.
constexpr int ReferenceDigits = 4;

double Deviation(double result, double reference) {
  return (result - reference) / reference * 100;
}

double GaugePsiOf(double pascal, double psiPerAtm) {
  return GaugePsi(pascal / PascalsPerAtm, psiPerAtm);
}

// The pressure solve: the reference's pressure at the temperature and density of the tank.
void CheckPressure(ReferenceCheck& c, const GasState& s, double kelvin) {
  const ReferenceOutcome ref = ReferencePressure(c.gasRow, kelvin, s.MassG / s.VolumeL);
  c.refusal = ref.refusal;
  if (!ref.ok()) return;
  c.phase = ref.state.phase;
  c.kgPerM3 = ref.state.kgPerM3;
  c.psiGauge = GaugePsiOf(ref.state.pascal, s.Patm);
  c.grams = s.MassG;
  c.litres = s.VolumeL;
  c.deviationPercent = Deviation(s.PressAtm * PascalsPerAtm, ref.state.pascal);
}

// The volume and mass solves: the reference's density at the given temperature and pressure.
void CheckAmount(ReferenceCheck& c, const GasState& s, double kelvin) {
  const ReferenceOutcome ref = ReferenceDensity(c.gasRow, kelvin, s.PressAtm * PascalsPerAtm);
  c.refusal = ref.refusal;
  if (!ref.ok()) return;
  c.phase = ref.state.phase;
  c.kgPerM3 = ref.state.kgPerM3;
  const bool volume = c.solved == Unknown::Volume;
  c.psiGauge = s.PsiGauge;
  c.litres = volume ? s.MassG / c.kgPerM3 : s.VolumeL;  // g/L is kg/m³
  c.grams = volume ? s.MassG : s.VolumeL * c.kgPerM3;
  c.deviationPercent = Deviation(volume ? s.VolumeL : s.MassG, c.Value());
}

double Fahrenheit(double thermodynamicKelvin) {
  return (thermodynamicKelvin - 273.15) * 1.8 + 32;
}

// "4.0": one decimal always, as a per cent or a limit in °F reads.
std::string OneDecimal(double x) {
  // Room for the largest double in fixed notation (309 digits, sign, point and decimal): a
  // deviation of many orders of magnitude must come out whole, not cut.
  std::array<char, 320> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, 1).ptr;
  return {text.data(), end};
}

// Every reference note opens with the gas and the equation's name.
MessageWriter& StartNote(MessageWriter& w, MessageId id, const ReferenceCheck& c,
                         const ReferenceSource& source) {
  return w.Start(id).Arg(GasArg{c.gasRow, true}).Text(source.shortName);
}

void RefusalNote(MessageWriter& w, const ReferenceCheck& c, const ReferenceSource& source) {
  switch (c.refusal) {
    case ReferenceRefusal::None:
      return;
    case ReferenceRefusal::BelowMinimumTemperature:
      StartNote(w, MessageId::ReferenceBelowTemperature, c, source)
          .Text(OneDecimal(Fahrenheit(source.minK)));
      return;
    case ReferenceRefusal::AboveMaximumTemperature:
      StartNote(w, MessageId::ReferenceAboveTemperature, c, source)
          .Text(OneDecimal(Fahrenheit(source.maxK)));
      return;
    case ReferenceRefusal::AboveMaximumPressure:
      StartNote(w, MessageId::ReferenceAbovePressure, c, source)
          .Significant(source.maxPa / 1e6, ReferenceDigits);
      return;
    case ReferenceRefusal::NoState:
    case ReferenceRefusal::NotSolved:
      break;
  }
  StartNote(w, MessageId::NoReferenceValue, c, source);
}

}  // namespace

ReferenceCheck CheckAgainstReference(const GasState& s, Unknown solved) {
  ReferenceCheck c;
  c.gasRow = static_cast<std::size_t>(s.GasIndex);
  c.solved = solved;
  if (!ReferenceSourceOf(c.gasRow)) return c;
  const double kelvin = ThermodynamicKelvin(s.TempF);
  if (solved == Unknown::Pressure) {
    CheckPressure(c, s, kelvin);
  } else {
    CheckAmount(c, s, kelvin);
  }
  if (c.ok() && !(std::isfinite(c.Value()) && std::isfinite(c.deviationPercent))) {
    c.refusal = ReferenceRefusal::NoState;
  }
  return c;
}

std::optional<ReferenceTankPoint> ReferenceTankPressure(std::size_t gasRow, double tempF,
                                                        double grams, double litres,
                                                        double psiPerAtm) {
  const ReferenceOutcome ref =
      ReferencePressure(gasRow, ThermodynamicKelvin(tempF), grams / litres);  // g/L is kg/m³
  if (!ref.ok()) return std::nullopt;
  const double psi = GaugePsiOf(ref.state.pascal, psiPerAtm);
  if (!std::isfinite(psi)) return std::nullopt;
  return ReferenceTankPoint{psi, ref.state.phase};
}

double ReferenceCheck::Value() const {
  switch (solved) {
    case Unknown::Pressure:
      return psiGauge;
    case Unknown::Volume:
      return litres;
    case Unknown::Mass:
      break;
  }
  return grams;
}

std::string_view ReferenceName(std::size_t gasRow) {
  const ReferenceSource* source = ReferenceSourceOf(gasRow);
  return source ? source->shortName : std::string_view();
}

void ReferenceNote(MessageWriter& w, const ReferenceCheck& c) {
  const ReferenceSource* source = ReferenceSourceOf(c.gasRow);
  if (!source) return;
  // Most results lie close: they are decided before any argument is made.
  const bool closeGas = c.ok() && c.phase != ReferencePhase::TwoPhase &&
                        (c.phase != ReferencePhase::Liquid || c.solved == Unknown::Pressure);
  if (closeGas && std::fabs(c.deviationPercent) <= ReferenceNoteBeyondPercent) return;
  if (!c.ok()) {
    RefusalNote(w, c, *source);
  } else if (c.phase == ReferencePhase::TwoPhase) {
    StartNote(w, MessageId::ReferenceTwoPhase, c, *source).Significant(c.psiGauge, ReferenceDigits);
  } else if (c.phase == ReferencePhase::Liquid && c.solved != Unknown::Pressure) {
    StartNote(w, MessageId::ReferenceLiquid, c, *source)
        .Significant(c.kgPerM3, ReferenceDigits)
        .Significant(c.grams, ReferenceDigits)
        .Significant(c.litres, ReferenceDigits);
  } else {
    const MessageId id =
        c.deviationPercent > 0 ? MessageId::ReferenceHigh : MessageId::ReferenceLow;
    StartNote(w, id, c, *source)
        .Significant(c.Value(), ReferenceDigits)
        .Arg(ResultFields(c.solved).first)
        .Text(OneDecimal(std::fabs(c.deviationPercent)));
  }
}

std::optional<Message> ReferenceNote(const ReferenceCheck& c) {
  std::vector<Message> notes = WrittenMessages([&c](MessageWriter& w) { ReferenceNote(w, c); });
  if (notes.empty()) return std::nullopt;
  return std::move(notes.front());
}

const char* ReferencePhaseWord(ReferencePhase phase) {
  switch (phase) {
    case ReferencePhase::Gas:
      return TRANSLATABLE("ResultSummary", "gas");
    case ReferencePhase::Liquid:
      return TRANSLATABLE("ResultSummary", "liquid");
    case ReferencePhase::TwoPhase:
      return TRANSLATABLE("ResultSummary", "two-phase");
    case ReferencePhase::Supercritical:
      break;
  }
  return TRANSLATABLE("ResultSummary", "supercritical");
}
