// Distance and bearing on the ellipsoid against WGS-84 values computed
// independently (Vincenty's inverse formulae and GeographicLib, which agree
// to the metre) by tests/locations/make_geodesic_table.py:
//     /usr/bin/python3 tests/locations/make_geodesic_table.py
// The calculator's ellipsoid (6378.16 / 6356.77 km) and its closed formula
// differ from WGS-84 by a few hundred metres over thousands of kilometres, and
// its bearing is taken on the sphere of centric latitudes (up to about 0.1
// degree off the geodesic azimuth): the tolerances say so.
#include "locations/geodesic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "locations/grid.h"

namespace {

struct Pair {
  const char* name;
  Dms lat1, lon1, lat2, lon2;
  double km, bearingDeg;  // WGS-84
  double bearingTolerance = 0.15;
};

const Pair kPairs[] = {
    {"IO91WM to FN20XR", {51, 31, 15, 'N'}, {0, 7, 30, 'W'}, {40, 43, 45, 'N'}, {74, 2, 30, 'W'}, 5586.158, 288.399},
    {"FN20XR to IO91WM", {40, 43, 45, 'N'}, {74, 2, 30, 'W'}, {51, 31, 15, 'N'}, {0, 7, 30, 'W'}, 5586.158, 51.225},
    {"one degree east", {0, 0, 0, 'N'}, {0, 0, 0, 'E'}, {0, 0, 0, 'N'}, {1, 0, 0, 'E'}, 111.319, 90.000},
    {"one degree north", {0, 0, 0, 'N'}, {0, 0, 0, 'E'}, {1, 0, 0, 'N'}, {0, 0, 0, 'E'}, 110.574, 0.000},
    {"short, within JN58", {48, 8, 45, 'N'}, {11, 37, 30, 'E'}, {48, 10, 0, 'N'}, {11, 40, 0, 'E'}, 3.870, 53.215},
    {"across the date line", {10, 0, 0, 'S'}, {179, 30, 0, 'E'}, {12, 0, 0, 'S'}, {179, 30, 0, 'W'}, 246.749, 153.804},
    {"QF56OD to RE78IR", {33, 51, 15, 'S'}, {151, 12, 30, 'E'}, {41, 16, 15, 'S'}, {174, 42, 30, 'E'}, 2224.651, 118.578},
    {"nearly antipodal", {40, 0, 0, 'N'}, {10, 0, 0, 'E'}, {39, 0, 0, 'S'}, {169, 0, 0, 'W'}, 19869.777, 329.171,
     10.0 /* near the antipode the direction of the shortest path is ill-conditioned */},
    {"Antarctica", {77, 50, 0, 'S'}, {166, 40, 0, 'E'}, {64, 46, 0, 'S'}, {64, 3, 0, 'W'}, 3814.727, 144.026},
};

double Rad(const Dms& a, char negative) { return DmsToRadians(a.deg, a.min, a.sec, a.hemi, negative); }

TEST(EllipsoidDistance, AgreesWithWgs84) {
  for (const auto& p : kPairs) {
    SCOPED_TRACE(p.name);
    const Geodesic g = EllipsoidDistance(Rad(p.lat1, 'S'), Rad(p.lon1, 'W'), Rad(p.lat2, 'S'), Rad(p.lon2, 'W'));
    EXPECT_NEAR(g.km, p.km, 0.0002 * p.km + 0.01);
    EXPECT_NEAR(g.bearing * 180 / M_PI, p.bearingDeg, p.bearingTolerance);
  }
}

TEST(EllipsoidDistance, WorkedExamplesAsShown) {
  // As the calculator shows them: FND to one decimal.
  const double home_n = DmsToRadians(51, 31, 15, 'N', 'S'), home_e = DmsToRadians(0, 7, 30, 'W', 'W');
  const double dx_n = DmsToRadians(40, 43, 45, 'N', 'S'), dx_e = DmsToRadians(74, 2, 30, 'W', 'W');
  const Geodesic there = EllipsoidDistance(home_n, home_e, dx_n, dx_e);
  EXPECT_DOUBLE_EQ(FND(there.km), 5586.2);
  EXPECT_DOUBLE_EQ(FND(there.bearing * 180 / M_PI), 288.3);
  EXPECT_DOUBLE_EQ(FND(EllipsoidDistance(dx_n, dx_e, home_n, home_e).bearing * 180 / M_PI), 51.3);
  const double tiny = 1e-11;  // the calculator's stand-in for an exact 0
  const Geodesic east = EllipsoidDistance(tiny, tiny, tiny, DmsToRadians(1, 0, 0, 'E', 'W'));
  EXPECT_DOUBLE_EQ(FND(east.km), 111.3);
  EXPECT_DOUBLE_EQ(FND(east.bearing * 180 / M_PI), 90.0);
  const Geodesic north = EllipsoidDistance(tiny, tiny, DmsToRadians(1, 0, 0, 'N', 'S'), tiny);
  EXPECT_DOUBLE_EQ(FND(north.km), 110.6);
  EXPECT_DOUBLE_EQ(FND(north.bearing * 180 / M_PI), 0.0);
}

TEST(EllipsoidDistance, EqualPointsGiveZero) {
  const double cases[][2] = {{0, 0}, {1e-11, 1e-11}, {0.9, -2.1}, {-1.2, 3.0}, {M_PI / 2, 0}};
  for (const auto& c : cases) {
    const Geodesic g = EllipsoidDistance(c[0], c[1], c[0], c[1]);
    EXPECT_TRUE(std::isfinite(g.km));
    EXPECT_LT(FND(g.km), 1.0);
    EXPECT_TRUE(std::isfinite(g.bearing));
  }
}

TEST(Sub2510, FourQuadrants) {
  EXPECT_NEAR(Sub2510(0, 0), M_PI / 2, 1e-10);
  EXPECT_NEAR(Sub2510(1, 1), M_PI / 4, 1e-12);
  EXPECT_NEAR(Sub2510(1, -1), 3 * M_PI / 4, 1e-10);
  EXPECT_NEAR(Sub2510(-1, -1), -3 * M_PI / 4, 1e-10);
  EXPECT_NEAR(Sub2510(-1, 1), -M_PI / 4, 1e-12);
  EXPECT_NEAR(Sub2510(0, -1), M_PI, 1e-10);
  EXPECT_NEAR(Sub2510(2, 0.5), std::atan2(2, 0.5), 1e-10);  // pi / 2 to 11 digits
}

}  // namespace
