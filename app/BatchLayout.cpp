#include "app/BatchLayout.h"

#include <utility>

#include "app/ResultOutput.h"
#include "app/Texts.h"
#include "app/Units.h"
#include "logic/Message.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

std::optional<BatchColumn>* Slot(BatchLayout& layout, std::string_view name, Quantity& quantity) {
  const std::pair<std::string_view, Quantity> known[] = {{"temperature", Quantity::Temperature},
                                                         {"pressure", Quantity::Pressure},
                                                         {"volume", Quantity::Volume},
                                                         {"mass", Quantity::Mass}};
  std::optional<BatchColumn>* slots[] = {&layout.temperature, &layout.pressure, &layout.volume,
                                         &layout.mass};
  for (std::size_t k = 0; k < std::size(known); ++k) {
    if (name == known[k].first) {
      quantity = known[k].second;
      return slots[k];
    }
  }
  return nullptr;
}

// Names one column; gives the problem, or nothing. Columns the program does not read are copied,
// but for those it computes, which an earlier batch wrote and this one writes anew.
std::string Place(BatchLayout& layout, std::size_t index) {
  const std::string& field = layout.header[index];
  if (IsResultColumn(field)) return {};
  layout.copied.push_back(index);
  const std::size_t cut = field.find('_');
  const std::string name = Lower(field.substr(0, cut));
  const std::string_view unit =
      cut == std::string::npos ? std::string_view() : std::string_view(field).substr(cut + 1);
  Quantity quantity = Quantity::Temperature;
  std::optional<BatchColumn>* slot = name == "gas" ? &layout.gas : Slot(layout, name, quantity);
  if (!slot) return {};
  if (*slot) {
    return Concat("two columns of ", name, ": ", Quoted(layout.header[(*slot)->index]), " and ",
                  Quoted(field));
  }
  if (slot == &layout.gas && cut != std::string::npos) {
    return Concat("column ", Quoted(field), ": a gas takes no unit");
  }
  if (slot != &layout.gas && cut != std::string::npos && !IsUnitOf(quantity, unit)) {
    return Concat("column ", Quoted(field), ": ", Quoted(unit), " is no unit of ", name, " (",
                  UnitList(quantity), ")");
  }
  *slot = BatchColumn{index, unit};
  return {};
}

// A JSON object holds one member of a name, so the copied columns need names of their own.
std::string SameNames(const BatchLayout& layout) {
  for (std::size_t i = 0; i < layout.copied.size(); ++i) {
    const std::string& name = layout.header[layout.copied[i]];
    for (std::size_t j = 0; j < i; ++j) {
      if (layout.header[layout.copied[j]] == name) {
        return Concat("two columns named ", Quoted(name), ": a JSON object holds one of a name");
      }
    }
  }
  return {};
}

}  // namespace

std::string ReadLayout(BatchLayout& layout, BatchFormat format) {
  for (std::size_t i = 0; i < layout.header.size(); ++i) {
    if (std::string problem = Place(layout, i); !problem.empty()) return problem;
  }
  if (format == BatchFormat::JsonLines) {
    if (std::string problem = SameNames(layout); !problem.empty()) return problem;
  }
  if (!layout.gas) return "the header names no gas column";
  if (!layout.temperature) return "the header names no temperature column";
  const int given = (layout.pressure ? 1 : 0) + (layout.volume ? 1 : 0) + (layout.mass ? 1 : 0);
  if (given < 2) return "the header names fewer than two of pressure, volume and mass";
  return {};
}
