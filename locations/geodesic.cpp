#include "locations/geodesic.h"

#include <cmath>
#include <utility>

double Sub2510(double si, double co) {
  constexpr double kPi = 3.14159265359, kHalfPi = 1.57079632679;
  const double a = std::fabs(si), b = std::fabs(co);
  if (a == 0 && b == 0) return kHalfPi;
  double th = a > b ? kHalfPi - std::atan(b / a) : std::atan(a / b);
  if (co < 0) th = kPi - th;
  if (si < 0) th = -th;
  return th;
}

double Sub2500(double th, double f) { return Sub2510(std::sin(th) * f, std::cos(th)); }

Geodesic EllipsoidDistance(double homeN, double homeE, double dxN, double dxE) {
  double n1 = Sub2500(homeN, DiBA);
  double n2 = Sub2500(dxN, DiBA);
  // Central angle between the two points on the sphere of centric latitudes.
  double co = std::cos(homeE - dxE) * std::cos(n1) * std::cos(n2) + std::sin(n1) * std::sin(n2);
  const double ca = Sub2510(std::sqrt(std::fabs(1 - co * co)), co);
  Geodesic g;
  g.bearing = Sub2510(std::sin(dxE - homeE) * std::cos(n2) * std::cos(n1), std::sin(n2) - std::sin(n1) * std::cos(ca));
  if (g.bearing < 0) g.bearing += 6.28318530718;
  if (n1 >= n2) std::swap(n1, n2);
  const double xi = Sub2510(std::sin(n1) * std::sin(ca), std::sin(n2) - std::cos(ca) * std::sin(n1));
  const double t1 = std::sin(xi), t2 = std::sin(xi + ca);
  const double si = std::fabs(t1) > std::fabs(t2) ? std::sin(n1) / t1 : std::sin(n2) / t2;
  const double al = Sub2510(si, DiBB / DiAA * std::sqrt(std::fabs(1 - si * si)));
  const double ep = std::sin(al) * std::sin(al) * (1 - DiBA);
  const double f = 1 / std::sqrt(1 - ep);
  const double a1 = Sub2500(xi, f), a2 = Sub2500(xi + ca, f);
  g.km = ((a2 - a1) * (1 - ep / 4) - (std::sin(2 * a2) - std::sin(2 * a1)) * ep / 8) * DiAA;
  return g;
}
