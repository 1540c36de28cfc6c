#include "astro/ephemeris.h"

#include <erfa.h>

#include <cmath>

#include "shared/state.h"

namespace {
constexpr double kEarthRadiusKm = 6378;
constexpr double kMoonMeanDistanceKm = 384401;
// Earth's rotation rate (rad/s) times 1000: turns the rotation term in km into m/s.
constexpr double kRotationFactor = 0.0729212;
}  // namespace

void Sun_Position() {
  auto& s = state;
  s.D = s.GM / 24 + s.DN;
  s.MS = FNC(s.D / 365.2442 - 0.010452395) * s.TP;
  constexpr double e = 0.016718;
  double E = s.MS;
  // Newton's method on Kepler's equation; converges in a handful of passes.
  for (int pass = 0; pass < 50; ++pass) {
    const double d = E - e * std::sin(E) - s.MS;
    if (std::fabs(d) < 0.0000001) break;
    E = E - d / (1 - e * std::cos(E));
  }
  const double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * TAN(E / 2));
  s.EN = 0;
  s.EW = v + 4.932237686;
}

void Moon_Position() {
  auto& s = state;
  s.D = s.GM / 24 + s.DN;
  s.EW = FNB(s.D * 0.229971506 + 1.134193);
  s.MM = FNB(s.D * 0.228027135 + 1.319238);
  const double Ms = FNB(s.D * 0.01720196977 + 6.217512);
  const double D2 = 2 * FNB(s.D * 0.212768711 + 2.550677);
  const double F = FNB(s.D * 0.230895723 + 4.7652214);

  s.EW = 0.01148 * std::sin(D2) + s.EW + 0.10976 * std::sin(s.MM) - 0.022235 * std::sin(s.MM - D2);
  s.EW = s.EW - 0.003246 * std::sin(Ms) + 0.003735 * std::sin(2 * s.MM) - 0.0019897 * std::sin(2 * F);
  s.EW = s.EW - 0.0010297 * std::sin(2 * s.MM - D2) - 0.0009948 * std::sin(s.MM + Ms - D2);

  s.EN = 0.011507 * std::sin(D2) + F + 0.10873924 * std::sin(s.MM) - 0.0222006 * std::sin(s.MM - D2);
  s.EN = 0.0897797 * std::sin(s.EN) - 0.002548 * std::sin(F - D2);
}

void Precess_to_Date(double ra2000, double dec2000) {
  auto& s = state;
  // Julian date of the moment; TT runs about a minute ahead of UTC, which
  // moves the precession by a few millionths of a degree.
  constexpr double kEpochJd = 2444238.5;  // day number 0
  double bp[3][3], p[3], q[3];
  eraPmat06(kEpochJd + s.DN, s.GM / 24, bp);
  eraS2c(ra2000, dec2000, p);
  eraRxp(bp, p, q);
  eraC2s(q, &s.RA, &s.DC);
  s.RA = eraAnp(s.RA);
  if (s.RA <= 0) s.RA = s.RA + s.TP;
}

void Ecliptic_to_Equatorial_Conversion() {
  auto& s = state;
  s.SI = std::sin(s.EN) * s.C1 + std::cos(s.EN) * s.S1 * std::sin(s.EW);
  s.CO = CosFromSin(s.SI);
  ARC_TAN_Routine();
  s.DC = s.TH;
  s.SI = std::sin(s.EW) * s.C1 - TAN(s.EN) * s.S1;
  s.CO = std::cos(s.EW);
  ARC_TAN_Routine();
  s.RA = s.TH;
  if (s.RA <= 0) s.RA = s.RA + s.TP;
}

void Equatorial_Coordinates_to_Elevation_Conversion() {
  auto& s = state;
  s.GH = FNC(s.GS / 24 - s.RA / s.TP) * s.TP;
  s.LH = s.GH + s.E;
  s.SI = std::cos(s.LH) * std::cos(s.DC) * std::cos(s.N) + std::sin(s.DC) * std::sin(s.N);
  s.CO = CosFromSin(s.SI);
  ARC_TAN_Routine();
  s.EL = s.TH;
}

void Equatorial_Coordinates_to_Azimuth_Conversion() {
  auto& s = state;
  s.SI = -std::sin(s.LH) * std::cos(s.DC) * std::cos(s.N);
  s.CO = std::sin(s.DC) - std::sin(s.N) * std::sin(s.EL);
  ARC_TAN_Routine();
  s.AZ = s.TH;
  if (s.AZ <= 0) s.AZ = s.AZ + s.TP;
}

void Moon_Distance_and_Parallax_correction() {
  auto& s = state;
  s.RO = 0.996986 / (1 + 0.0549 * std::cos(s.MM + 0.10976 * std::sin(s.MM)));
  // The horizontal parallax shrinks as the Moon recedes.
  s.CE = s.EL - 0.0166 / s.RO * std::cos(s.EL);
}

void Moon_Radial_Velocity() {
  auto& s = state;
  const double v = s.MM + 0.10976 * std::sin(s.MM);
  s.DV = 0.01255 * s.RO * s.RO * std::sin(v) * (1 + 0.10976 * std::cos(s.MM));
  s.DV = s.DV * 4449;
  const double w = kEarthRadiusKm * kMoonMeanDistanceKm * std::cos(s.DC) * std::cos(s.N) * std::sin(s.LH) /
                   std::sqrt(kMoonMeanDistanceKm * kMoonMeanDistanceKm -
                             2 * kMoonMeanDistanceKm * kEarthRadiusKm * std::sin(s.EL));
  s.DV = w * kRotationFactor + s.DV;
}
