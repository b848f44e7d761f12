// The yardstick for gaseos calc --batch: the same solve of the same rows in the plainest C++ that
// does it on one thread. It reads the benchmark's own CSV (gas, temperature_F, pressure_psi,
// volume_L, mass_g: the pressure or the volume empty), solves the Beattie-Bridgeman equation as
// the program does (the pressure directly, the molar volume by Newton's method on the quartic
// from the ideal gas's), and writes the input's columns and every column the program writes, the
// numbers with std::to_chars. Built with GASEOS_FLOOR_REFERENCE it also calls the program's
// reference equation for each row, to price that solve on its own, and writes its columns and
// its note; without, those columns stay empty, as the program's --no-reference leaves them.
// It writes only what the benchmark's rows call for (every row a gas state, no liquid, no
// failure); the driver's comparison with the program's output is the check that it does.

#include <cctype>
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
  double vc;  // critical molar volume, L/mol
};

// Beattie and Bridgeman's constants, atm L^2/mol^2, L/mol, L/mol, L/mol, L K^3/mol, g/mol; the
// critical molar volumes as the program's table has them.
constexpr Gas Gases[] = {
    {"Helium", 0, 0.0216, 0.05984, 0.014, 0, 40, 4.0026, 0.0578},
    {"Neon", 1, 0.2125, 0.02196, 0.0206, 0, 1010, 20.183, 0.0417},
    {"Argon", 2, 1.2907, 0.02328, 0.03931, 0, 59900, 39.948, 0.0749},
    {"Hydrogen", 3, 0.1975, -0.00506, 0.02096, -0.04359, 504, 2.01594, 0.0649},
    {"Nitrogen", 4, 1.3445, 0.02617, 0.05046, -0.00691, 42000, 28.0134, 0.0899},
    {"Oxygen", 5, 1.4911, 0.02562, 0.04624, 0.004208, 48000, 31.9988, 0.0780},
    {"Air", 6, 1.3012, 0.01931, 0.04611, -0.001101, 43400, 29, 0.0883},
    {"Methane", 9, 2.2769, 0.01855, 0.05587, -0.01587, 128300, 16.04303, 0.0993},
};

constexpr double Patm = 14.6959;  // psi per atm
constexpr double R = 0.08206;     // L atm/(mol K)
constexpr double CubicInchesPerLitre = 61.0237;
constexpr double GramOunces = 0.035274, PoundOunces = 16;
constexpr double PascalsPerPsi = 6894.757, PsiPerPascal = 0.000145038;

#ifdef GASEOS_FLOOR_REFERENCE
double referenceSum = 0;  // the reference's densities, so that no call is left out
#endif

struct Result {
  double kelvin, P, psiGauge, litres, grams, molarVolume, z;
  double lastStep;  // of Newton's method; negative for a pressure solve, which takes none
#ifdef GASEOS_FLOOR_REFERENCE
  ReferenceCheck reference;
#endif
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
double MolarVolume(const Gas& g, double T, double P, double& lastStep) {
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
    lastStep = std::abs(next - v);
    v = next;
    if (!(lastStep > 1e-6)) break;
  }
  return v;
}

Result Solve(const Gas& g, double tempF, double psi, double litres, double grams, bool volume) {
  Result r{};
  r.kelvin = Kelvin(tempF);
  r.grams = grams;
  r.lastStep = -1;
  double& P = r.P;
  if (volume) {
    P = (psi + Patm) / Patm;
    r.molarVolume = MolarVolume(g, r.kelvin, P, r.lastStep);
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
  r.reference = CheckAgainstReference(s, volume ? Unknown::Volume : Unknown::Pressure);
  referenceSum += r.reference.kgPerM3;
#endif
  return r;
}

double Number(std::string_view text) {
  double x = 0;
  std::from_chars(text.data(), text.data() + text.size(), x);
  return x;
}

// As the program writes a number: 15 significant digits, plain from 1e-5 on (where to_chars
// turns to an exponent below 1e-4), an exponent without a leading zero ("1.8e-7"), never "-0".
void Write(std::string& out, double x) {
  x += 0.0;
  char text[48];
  const bool belowTenThousandth = std::abs(x) >= 1e-5 && std::abs(x) < 1e-4;
  char* end = belowTenThousandth
                  ? std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 19).ptr
                  : std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15).ptr;
  std::string_view written(text, static_cast<std::size_t>(end - text));
  if (belowTenThousandth) {
    while (written.ends_with('0')) written.remove_suffix(1);
  }
  const std::size_t e = written.find('e');
  if (e != std::string_view::npos && written[e + 2] == '0') {
    out.append(written.substr(0, e + 2)).append(written.substr(e + 3));
  } else {
    out.append(written);
  }
}

void Append(std::string& out, double x) {
  out.push_back(',');
  Write(out, x);
}

