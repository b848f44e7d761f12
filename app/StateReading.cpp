#include "app/StateReading.h"

#include "app/Texts.h"
#include "app/Units.h"
#include "logic/Message.h"
#include "logic/Panel.h"

namespace {

// Reads one given text; its problem names the text's label.
Reading Read(const GivenText& given, Quantity q) {
  Reading reading = ReadQuantity(q, given.text, given.unit);
  if (!reading.problem.empty()) reading.problem = Concat(given.label, ": ", reading.problem);
  return reading;
}

}  // namespace

std::string NotAGas(const GasTable& table, std::string_view text) {
  // The window's message, then the names it may take.
  std::string why = EnglishText(Message{MessageId::NotAGas, {Quoted(text)}});
  why.append(": ");
  for (std::size_t row = 0; row < GasCount; ++row) {
    why.append(row == 0 ? "" : ", ").append(table.name[row]);
  }
  return why;
}

StateReading ReadState(const GasTable& table, const StateTexts& texts) {
  StateReading out;
  if (!texts.gas) return {{}, "no gas given"};
  const std::optional<std::size_t> row =
      texts.gasRow ? texts.gasRow : GasNamed(table, texts.gas->text);
  if (!row) return {{}, NotAGas(table, texts.gas->text)};
  out.input.gasRow = *row;
  if (!texts.temperature) return {{}, "no temperature given"};
  const Reading temperature = Read(*texts.temperature, Quantity::Temperature);
  out.problem = temperature.problem;
  out.input.tempF = temperature.value;
  int given = 0;
  // The one not given is the one solved.
  const auto take = [&out, &given](const std::optional<GivenText>& text, Quantity q,
                                   Unknown unknown, double& into) {
    if (!out.problem.empty()) return;
    if (!text) {
      out.input.solve = unknown;
      return;
    }
    const Reading reading = Read(*text, q);
    out.problem = reading.problem;
    into = reading.value;
    if (q == Quantity::Pressure) out.input.pascalsGauge = reading.pascalsGauge;
    ++given;
  };
  take(texts.pressure, Quantity::Pressure, Unknown::Pressure, out.input.psiGauge);
  take(texts.volume, Quantity::Volume, Unknown::Volume, out.input.litres);
  take(texts.mass, Quantity::Mass, Unknown::Mass, out.input.grams);
  if (out.problem.empty() && given != 2) {
    out.problem =
        Concat("give two of pressure, volume and mass (", std::to_string(given), " given)");
  }
  return out;
}
