#include "astro/ephemeris.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro_test_support.h"
#include "shared/state.h"

namespace {

class Ephemeris : public ::testing::Test {
 protected:
  void SetUp() override { SetAstroConstants(); }
  ClassicState work;  // the working values the procedures run over
};

TEST_F(Ephemeris, DueNorthReadsAFullTurn) {
  // A circumpolar object on the meridian below the pole.
  work.LH = 0;
  work.DC = Rad(80);
  work.N = Rad(50);
  work.EL = Rad(40);
  Equatorial_Coordinates_to_Azimuth_Conversion(work);
  EXPECT_DOUBLE_EQ(work.AZ, state.TP);
  EXPECT_NEAR(FNA(work.AZ), 360.00, 1e-9);
}

TEST_F(Ephemeris, RightAscensionOfExactlyZeroIsStoredAsAFullTurn) {
  work.EW = 0;
  work.EN = 0;
  Ecliptic_to_Equatorial_Conversion(work);
  EXPECT_DOUBLE_EQ(work.RA, state.TP);
  EXPECT_NEAR(work.DC, 0, 1e-12);
}

TEST_F(Ephemeris, ZenithAndPoleGiveElevationWithoutFailing) {
  // Body at the zenith: 1 - SI * SI may round below zero.
  work.GS = 0;
  work.RA = state.TP;
  work.E = 0;
  work.DC = work.N = Rad(51.3);
  Equatorial_Coordinates_to_Elevation_Conversion(work);
  EXPECT_FALSE(std::isnan(work.EL));
  EXPECT_NEAR(work.EL, kPi / 2, 1e-6);
  // Observer on the pole sees a body at the pole in the zenith too.
  work.DC = work.N = state.PT;
  Equatorial_Coordinates_to_Elevation_Conversion(work);
  EXPECT_FALSE(std::isnan(work.EL));
  EXPECT_NEAR(work.EL, kPi / 2, 1e-4);
  // Ecliptic latitude at the pole of the equator.
  work.EW = kPi / 2;
  work.EN = Rad(90 - 23.441884);
  Ecliptic_to_Equatorial_Conversion(work);
  EXPECT_FALSE(std::isnan(work.DC));
  EXPECT_NEAR(work.DC, kPi / 2, 1e-4);
}

TEST_F(Ephemeris, SunLatitudeIsZeroAndLongitudeMayPassAFullTurn) {
  bool passedTurn = false;
  for (int day = 0; day < 366; day += 5) {
    work.DN = 16000 + day;
    work.GM = 6;
    Sun_Position(work);
    EXPECT_EQ(work.EN, 0);
    EXPECT_GE(work.MS, 0);
    EXPECT_LT(work.MS, state.TP);
    if (work.EW > state.TP) passedTurn = true;
  }
  EXPECT_TRUE(passedTurn);
}

TEST_F(Ephemeris, SunAtTheEquinoxAndSolstice) {
  // Published: 2024 March 20 03:06 UT equinox (longitude 0), June 20 20:51 UT solstice (90 degrees).
  // The theory's fixed year and perigee drift by about 0.1 degree by 2024.
  work = ClassicAt(2024, 3, 20, 3.1);
  Sun_Position(work);
  EXPECT_NEAR(AngleDiff(Deg(work.EW), 0), 0, 0.15);
  work = ClassicAt(2024, 6, 20, 20.85);
  Sun_Position(work);
  EXPECT_NEAR(AngleDiff(Deg(work.EW), 90), 0, 0.15);
}

TEST_F(Ephemeris, ParallaxVanishesAtTheZenithAndShrinksWithDistance) {
  struct Case {
    double mm;  // Moon mean anomaly: 0 perigee, pi apogee
    double ro;  // 0.996986 / (1 + 0.0549 * cos(mm + 0.10976 sin mm))
  };
  const Case cases[] = {{0, 0.996986 / 1.0549}, {kPi, 0.996986 / 0.9451}};
  for (const auto& c : cases) {
    work.MM = c.mm;
    work.EL = kPi / 2;
    Moon_Distance_and_Parallax_correction(work);
    EXPECT_NEAR(work.RO, c.ro, 1e-9);
    EXPECT_NEAR(work.CE, kPi / 2, 1e-12);
    work.EL = 0;
    Moon_Distance_and_Parallax_correction(work);
    // Horizontal parallax: 0.0166 rad at the mean distance, inversely with distance.
    EXPECT_NEAR(work.CE, -0.0166 / c.ro, 1e-12);
  }
  EXPECT_NEAR(Deg(0.0166 / (0.996986 / 1.0549)), 1.006, 0.001);  // perigee, about 1.01 degrees
  EXPECT_NEAR(Deg(0.0166 / (0.996986 / 0.9451)), 0.902, 0.001);  // apogee, about 0.90 degrees
}

TEST_F(Ephemeris, EarthRotationPartIsTheEquatorialSurfaceSpeed) {
  // Moon on the equator, six hours west of the meridian, observer on the
  // equator at the horizon: the full rotation speed 465.1 m/s moves away.
  work.MM = 0;  // no orbital part
  work.RO = 1;
  work.DC = 0;
  work.N = 0;
  work.LH = kPi / 2;
  work.EL = 0;
  Moon_Radial_Velocity(work);
  EXPECT_NEAR(work.DV, 465.1, 0.1);
  work.LH = -kPi / 2;
  Moon_Radial_Velocity(work);
  EXPECT_NEAR(work.DV, -465.1, 0.1);
}

TEST_F(Ephemeris, OrbitalPartFromTheEccentricOrbit) {
  // Quarter orbit past perigee: dr/dt of the Moon's orbit is near its largest, about 50 m/s.
  work.MM = kPi / 2;
  work.RO = 0.996986;
  work.DC = 0;
  work.N = 0;
  work.LH = 0;
  work.EL = kPi / 2;
  Moon_Radial_Velocity(work);
  const double v = kPi / 2 + 0.10976;
  EXPECT_NEAR(work.DV, 0.01255 * 0.996986 * 0.996986 * std::sin(v) * 4449, 1e-9);
  EXPECT_NEAR(work.DV, 55.2, 0.5);
}

}  // namespace
