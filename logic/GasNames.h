#pragma once
// The gas list and the gas selection: the names the list shows, and which row a typed name
// names, the table's or the user's language's, whatever its letter case.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logic/LoopCounter.h"
#include "model/GasState.h"
#include "model/GasTable.h"

// The gas names in table order, for the gas list; leaves LoopI at GasCount.
std::vector<std::string> GasListEntries(LoopCounter& loop, const GasTable& t);

// The names the gas list shows, in table order, where they are not the table's own (the list in
// the user's language), then possibly further names the user may type, again one per row; empty
// when the list shows the table's names.
using ShownGasNames = std::span<const std::string>;

// The row whose name the text is, the table's or the shown one, ignoring letter case (of the
// Latin letters, accented ones too); blanks count ("Air " is no gas).
std::optional<std::size_t> GasNamed(const GasTable& t, std::string_view gasText,
                                    ShownGasNames shown = {});

// Sets GasIndex to the row GasNamed finds; a text that names no gas keeps the previous index.
// Leaves LoopI at GasCount.
void SelectGas(GasState& s, LoopCounter& loop, const GasTable& t, std::string_view gasText,
               ShownGasNames shown = {});
