// The yardstick for gaseos calc --batch: the same solve of the same rows in the plainest C++ that
// does it on one thread. It reads the benchmark's own CSV (gas, temperature_F, pressure_psi,
// volume_L, mass_g: the pressure or the volume empty), solves the Beattie-Bridgeman equation as
// the program does (the pressure directly, the molar volume by Newton's method on the quartic
// from the ideal gas's), and writes the input's columns and the program's thirteen
// Beattie-Bridgeman number columns with std::to_chars. Built with GASEOS_FLOOR_REFERENCE it also
// calls the program's reference equation for each row, to price that solve on its own.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef GASEOS_FLOOR_REFERENCE
#include "logic/ReferenceCheck.h"
#endif

namespace {

struct Gas {
  std::string_view name;
  int row;  // in the program's gas table
  double A0, a, B0, b, c, M;
};

// Beattie and Bridgeman's constants, atm L^2/mol^2, L/mol, L/mol, L/mol, L K^3/mol, g/mol.
constexpr Gas Gases[] = {
    {"Helium", 0, 0.0216, 0.05984, 0.014, 0, 40, 4.0026},
    {"Neon", 1, 0.2125, 0.02196, 0.0206, 0, 1010, 20.183},
    {"Argon", 2, 1.2907, 0.02328, 0.03931, 0, 59900, 39.948},
    {"Hydrogen", 3, 0.1975, -0.00506, 0.02096, -0.04359, 504, 2.01594},
    {"Nitrogen", 4, 1.3445, 0.02617, 0.05046, -0.00691, 42000, 28.0134},
    {"Oxygen", 5, 1.4911, 0.02562, 0.04624, 0.004208, 48000, 31.9988},
    {"Air", 6, 1.3012, 0.01931, 0.04611, -0.001101, 43400, 29},
    {"Methane", 9, 2.2769, 0.01855, 0.05587, -0.01587, 128300, 16.04303},
};

constexpr double Patm = 14.6959;  // psi per atm
constexpr double R = 0.08206;     // L atm/(mol K)
constexpr double CubicInchesPerLitre = 61.0237;
constexpr double GramOunces = 0.035274, PoundOunces = 16;

#ifdef GASEOS_FLOOR_REFERENCE
double referenceSum = 0;  // the reference's densities, so that no call is left out
#endif

struct Result {
  double kelvin, P, psiGauge, litres, grams, molarVolume, z;
};

double Kelvin(double tempF) {
  return ((tempF - 32) * 5) / 9 + 273.16;
}

// P(v) at temperature T, atm.
double Pressure(const Gas& g, double T, double v) {
  const double A = (1 - g.a / v) * g.A0;
  const double B = (1 - g.b / v) * g.B0;
  const double eps = g.c / (std::pow(T, 3) * v);
  return (((R * T) * (1 - eps)) * (v + B) - A) / std::pow(v, 2);
}

// The equation times v^4 is a quartic in v; Newton from the ideal gas's v = RT/P.
double MolarVolume(const Gas& g, double T, double P) {
  const double T2 = std::pow(T, 2);
  const double c0 = (R * g.c * g.b * g.B0) / T2;
  const double c1 = (-R) * T * g.b * g.B0 - (R * g.c * g.B0) / T2 + g.a * g.A0;
  const double c2 = R * T * g.B0 - (R * g.c) / T2 - g.A0;
  const double c3 = R * T, c4 = -P;
  double v = (R * T) / P;
  for (int step = 0; step < 100; ++step) {
    const double v2 = std::pow(v, 2), v3 = std::pow(v, 3), v4 = std::pow(v, 4);
    const double f = ((v4 * c4 + v3 * c3) + v2 * c2) + c1 * v + c0;
    const double df = ((v2 * (3 * c3) + v3 * (4 * c4)) + (2 * c2) * v) + c1;
    const double next = v - f / df;
    const bool done = !(std::abs(next - v) > 1e-6);
    v = next;
    if (done) break;
  }
  return v;
}

Result Solve(const Gas& g, double tempF, double psi, double litres, double grams, bool volume) {
  Result r{};
  r.kelvin = Kelvin(tempF);
  r.grams = grams;
  double& P = r.P;
  if (volume) {
    P = (psi + Patm) / Patm;
    r.molarVolume = MolarVolume(g, r.kelvin, P);
    r.litres = (r.molarVolume * grams) / g.M;
  } else {
    r.litres = litres;
    r.molarVolume = (g.M * litres) / grams;
    P = Pressure(g, r.kelvin, r.molarVolume);
  }
  r.psiGauge = (P - 1) * Patm;
  r.z = (P * r.molarVolume) / (R * r.kelvin);
#ifdef GASEOS_FLOOR_REFERENCE
  GasState s;
  s.Patm = Patm;
  s.Rgas = R;
  s.GasIndex = static_cast<float>(g.row);
  s.TempF = tempF;
  s.TempK = r.kelvin;
  s.PressAtm = P;
  s.PsiGauge = r.psiGauge;
  s.VolumeL = r.litres;
  s.MassG = r.grams;
  s.MolarVol = r.molarVolume;
  referenceSum += CheckAgainstReference(s, volume ? Unknown::Volume : Unknown::Pressure).kgPerM3;
#endif
  return r;
}

double Number(std::string_view text) {
  double x = 0;
  std::from_chars(text.data(), text.data() + text.size(), x);
  return x;
}

// Plus zero turns -0 (of an input "-0.0") into 0, which the program writes.
void Append(std::string& out, double x) {
  x += 0.0;
  char text[32];
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15);
  out.push_back(',');
  out.append(text, static_cast<std::size_t>(end.ptr - text));
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* in = argc > 1 ? std::fopen(argv[1], "r") : stdin;
  if (!in) return 2;
  std::string out =
      "gas,temperature_F,pressure_psi,volume_L,mass_g,result_temperature_f,result_temperature_c,"
      "result_temperature_k,result_pressure_psi_gauge,result_pressure_psi_absolute,"
      "result_volume_l,result_volume_cuin,result_mass_g,result_mass_lb,"
      "result_molar_volume_l_per_mol,result_density_kg_per_m3,result_compressibility_factor,"
      "result_ideal_gas_pressure_psi_gauge\n";
  char* line = nullptr;
  std::size_t capacity = 0;
  if (getline(&line, &capacity, in) < 0) return 2;  // the header
  for (ssize_t length; (length = getline(&line, &capacity, in)) > 0;) {
    std::string_view text(line, static_cast<std::size_t>(length));
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::string_view field[5];
    for (int i = 0; i < 5; ++i) {
      const std::size_t comma = std::min(text.find(','), text.size());
      field[i] = text.substr(0, comma);
      text.remove_prefix(std::min(comma + 1, text.size()));
    }
    const Gas* gas = nullptr;
    for (const Gas& g : Gases) gas = g.name == field[0] ? &g : gas;
    if (!gas) return 1;
    const bool volume = field[3].empty();
    const Result r =
        Solve(*gas, Number(field[1]), Number(field[2]), Number(field[3]), Number(field[4]), volume);
    out.append(line, static_cast<std::size_t>(length) - 1);
    const double tempF = Number(field[1]);
    const double idealAtm = (R * r.kelvin) / r.molarVolume;
    for (double x : {tempF, ((tempF - 32) * 5) / 9, r.kelvin, r.psiGauge, r.P * Patm, r.litres,
                     r.litres * CubicInchesPerLitre, r.grams, r.grams * GramOunces / PoundOunces,
                     r.molarVolume, r.grams / r.litres, r.z, (idealAtm - 1) * Patm}) {
      Append(out, x);
    }
    out.push_back('\n');
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::free(line);
#ifdef GASEOS_FLOOR_REFERENCE
  std::fprintf(stderr, "reference densities: %g kg/m3 in all\n", referenceSum);
#endif
  return 0;
}
