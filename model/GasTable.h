#pragma once
// The ten built-in gases with their Beattie-Bridgeman constants and molar masses.

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t GasCount = 10;

// The atmosphere as the equation's gauge pressures count it, in psi (101.325 kPa, rounded).
inline constexpr double PsiPerAtmosphere = 14.6959;

// Seven parallel columns, indexed by the gas row 0..9; see FillGasModel for the values.
struct GasTable {
  std::array<std::string_view, GasCount> name{};
  std::array<double, GasCount> A0{};  // atm L^2/mol^2
  std::array<double, GasCount> a{};   // L/mol
  std::array<double, GasCount> B0{};  // L/mol
  std::array<double, GasCount> b{};   // L/mol
  std::array<double, GasCount> c{};   // L K^3/mol
  std::array<double, GasCount> M{};   // g/mol
  // Critical point, for telling where the equation is out of its depth; see GasTable.cpp.
  std::array<double, GasCount> Tc{};  // K
  std::array<double, GasCount> Pc{};  // MPa
  std::array<double, GasCount> vc{};  // L/mol
};

// The name of a gas row as the gas list shows it; rows outside the table have none.
std::string_view GasName(std::size_t row);

// The Beattie-Bridgeman equation is good to about 0.8 of the critical density: true for a
// molar volume v > 0 below vc / 0.8.
bool DenseBeyondEquation(const GasTable& table, std::size_t k, double molarVolume);
