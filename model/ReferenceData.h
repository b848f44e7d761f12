#pragma once
// The coefficient tables of the reference equations, as ReferenceTables.cpp holds them; only
// ReferenceEquation.cpp reads them.

#include <array>
#include <span>
#include <string_view>

#include "model/GasTable.h"

// n tau^t delta^d exp(-delta^l), without the exponential where l = 0.
struct PowerTerm {
  double n, t;
  int d, l;
};

// n tau^t delta^d exp(-eta (delta - epsilon)^2) times, in tau, exp(-beta (tau - gamma)^2) when
// b = 0 (the Gaussian bell-shaped terms) or exp(1 / (b + beta (tau - gamma)^2)) when b > 0
// (ammonia's associating terms).
struct BellTerm {
  double n, t;
  int d;
  double eta, epsilon, beta, gamma, b;
};

// Carbon dioxide's n Delta^b delta psi near the critical point.
struct NonAnalyticTerm {
  double n, a, b, beta, A, B, C, D;
};

// theta = 1 - T / Tr; Exponential: r exp(f sum), OnePlus: r (1 + f sum), where sum is that of
// n theta^t and f is Tr / T or 1.
enum class AncillaryForm { None, Exponential, OnePlus };

struct Ancillary {
  AncillaryForm form = AncillaryForm::None;
  bool overReducedT = false;
  double Tr = 0, reducing = 0;
  double maxErrorPercent = 0;  // over its whole range, as the transcription states it
  int count = 0;
  std::array<double, 8> n{}, t{};
};

struct ReferenceData {
  std::string_view gas, shortName, citation, transcription;
  std::span<const PowerTerm> power;
  std::span<const BellTerm> bell;
  std::span<const NonAnalyticTerm> nonAnalytic;
  double reducingK, reducingMolPerM3;
  double criticalK, criticalPa, criticalMolPerM3;
  double kgPerMol, gasConstant;
  double minK, maxK, maxPa;
  // Vapour pressure (for air its dew line), bubble line (air only), saturated liquid, vapour.
  Ancillary pressure, bubble, liquid, vapour;
  bool pseudoPure;
};

extern const std::array<ReferenceData, GasCount> ReferenceTables;
