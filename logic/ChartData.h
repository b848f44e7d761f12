#pragma once
// The numbers behind a chart as a table: name-value rows for the gas, the mass and the volume,
// then a header row and one row per swept point and one at the stop: temperature in °F, gauge
// pressure in psi (empty where the equation gives no gas state), the vapour pressure in gauge
// psi where a curve applies (empty elsewhere), and the state: "no gas state", "liquid in the
// tank" (below the temperature where the tank holds liquid) or "gas".
// Numbers are written in full with '.' decimals; there are no comment lines.

#include <span>
#include <string>

#include "logic/ChartPlan.h"

// separator ',' gives CSV, '\t' the tab-separated text a spreadsheet takes from the clipboard.
std::string ChartTable(const ChartPlan& plan, char separator);

// The same table with other rows in place of the plan's sweep and its stop, such as the rows of
// the same chart at another step (ChartRowAt).
std::string ChartTable(const ChartPlan& plan, std::span<const ChartRow> rows, char separator);

// A file name without its extension that says which chart it is: "Nitrogen 100 g 10 L 32-192 F".
std::string ChartFileStem(const ChartPlan& plan);
