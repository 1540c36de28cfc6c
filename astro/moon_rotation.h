#pragma once
// The Moon's orientation in space from the rotation model of the IAU Working
// Group on Cartographic Coordinates and Rotational Elements (report 2009,
// Archinal et al. 2011): the direction of its north pole (alpha0, delta0 in
// the ICRF) and its prime meridian W, with the periodic terms E1 to E13, and
// the angular velocity of the body frame that follows from them.
#include <array>

struct MoonOrientation {
  double poleRa = 0, poleDec = 0;  // alpha0, delta0, radians (ICRF)
  double meridian = 0;             // W, radians, not reduced to one turn
};

// The orientation at a Julian date of TDB (TT serves: they differ by
// milliseconds).
MoonOrientation MoonOrientationAt(double tdbJd);

// The body frame's axes in the ICRF, as the columns of a matrix: x towards
// the prime meridian on the equator, z the north pole.
using Matrix3 = std::array<std::array<double, 3>, 3>;
Matrix3 MoonBodyToIcrf(const MoonOrientation& o);

// The angular velocity of the body frame (rad/s, ICRF): the spin W' about the
// pole plus the slow turning of the pole itself (alpha0' about the ICRF pole,
// -delta0' about the node of the Moon's equator).
std::array<double, 3> MoonSpin(double tdbJd);
