#include "logic/Notes.h"

#include <utility>

#include "core/NumberText.h"
#include "logic/Panel.h"
#include "logic/Phase.h"

namespace {

// The range the information panel gives for reasonable solutions.
constexpr double LowestF = -60;
constexpr double HighestF = 500;

// A correlation's pressure carries about four figures.
constexpr int VapourDigits = 4;

bool LiquidNote(MessageWriter& w, const GasState& s, const GasTable& t, std::size_t row,
                bool volumeSolved) {
  const std::optional<double> vapourAtm = VapourPressureAtm(row, s.TempF);
  if (!vapourAtm) return false;
  const double vapour = GaugePsi(*vapourAtm, s.Patm);
  const GasArg gas{row, true};
  if (volumeSolved) {
    if (s.PressAtm < *vapourAtm) return false;
    w.Start(MessageId::LiquidAbovePressure).Number(s.TempF).Arg(gas);
    w.Significant(vapour, VapourDigits).Number(s.PsiGauge);
    return true;
  }
  if (!HoldsLiquid(s, t, *vapourAtm)) return false;
  w.Start(MessageId::PartlyLiquid).Number(s.MassG).Arg(gas).Number(s.VolumeL).Number(s.TempF);
  w.Significant(vapour, VapourDigits);
  return true;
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

void ResultNotes(MessageWriter& w, const GasState& s, const GasTable& t, bool volumeSolved) {
  if (s.TempF < LowestF || s.TempF > HighestF) w.Start(MessageId::OutsideRange).Number(s.TempF);
  const auto k = static_cast<std::size_t>(s.GasIndex);
  if (k >= GasCount) return;
  if (DenseBeyondEquation(t, k, s.MolarVol)) {
    w.Start(MessageId::DenseBeyondEquation).Arg(GasArg{k, false});
  }
  // Where a vapour pressure applies it says what the state is; the equation's several volumes
  // say nothing of condensation then.
  if (!LiquidNote(w, s, t, k, volumeSolved) && volumeSolved && s.StableRoots > 1 &&
      !VapourPressureAtm(k, s.TempF)) {
    w.Start(MessageId::SeveralVolumes);
  }
}

std::vector<Message> ResultNotes(const GasState& s, const GasTable& t, bool volumeSolved) {
  return WrittenMessages([&](MessageWriter& w) { ResultNotes(w, s, t, volumeSolved); });
}

namespace {

std::optional<Message> OneLiquidNote(const GasState& s, const GasTable& t, bool volumeSolved) {
  const auto k = static_cast<std::size_t>(s.GasIndex);
  if (k >= GasCount) return std::nullopt;
  std::vector<Message> notes =
      WrittenMessages([&](MessageWriter& w) { LiquidNote(w, s, t, k, volumeSolved); });
  if (notes.empty()) return std::nullopt;
  return std::move(notes.front());
}

}  // namespace

std::optional<Message> LiquidAtGivenPressure(const GasState& s, const GasTable& t) {
  return OneLiquidNote(s, t, true);
}

std::optional<Message> LiquidAtGivenDensity(const GasState& s, const GasTable& t) {
  return OneLiquidNote(s, t, false);
}
