#include "astro/ephemeris.h"

#include <erfa.h>

#include <cmath>

namespace {
constexpr double kEarthRadiusKm = 6378;
constexpr double kMoonMeanDistanceKm = 384401;
// Earth's rotation rate (rad/s) times 1000: turns the rotation term in km into m/s.
constexpr double kRotationFactor = 0.0729212;
}  // namespace

namespace k = astro_constants;

void Sun_Position(ClassicState& c) {
  c.D = c.GM / 24 + c.DN;
  c.MS = FNC(c.D / 365.2442 - 0.010452395) * k::TP;
  constexpr double e = 0.016718;
  double E = c.MS;
  // Newton's method on Kepler's equation; converges in a handful of passes.
  for (int pass = 0; pass < 50; ++pass) {
    const double d = E - e * std::sin(E) - c.MS;
    if (std::fabs(d) < 0.0000001) break;
    E = E - d / (1 - e * std::cos(E));
  }
  const double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * TAN(E / 2));
  c.EN = 0;
  c.EW = v + 4.932237686;
}

void Moon_Position(ClassicState& c) {
  c.D = c.GM / 24 + c.DN;
  c.EW = FNB(c.D * 0.229971506 + 1.134193);
  c.MM = FNB(c.D * 0.228027135 + 1.319238);
  const double Ms = FNB(c.D * 0.01720196977 + 6.217512);
  const double D2 = 2 * FNB(c.D * 0.212768711 + 2.550677);
  const double F = FNB(c.D * 0.230895723 + 4.7652214);

  c.EW = 0.01148 * std::sin(D2) + c.EW + 0.10976 * std::sin(c.MM) - 0.022235 * std::sin(c.MM - D2);
  c.EW = c.EW - 0.003246 * std::sin(Ms) + 0.003735 * std::sin(2 * c.MM) - 0.0019897 * std::sin(2 * F);
  c.EW = c.EW - 0.0010297 * std::sin(2 * c.MM - D2) - 0.0009948 * std::sin(c.MM + Ms - D2);

  c.EN = 0.011507 * std::sin(D2) + F + 0.10873924 * std::sin(c.MM) - 0.0222006 * std::sin(c.MM - D2);
  c.EN = 0.0897797 * std::sin(c.EN) - 0.002548 * std::sin(F - D2);
}

void Precess_to_Date(ClassicState& c, double ra2000, double dec2000) {
  // Julian date of the moment; TT runs about a minute ahead of UTC, which
  // moves the precession by a few millionths of a degree.
  constexpr double kEpochJd = 2444238.5;  // day number 0
  double bp[3][3], p[3], q[3];
  eraPmat06(kEpochJd + c.DN, c.GM / 24, bp);
  eraS2c(ra2000, dec2000, p);
  eraRxp(bp, p, q);
  eraC2s(q, &c.RA, &c.DC);
  c.RA = eraAnp(c.RA);
  if (c.RA <= 0) c.RA = c.RA + k::TP;
}

void Ecliptic_to_Equatorial_Conversion(ClassicState& c) {
  c.SI = std::sin(c.EN) * k::C1 + std::cos(c.EN) * k::S1 * std::sin(c.EW);
  c.CO = CosFromSin(c.SI);
  ARC_TAN_Routine(c);
  c.DC = c.TH;
  c.SI = std::sin(c.EW) * k::C1 - TAN(c.EN) * k::S1;
  c.CO = std::cos(c.EW);
  ARC_TAN_Routine(c);
  c.RA = c.TH;
  if (c.RA <= 0) c.RA = c.RA + k::TP;
}

void Equatorial_Coordinates_to_Elevation_Conversion(ClassicState& c) {
  c.GH = FNC(c.GS / 24 - c.RA / k::TP) * k::TP;
  c.LH = c.GH + c.E;
  c.SI = std::cos(c.LH) * std::cos(c.DC) * std::cos(c.N) + std::sin(c.DC) * std::sin(c.N);
  c.CO = CosFromSin(c.SI);
  ARC_TAN_Routine(c);
  c.EL = c.TH;
}

void Equatorial_Coordinates_to_Azimuth_Conversion(ClassicState& c) {
  c.SI = -std::sin(c.LH) * std::cos(c.DC) * std::cos(c.N);
  c.CO = std::sin(c.DC) - std::sin(c.N) * std::sin(c.EL);
  ARC_TAN_Routine(c);
  c.AZ = c.TH;
  if (c.AZ <= 0) c.AZ = c.AZ + k::TP;
}

void Moon_Distance_and_Parallax_correction(ClassicState& c) {
  c.RO = 0.996986 / (1 + 0.0549 * std::cos(c.MM + 0.10976 * std::sin(c.MM)));
  // The horizontal parallax shrinks as the Moon recedes.
  c.CE = c.EL - 0.0166 / c.RO * std::cos(c.EL);
}

void Moon_Radial_Velocity(ClassicState& c) {
  const double v = c.MM + 0.10976 * std::sin(c.MM);
  c.DV = 0.01255 * c.RO * c.RO * std::sin(v) * (1 + 0.10976 * std::cos(c.MM));
  c.DV = c.DV * 4449;
  const double w = kEarthRadiusKm * kMoonMeanDistanceKm * std::cos(c.DC) * std::cos(c.N) * std::sin(c.LH) /
                   std::sqrt(kMoonMeanDistanceKm * kMoonMeanDistanceKm -
                             2 * kMoonMeanDistanceKm * kEarthRadiusKm * std::sin(c.EL));
  c.DV = w * kRotationFactor + c.DV;
}
