#pragma once
// Distance and bearing between two stations on an ellipsoidal Earth
// (equatorial radius 6378.16 km, polar radius 6356.77 km).

inline constexpr double DiAA = 6378.16;                  // equatorial radius, km
inline constexpr double DiBB = 6356.77;                  // polar radius, km
inline constexpr double DiBA = DiBB * DiBB / (DiAA * DiAA);  // squared axis ratio

// Four-quadrant arc tangent of si over co in (-pi, pi]; both 0 give pi / 2.
double Sub2510(double si, double co);
// A geographic latitude th turned by the factor f (DiBA: the latitude seen
// from the Earth's centre).
double Sub2500(double th, double f);

struct Geodesic {
  double km = 0;       // distance
  double bearing = 0;  // from the first point to the second, radians clockwise from north, [0, 2 pi)
};

// Positions in radians, north and east positive.
Geodesic EllipsoidDistance(double homeN, double homeE, double dxN, double dxE);
