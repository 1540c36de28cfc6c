#include "astro/echo_spread.h"

#include <cmath>

namespace {

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const Vec3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

Vec3 ApparentRotation(const Vec3& spin, const Vec3& u, const Vec3& uRate) {
  const Vec3 turn = Cross(u, uRate);
  return {spin[0] - turn[0], spin[1] - turn[1], spin[2] - turn[2]};
}

double OwnEchoSpreadHz(const Vec3& omega, const Vec3& u, double hz) {
  // |omega x u| is |omega_perp| for a unit u.
  return 4 * std::fabs(hz) * kMoonRadius * Length(Cross(omega, u)) / kLightSpeed;
}

double PathSpreadHz(const Vec3& omegaHome, const Vec3& uHome, const Vec3& omegaDx, const Vec3& uDx, double hz) {
  const Vec3 h = Cross(omegaHome, uHome), d = Cross(omegaDx, uDx);
  const Vec3 sum = {h[0] + d[0], h[1] + d[1], h[2] + d[2]};
  return 2 * std::fabs(hz) * kMoonRadius * Length(sum) / kLightSpeed;
}
