// The WGS-84 inverse geodesic against published figures and cases whose
// answer follows from the ellipsoid's symmetry alone:
//  - Karney, "Algorithms for geodesics" (2013), the worked inverse example:
//    30 S to 29.9 N, 179.8 degrees of longitude apart (nearly antipodal);
//  - GeographicLib's documented example, Wellington to Salamanca;
//  - GeographicLib's figure for the shipped home (Melbourne, 37 30 S,
//    145 05 E) to the centre of FN42ch (42.3125 N, 71.791667 W): back
//    bearing 267.475 degrees;
//  - along the equator (a times the longitude difference, due east), a
//    quarter meridian (10001.965729 km, due north), and the point and mirror
//    symmetries that fix the far azimuth from the near one.
#include "locations/wgs84_geodesic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDeg = M_PI / 180;

struct Published {
  const char* name;
  double lat1, lon1, lat2, lon2;  // degrees
  double km, azimuth1, azimuth2;  // degrees
  double kmTolerance, degTolerance;
};

TEST(Wgs84Inverse, PublishedFigures) {
  const Published cases[] = {
      {"Karney's worked example", -30, 0, 29.9, 179.8, 19989.83282761, 161.890524736, 18.090737246, 1e-8, 1e-9},
      {"Wellington to Salamanca", -41.32, 174.81, 40.96, -5.50, 19959.679267, 161.067669986, 18.825195123, 1e-6, 1e-9},
      {"Melbourne to FN42ch", -37.5, 145 + 5 / 60.0, 42.3125, -(71 + 47.5 / 60), 16849.590, 68.662, 87.475, 1e-3, 1e-3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GeodesicPath p = Wgs84Inverse(c.lat1 * kDeg, c.lon1 * kDeg, c.lat2 * kDeg, c.lon2 * kDeg);
    EXPECT_NEAR(p.km, c.km, c.kmTolerance);
    EXPECT_NEAR(p.azimuth1 / kDeg, c.azimuth1, c.degTolerance);
    EXPECT_NEAR(p.azimuth2 / kDeg, c.azimuth2, c.degTolerance);
    EXPECT_NEAR(BackBearing(p) / kDeg, c.azimuth2 + 180, c.degTolerance);
  }
  const GeodesicPath home = Wgs84Inverse(-37.5 * kDeg, (145 + 5 / 60.0) * kDeg, 42.3125 * kDeg, -(71 + 47.5 / 60) * kDeg);
  EXPECT_NEAR(BackBearing(home) / kDeg, 267.475, 0.0005);
}

TEST(Wgs84Inverse, CasesFixedBySymmetry) {
  // Due east along the equator: a times the longitude difference.
  const GeodesicPath east = Wgs84Inverse(0, 0, 0, 10 * kDeg);
  EXPECT_NEAR(east.km, 6378.137 * 10 * kDeg, 1e-9);
  EXPECT_NEAR(east.azimuth1 / kDeg, 90, 1e-12);
  EXPECT_NEAR(BackBearing(east) / kDeg, 270, 1e-12);
  // Due north from the equator to the pole: the quarter meridian.
  const GeodesicPath north = Wgs84Inverse(0, 20 * kDeg, 90 * kDeg, 20 * kDeg);
  EXPECT_NEAR(north.km, 10001.965729, 1e-6);
  EXPECT_NEAR(north.azimuth1 / kDeg, 0, 1e-12);
  // Along a meridian the way back is due south.
  const GeodesicPath meridian = Wgs84Inverse(10 * kDeg, -70 * kDeg, 50 * kDeg, -70 * kDeg);
  EXPECT_NEAR(meridian.azimuth1 / kDeg, 0, 1e-12);
  EXPECT_NEAR(BackBearing(meridian) / kDeg, 180, 1e-12);
  // Ends mirrored through a point of the equator: the path leaves and
  // arrives in the same direction.
  for (double lat : {5.0, 20.0, 45.0, 80.0}) {
    const GeodesicPath p = Wgs84Inverse(-lat * kDeg, -40 * kDeg, lat * kDeg, 40 * kDeg);
    EXPECT_NEAR(p.azimuth2, p.azimuth1, 1e-12) << lat;
    EXPECT_NEAR(BackBearing(p), p.azimuth1 + M_PI, 1e-12) << lat;
  }
  // Ends on one parallel, mirrored in the meridian between them: the way
  // back is the mirror image of the way out.
  for (double lat : {-60.0, -10.0, 30.0, 50.0}) {
    const GeodesicPath p = Wgs84Inverse(lat * kDeg, 0, lat * kDeg, 100 * kDeg);
    EXPECT_NEAR(BackBearing(p), 2 * M_PI - p.azimuth1, 1e-12) << lat;
  }
}

TEST(Wgs84Inverse, TheWayBackIsTheSamePath) {
  const double pairs[][4] = {{-37.5, 145.08, 42.31, -71.79}, {51.52, -0.125, 40.73, -74.04},
                             {-77.83, 166.67, -64.77, -64.05}, {40, 10, -39, -169}, {-10, 179.5, -12, -179.5}};
  for (const auto& q : pairs) {
    const GeodesicPath there = Wgs84Inverse(q[0] * kDeg, q[1] * kDeg, q[2] * kDeg, q[3] * kDeg);
    const GeodesicPath back = Wgs84Inverse(q[2] * kDeg, q[3] * kDeg, q[0] * kDeg, q[1] * kDeg);
    EXPECT_NEAR(back.km, there.km, 1e-9);
    EXPECT_NEAR(back.azimuth1, BackBearing(there), 1e-12);
    EXPECT_NEAR(back.azimuth2, std::fmod(there.azimuth1 + M_PI, 2 * M_PI), 1e-12);
  }
}

TEST(Wgs84Inverse, OnePointTwice) {
  const GeodesicPath p = Wgs84Inverse(0.5, 1.0, 0.5, 1.0);
  EXPECT_EQ(p.km, 0);
  EXPECT_TRUE(std::isfinite(p.azimuth1));
  EXPECT_TRUE(std::isfinite(BackBearing(p)));
}

}  // namespace
