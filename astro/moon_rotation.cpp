#include "astro/moon_rotation.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kJ2000 = 2451545.0;
constexpr double kSecondsPerDay = 86400;

// E_i = a + b d (degrees, d days from J2000).
struct Argument {
  double a, b;
};
constexpr Argument kE[13] = {
    {125.045, -0.0529921}, {250.089, -0.1059842}, {260.008, 13.0120009}, {176.625, 13.3407154},
    {357.529, 0.9856003},  {311.589, 26.4057084}, {134.963, 13.0649930}, {276.617, 0.3287146},
    {34.226, 1.7484877},   {15.134, -0.1589763},  {119.743, 0.0036096},  {239.961, 0.1643573},
    {25.053, 12.9590088},
};
// Coefficients (degrees) of sin E_i in alpha0, cos E_i in delta0, sin E_i in W.
constexpr double kRaTerms[13] = {-3.8787, -0.1204, 0.0700, -0.0172, 0, 0.0072, 0, 0, 0, -0.0052, 0, 0, 0.0043};
constexpr double kDecTerms[13] = {1.5419, 0.0239, -0.0278, 0.0068, 0, -0.0029, 0.0009, 0, 0, 0.0008, 0, 0, -0.0009};
constexpr double kWTerms[13] = {3.5610,  0.1208, -0.0642, 0.0158, 0.0252, -0.0066, -0.0047,
                                -0.0046, 0.0028, 0.0052,  0.0040, 0.0019, -0.0044};

// The angles (degrees) and their rates (degrees per day).
struct Angles {
  double ra, dec, w;
  double raRate, decRate, wRate;
};

Angles AnglesAt(double tdbJd) {
  const double d = tdbJd - kJ2000;
  const double T = d / 36525;
  Angles x{269.9949 + 0.0031 * T, 66.5392 + 0.0130 * T, 38.3213 + 13.17635815 * d - 1.4e-12 * d * d,
           0.0031 / 36525,        0.0130 / 36525,       13.17635815 - 2.8e-12 * d};
  for (int i = 0; i < 13; ++i) {
    const double e = (kE[i].a + kE[i].b * d) * kDeg;
    const double rate = kE[i].b * kDeg;  // radians per day
    const double s = std::sin(e), c = std::cos(e);
    x.ra += kRaTerms[i] * s;
    x.raRate += kRaTerms[i] * c * rate;
    x.dec += kDecTerms[i] * c;
    x.decRate -= kDecTerms[i] * s * rate;
    x.w += kWTerms[i] * s;
    x.wRate += kWTerms[i] * c * rate;
  }
  return x;
}

}  // namespace

MoonOrientation MoonOrientationAt(double tdbJd) {
  const Angles x = AnglesAt(tdbJd);
  return {x.ra * kDeg, x.dec * kDeg, x.w * kDeg};
}

Matrix3 MoonBodyToIcrf(const MoonOrientation& o) {
  const double sa = std::sin(o.poleRa), ca = std::cos(o.poleRa);
  const double sd = std::sin(o.poleDec), cd = std::cos(o.poleDec);
  const double sw = std::sin(o.meridian), cw = std::cos(o.meridian);
  const std::array<double, 3> pole = {cd * ca, cd * sa, sd};
  const std::array<double, 3> node = {-sa, ca, 0};  // ascending node of the equator, at alpha0 + 90 degrees
  const std::array<double, 3> east = {-sd * ca, -sd * sa, cd};  // pole x node: 90 degrees on along the equator
  Matrix3 m{};
  for (int i = 0; i < 3; ++i) {
    m[i][0] = cw * node[i] + sw * east[i];
    m[i][1] = -sw * node[i] + cw * east[i];
    m[i][2] = pole[i];
  }
  return m;
}

std::array<double, 3> MoonSpin(double tdbJd) {
  const Angles x = AnglesAt(tdbJd);
  const double a = x.ra * kDeg, dl = x.dec * kDeg;
  const double perSecond = kDeg / kSecondsPerDay;
  const double w = x.wRate * perSecond, ra = x.raRate * perSecond, dec = x.decRate * perSecond;
  const double cd = std::cos(dl);
  return {w * cd * std::cos(a) + dec * std::sin(a), w * cd * std::sin(a) - dec * std::cos(a), w * std::sin(dl) + ra};
}
