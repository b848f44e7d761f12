#include "app/StateReading.h"

#include "app/Texts.h"
#include "app/Units.h"
#include "logic/Panel.h"

namespace {

struct Given {
  const std::optional<GivenText>& text;
  Quantity quantity;
  Unknown unknown;
  double StateInput::*into;
};

}  // namespace

std::string NotAGas(const GasTable& table, std::string_view text) {
  std::string why = Concat(Quoted(text), " is not one of the ten gases: ");
  for (std::size_t row = 0; row < GasCount; ++row) {
    why.append(row == 0 ? "" : ", ").append(table.name[row]);
  }
  return why;
}

StateReading ReadState(const GasTable& table, const StateTexts& texts) {
  StateReading out;
  if (!texts.gas) return {{}, "no gas given"};
  const std::optional<std::size_t> row = GasNamed(table, texts.gas->text);
  if (!row) return {{}, NotAGas(table, texts.gas->text)};
  out.input.gasRow = *row;
  if (!texts.temperature) return {{}, "no temperature given"};
  const Given quantities[] = {
      {texts.temperature, Quantity::Temperature, Unknown::Pressure, &StateInput::tempF},
      {texts.pressure, Quantity::Pressure, Unknown::Pressure, &StateInput::psiGauge},
      {texts.volume, Quantity::Volume, Unknown::Volume, &StateInput::litres},
      {texts.mass, Quantity::Mass, Unknown::Mass, &StateInput::grams},
  };
  int given = 0;
  for (const Given& q : quantities) {
    if (!q.text) {
      out.input.solve = q.unknown;
      continue;
    }
    const Reading reading = ReadQuantity(q.quantity, q.text->text, q.text->unit);
    if (!reading.problem.empty()) return {{}, Concat(q.text->label, ": ", reading.problem)};
    out.input.*q.into = reading.value;
    given += q.quantity == Quantity::Temperature ? 0 : 1;
  }
  if (given != 2) {
    out.problem =
        Concat("give two of pressure, volume and mass (", std::to_string(given), " given)");
  }
  return out;
}
