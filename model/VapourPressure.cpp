#include "model/VapourPressure.h"

#include <array>
#include <cmath>

#include "model/GasTable.h"
#include "model/ReferenceEquation.h"

namespace {

struct Term {
  double n;
  double exponent;
};

// All ten in one form, ln(p / pc) = (Tc / T) * sum of n * theta^exponent, theta = 1 - T / Tc,
// with each source's own Tc and pc (for air the maxcondentherm); unused terms stay zero.
struct Correlation {
  SaturationRange range;  // lowK, Tc in K, pc in kPa
  std::array<Term, 5> terms;
};

// Helium and neon have none here: the ancillary equations of Ortiz-Vega (2013) and of Katti et
// al. (1986) lie up to 0.14 % and 0.39 % from the saturation of their gases' reference equations
// (Ortiz Vega et al., Thol et al. 2019), so that saturation itself is their vapour pressure.
constexpr std::size_t FirstCorrelated = 2;

constexpr std::array<Correlation, GasCount - FirstCorrelated> Correlations{{
    // Argon: Tegeler, Span & Wagner, J. Phys. Chem. Ref. Data 28, 779-850 (1999).
    {{83.8058, 150.687, 4863.0},
     {{{-5.9409785, 1}, {1.3553888, 1.5}, {-0.46497607, 2}, {-1.5399043, 4.5}}}},
    // Normal hydrogen: Leachman, Jacobsen, Penoncello & Lemmon, J. Phys. Chem. Ref. Data 38,
    // 721-748 (2009), eq. (33) and Table 8.
    {{13.957, 33.145, 1296.4}, {{{-4.89789, 1}, {0.988558, 1.5}, {0.349689, 2}, {0.499356, 2.85}}}},
    // Nitrogen: Span, Lemmon, Jacobsen, Wagner & Yokozeki, J. Phys. Chem. Ref. Data 29,
    // 1361-1433 (2000).
    {{63.151, 126.192, 3395.8},
     {{{-6.12445284, 1}, {1.26327220, 1.5}, {-0.765910082, 2.5}, {-1.77570564, 5}}}},
    // Oxygen: Stewart, Jacobsen & Wagner, J. Phys. Chem. Ref. Data 20, 917-1021 (1991).
    {{54.361, 154.581, 5043.0},
     {{{-6.043938, 1}, {1.175627, 1.5}, {-0.994086, 3}, {-3.456781, 7}, {3.361499, 9}}}},
    // Air, its dew line: Lemmon, Jacobsen, Penoncello & Friend, J. Phys. Chem. Ref. Data 29,
    // 331-385 (2000), from its solidification point to the maxcondentherm.
    {{59.75, 132.6312, 3785.02},
     {{{-0.1567266, 0.5}, {-5.539635, 1}, {0.7567212, 2.5}, {-3.514322, 4}}}},
    // Carbon dioxide: Span & Wagner, J. Phys. Chem. Ref. Data 25, 1509-1596 (1996), eq. (3.13).
    {{216.592, 304.1282, 7377.3},
     {{{-7.0602087, 1}, {1.9391218, 1.5}, {-1.6463597, 2}, {-3.2995634, 4}}}},
    // Ammonia: the ancillary equation of Gao, Wu, Bell, Harvey & Lemmon, J. Phys. Chem. Ref.
    // Data 52, 013102 (2023).
    {{195.49, 405.56, 11363.4}, {{{-7.3128, 1}, {3.8888, 1.5}, {-2.9908, 1.6}, {-2.8636, 3.7}}}},
    // Methane: Setzmann & Wagner, J. Phys. Chem. Ref. Data 20, 1061-1155 (1991), eq. (3.2).
    {{90.6941, 190.564, 4599.2},
     {{{-6.036219, 1}, {1.409353, 1.5}, {-0.4945199, 2}, {-1.443048, 4.5}}}},
}};

}  // namespace

std::optional<SaturationRange> SaturationRangeOf(std::size_t gasRow) {
  if (gasRow >= GasCount) return std::nullopt;
  if (gasRow < FirstCorrelated) {
    const ReferenceSource* source = ReferenceSourceOf(gasRow);
    return SaturationRange{source->minK, source->criticalK, source->criticalPa / 1000};
  }
  return Correlations[gasRow - FirstCorrelated].range;
}

std::optional<double> VapourPressureKPa(std::size_t gasRow, double kelvin) {
  const std::optional<SaturationRange> range = SaturationRangeOf(gasRow);
  if (!range || !std::isfinite(kelvin) || kelvin < range->lowK || kelvin > range->criticalK) {
    return std::nullopt;
  }
  if (gasRow < FirstCorrelated) {
    const ReferenceSaturationOutcome sat = ReferenceSaturationAt(gasRow, kelvin);
    if (!sat.ok()) return std::nullopt;
    return sat.saturation.pascal / 1000;
  }
  // kelvin <= Tc keeps theta at 0 or above, so no power of a negative number is taken.
  const double theta = 1 - kelvin / range->criticalK;
  double sum = 0;
  for (const Term& term : Correlations[gasRow - FirstCorrelated].terms)
    sum += term.n * std::pow(theta, term.exponent);
  return range->criticalKPa * std::exp(range->criticalK / kelvin * sum);
}
