#include "logic/Notes.h"

#include "core/NumberText.h"
#include "logic/Panel.h"
#include "logic/Phase.h"

namespace {

// The range the information panel gives for reasonable solutions.
constexpr double LowestF = -60;
constexpr double HighestF = 500;

// A correlation's pressure carries about four figures.
constexpr int VapourDigits = 4;

std::optional<Message> LiquidNote(const GasState& s, const GasTable& t, std::size_t row,
                                  bool volumeSolved) {
  const std::optional<double> vapourAtm = VapourPressureAtm(row, s.TempF);
  if (!vapourAtm) return std::nullopt;
  const std::string vapour = TextOfSignificant(GaugePsi(*vapourAtm, s.Patm), VapourDigits);
  const GasArg gas{row, true};
  if (volumeSolved) {
    if (s.PressAtm < *vapourAtm) return std::nullopt;
    return Message{MessageId::LiquidAbovePressure,
                   {TextOf(s.TempF), gas, vapour, TextOf(s.PsiGauge)}};
  }
  if (!HoldsLiquid(s, t, *vapourAtm)) return std::nullopt;
  return Message{MessageId::PartlyLiquid,
                 {TextOf(s.MassG), gas, TextOf(s.VolumeL), TextOf(s.TempF), vapour}};
}

}  // namespace

std::optional<Message> ReadingNote(Field field, std::string_view text) {
  // A number beyond the double range is still one number; the calculation reports it.
  const Outcome<double> strict = StrictValue(text);
  if (BlankText(text) || strict.ok() || strict.fault() != Fault::NotANumber) return std::nullopt;
  const LeadingNumber read = ReadLeadingNumber(text);
  if (read.decimalComma || read.underflow) return std::nullopt;
  return Message{MessageId::ReadInPart, {field, Quoted(text), TextOf(ValueOf(text))}};
}

std::optional<Message> GasNote(const GasTable& t, std::string_view gasText, ShownGasNames shown) {
  if (gasText.empty() || GasNamed(t, gasText, shown)) return std::nullopt;
  return Message{MessageId::NotAGas, {Quoted(gasText)}};
}

std::vector<Message> ResultNotes(const GasState& s, const GasTable& t, bool volumeSolved) {
  std::vector<Message> notes;
  if (s.TempF < LowestF || s.TempF > HighestF) {
    notes.push_back({MessageId::OutsideRange, {TextOf(s.TempF)}});
  }
  const auto k = static_cast<std::size_t>(s.GasIndex);
  if (k >= GasCount) return notes;
  if (DenseBeyondEquation(t, k, s.MolarVol)) {
    notes.push_back({MessageId::DenseBeyondEquation, {GasArg{k, false}}});
  }
  // Where a vapour pressure applies it says what the state is; the equation's several volumes
  // say nothing of condensation then.
  if (const std::optional<Message> liquid = LiquidNote(s, t, k, volumeSolved)) {
    notes.push_back(*liquid);
  } else if (volumeSolved && s.StableRoots > 1 && !VapourPressureAtm(k, s.TempF)) {
    notes.push_back({MessageId::SeveralVolumes, {}});
  }
  return notes;
}

std::optional<Message> LiquidAtGivenPressure(const GasState& s, const GasTable& t) {
  const auto k = static_cast<std::size_t>(s.GasIndex);
  if (k >= GasCount) return std::nullopt;
  return LiquidNote(s, t, k, true);
}
