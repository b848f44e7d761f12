#include "model/GasTable.h"

#include "model/Solvers.h"

namespace {

struct GasRow {
  std::string_view name;
  double A0, a, B0, b, c, M;
  double Tc, Pc, vc;
};

// A0 (atm L^2/mol^2), a, B0, b (L/mol) and c (L K^3/mol) as Beattie and Bridgeman published them:
// J. A. Beattie and O. C. Bridgeman, "A new equation of state for fluids", Proc. Am. Acad. Arts
// Sci. 63 (1928) 229-308, Table 2; the same for argon, helium, hydrogen, nitrogen, oxygen, air and
// carbon dioxide in Cengel & Boles, Thermodynamics: An Engineering Approach, Table 3-4 (kPa m^6
// and m^3 per kmol there). Neon's and argon's a are 0.02196 and 0.02328: a value ten times as
// large leaves a 2200 psi argon cylinder a quarter light.
// Critical temperature (K), pressure (MPa) and molar volume (m^3/kmol = L/mol): Cengel & Boles,
// Thermodynamics: An Engineering Approach, Table A-1 "Molar mass, gas constant, and
// critical-point properties".
constexpr std::array<GasRow, GasCount> Rows{{
    {"Helium", 0.0216, 0.05984, 0.014, 0, 40, 4.0026, 5.3, 0.23, 0.0578},
    {"Neon", 0.2125, 0.02196, 0.0206, 0, 1010, 20.183, 44.5, 2.73, 0.0417},
    {"Argon", 1.2907, 0.02328, 0.03931, 0, 59900, 39.948, 151, 4.86, 0.0749},
    {"Hydrogen", 0.1975, -0.00506, 0.02096, -0.04359, 504, 2.01594, 33.3, 1.30, 0.0649},
    {"Nitrogen", 1.3445, 0.02617, 0.05046, -0.00691, 42000, 28.0134, 126.2, 3.39, 0.0899},
    {"Oxygen", 1.4911, 0.02562, 0.04624, 0.004208, 48000, 31.9988, 154.8, 5.08, 0.0780},
    {"Air", 1.3012, 0.01931, 0.04611, -0.001101, 43400, 29, 132.5, 3.77, 0.0883},
    {"Carbon Dioxide", 5.0065, 0.07132, 0.10476, 0.07235, 660000, 44.00995, 304.2, 7.39, 0.0943},
    {"Ammonia", 2.393, 0.17031, 0.03415, 0.19112, 4768700, 17.03061, 405.5, 11.28, 0.0724},
    {"Methane", 2.2769, 0.01855, 0.05587, -0.01587, 128300, 16.04303, 191.1, 4.64, 0.0993},
}};

// The equation's range of validity in density, as thermodynamics texts give it.
constexpr double DensestFractionOfCritical = 0.8;

}  // namespace

void FillGasModel(GasTable& table, GasState& state) {
  state.Patm = PsiPerAtmosphere;
  state.Rgas = 0.08206;
  for (std::size_t k = 0; k < GasCount; ++k) {
    const GasRow& row = Rows[k];
    table.name[k] = row.name;
    table.A0[k] = row.A0;
    table.a[k] = row.a;
    table.B0[k] = row.B0;
    table.b[k] = row.b;
    table.c[k] = row.c;
    table.M[k] = row.M;
    table.Tc[k] = row.Tc;
    table.Pc[k] = row.Pc;
    table.vc[k] = row.vc;
  }
}

std::string_view GasName(std::size_t row) {
  return row < GasCount ? Rows[row].name : std::string_view();
}

bool DenseBeyondEquation(const GasTable& table, std::size_t k, double molarVolume) {
  return molarVolume > 0 && molarVolume * DensestFractionOfCritical < table.vc[k];
}