// The last Newton step as the program shows it: its shortest decimal text cut after nine
// decimals.
double NineDecimals(double step) {
  char text[400];
  char* end = std::to_chars(text, text + sizeof text, step, std::chars_format::fixed).ptr;
  std::string_view written(text, static_cast<std::size_t>(end - text));
  const std::size_t point = written.find('.');
  if (point != std::string_view::npos && written.size() > point + 10) {
    written = written.substr(0, point + 10);
  }
  return Number(written);
}

#ifdef GASEOS_FLOOR_REFERENCE
// The gas's name in the middle of a sentence.
std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A figure of the reference's note: four significant digits.
std::string FourDigits(double x) {
  char text[48];
  char* end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 3).ptr;
  std::string four;
  Write(four, Number(std::string_view(text, static_cast<std::size_t>(end - text))));
  return four;
}
#endif

// The notes' cell: the notes, "; " between two, quoted where they hold a comma.
void AppendNotes(std::string& out, const Gas& g, const Result& r, bool volume) {
  std::string notes;
  if (r.molarVolume * 0.8 < g.vc) {
    notes = "The density is beyond what the equation handles well (above 0.8 of ";
    notes.append(g.name).append("'s critical density)");
  }
#ifdef GASEOS_FLOOR_REFERENCE
  const ReferenceCheck& c = r.reference;
  if (std::abs(c.deviationPercent) > 1) {
    char percent[32];
    char* end = std::to_chars(percent, percent + sizeof percent, std::abs(c.deviationPercent),
                              std::chars_format::fixed, 1)
                    .ptr;
    if (!notes.empty()) notes += "; ";
    notes.append("The reference equation for ").append(Lower(g.name)).append(" (");
    notes.append(ReferenceSourceOf(static_cast<std::size_t>(g.row))->shortName).append(") gives ");
    notes.append(FourDigits(volume ? c.litres : c.psiGauge)).append(volume ? " liters" : " psi");
    notes.append(" here: this result is ").append(percent, end);
    notes.append(c.deviationPercent > 0 ? " % high" : " % low");
  }
#else
  (void)volume;
#endif
  out.push_back(',');
  if (notes.find(',') == std::string::npos) {
    out.append(notes);
  } else {
    out.append("\"").append(notes).append("\"");
  }
}

void AppendReference(std::string& out, const Result& r, int row) {
#ifdef GASEOS_FLOOR_REFERENCE
  const ReferenceCheck& c = r.reference;
  const ReferenceSource& source = *ReferenceSourceOf(static_cast<std::size_t>(row));
  out.append(",\"").append(source.shortName).append(": ").append(source.citation).append("\"");
  for (double x : {c.psiGauge, c.litres, c.grams, c.kgPerM3}) Append(out, x);
  out.append(",").append(ReferencePhaseWord(c.phase));
  Append(out, c.deviationPercent);
#else
  (void)r;
  (void)row;
  out.append(",,,,,,,");
#endif
}

void AppendRow(std::string& out, const Gas& g, double tempF, double psi, const Result& r,
               bool volume) {
  out.append(",").append(g.name);
  const double idealAtm = (R * r.kelvin) / r.molarVolume;
  const double pascals = volume ? psi / PsiPerPascal : r.psiGauge * PascalsPerPsi;
  for (double x :
       {tempF, ((tempF - 32) * 5) / 9, r.kelvin, r.psiGauge, r.P * Patm, pascals, r.litres,
        r.litres * CubicInchesPerLitre, r.grams, r.grams * GramOunces / PoundOunces, r.molarVolume,
        r.grams / r.litres, r.z, (idealAtm - 1) * Patm}) {
    Append(out, x);
  }
  AppendReference(out, r, g.row);
  out.append(volume ? ",volume," : ",pressure,");
  if (volume) Write(out, NineDecimals(r.lastStep));
  AppendNotes(out, g, r, volume);
  out.append(",\n");  // the error: none
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* in = argc > 1 ? std::fopen(argv[1], "r") : stdin;
  if (!in) return 2;
  std::string out =
      "gas,temperature_F,pressure_psi,volume_L,mass_g,result_gas,result_temperature_f,"
      "result_temperature_c,result_temperature_k,result_pressure_psi_gauge,"
      "result_pressure_psi_absolute,result_pressure_pa_gauge,result_volume_l,result_volume_cuin,"
      "result_mass_g,result_mass_lb,result_molar_volume_l_per_mol,result_density_kg_per_m3,"
      "result_compressibility_factor,result_ideal_gas_pressure_psi_gauge,"
      "result_reference_equation,result_reference_pressure_psi_gauge,result_reference_volume_l,"
      "result_reference_mass_g,result_reference_density_kg_per_m3,result_reference_state,"
      "result_reference_deviation_percent,result_computed,result_last_newton_step_l_per_mol,"
      "result_notes,result_error\n";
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
    const double tempF = Number(field[1]), psi = Number(field[2]);
    const Result r = Solve(*gas, tempF, psi, Number(field[3]), Number(field[4]), volume);
    out.append(line, static_cast<std::size_t>(length) - 1);
    AppendRow(out, *gas, tempF, psi, r, volume);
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
