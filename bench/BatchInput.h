#pragma once
// The batch benchmark's input: rows over eight gases, half of them solving the pressure and half
// the volume, at -60 to 500 F and 50 to 5000 psi, drawn from a fixed seed so that every run
// reads the same file. The given mass is the ideal gas's at the drawn pressure and volume, so
// that a pressure solve lands near the drawn pressure too.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

struct BatchGas {
  const char* name;
  double molarMass;  // g/mol
};

inline constexpr BatchGas BatchGases[] = {
    {"Helium", 4.0026},    {"Neon", 20.183},    {"Argon", 39.948}, {"Hydrogen", 2.01594},
    {"Nitrogen", 28.0134}, {"Oxygen", 31.9988}, {"Air", 29},       {"Methane", 16.04303}};

// A uniform draw in [low, high), by hand: the standard distributions differ between libraries.
inline double Draw(std::mt19937_64& random, double low, double high) {
  return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53;
}

inline bool WriteBatchInput(const std::string& path, long rows, std::uint64_t seed = 29) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  std::mt19937_64 random(seed);
  std::fputs("gas,temperature_F,pressure_psi,volume_L,mass_g\n", file);
  for (long i = 0; i < rows; ++i) {
    const BatchGas& gas = BatchGases[random() % std::size(BatchGases)];
    const double tempF = Draw(random, -60, 500), psi = Draw(random, 50, 5000);
    const double litres = Draw(random, 1, 50);
    const double kelvin = (tempF - 32) * 5 / 9 + 273.16;
    const double grams = (psi / 14.6959 + 1) * litres * gas.molarMass / (0.08206 * kelvin);
    if (i % 2 == 0) {
      std::fprintf(file, "%s,%.1f,,%.2f,%.1f\n", gas.name, tempF, litres, grams);
    } else {
      std::fprintf(file, "%s,%.1f,%.1f,,%.1f\n", gas.name, tempF, psi, grams);
    }
  }
  return std::fclose(file) == 0;
}
