#pragma once
// The shortest path between two points on the WGS-84 ellipsoid, by Karney's
// solution of the inverse geodesic problem (C. F. F. Karney, "Algorithms for
// geodesics", J. Geodesy 87, 2013: series in the third flattening to sixth
// order, Newton's method on the azimuth at the first point, an astroid for
// the start near the antipode). Good to round-off for any two points.

struct GeodesicPath {
  double km = 0;
  // Azimuths of the path at its two ends, radians clockwise from north, in
  // [0, 2 pi): at the first point, towards the second; at the second, the
  // direction the path goes on in, away from the first.
  double azimuth1 = 0, azimuth2 = 0;
};

// Positions in radians, north and east positive.
GeodesicPath Wgs84Inverse(double lat1, double lon1, double lat2, double lon2);

// From the second point back to the first along the same path: the reverse
// of its azimuth there, radians in [0, 2 pi).
double BackBearing(const GeodesicPath& path);
