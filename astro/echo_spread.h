#pragma once
// How far the Moon's surface smears an echo in frequency (libration spread).
//
// Seen from a station the Moon turns with its apparent angular velocity
//   omega = spin - u x u'
// where spin is its rotation in space, u the unit vector from the station to
// the Moon and u' its rate (u x u' = (r x v) / |r|^2 for the Moon's position r
// and velocity v relative to the station). A point p of the surface (from the
// centre, |p| = R) then moves along the line of sight at -(omega x u) . p
// relative to the centre; the parts of omega along u do nothing.
//
// Own echo: the Doppler of a point is -2 f (range rate) / c, and the two limb
// points that move fastest towards and away from the station lie 2 R |omega x u|
// apart in range rate, so the echo is
//   spread = 4 f R |omega_perp| / c,   omega_perp = omega - (omega . u) u.
// Home -> Moon -> DX: a point shifts the signal by -f (rate_home + rate_dx) / c,
// the sum of the two stations' limb velocities, -(omega_h x u_h + omega_d x u_d) . p,
// whose extremes over the Moon's sphere are +-R |L|, so
//   spread = 2 f R |L| / c,   L = omega_h x u_h + omega_d x u_d,
// which for two stations at one place is the own-echo figure.
#include <array>

using Vec3 = std::array<double, 3>;

inline constexpr double kMoonRadius = 1737.4e3;     // m, the IAU mean radius
inline constexpr double kLightSpeed = 299792458.0;  // m/s

// spin - u x uRate: the apparent angular velocity (rad/s) of the Moon for a
// station that sees it along the unit vector u turning at uRate (1/s).
Vec3 ApparentRotation(const Vec3& spin, const Vec3& u, const Vec3& uRate);

// 4 f R |omega_perp| / c, in Hz at hz.
double OwnEchoSpreadHz(const Vec3& omega, const Vec3& u, double hz);

// 2 f R |omega_h x u_h + omega_d x u_d| / c, in Hz at hz.
double PathSpreadHz(const Vec3& omegaHome, const Vec3& uHome, const Vec3& omegaDx, const Vec3& uDx, double hz);

// The time a signal takes along a path of that many metres, seconds.
inline double PathDelay(double metres) { return metres / kLightSpeed; }
