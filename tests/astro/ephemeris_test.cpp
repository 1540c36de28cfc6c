#include "astro/ephemeris.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro_test_support.h"
#include "core/state.h"

namespace {

class Ephemeris : public ::testing::Test {
 protected:
  void SetUp() override { SetAstroConstants(); }
};

TEST_F(Ephemeris, DueNorthReadsAFullTurn) {
  // A circumpolar object on the meridian below the pole.
  state.LH = 0;
  state.DC = Rad(80);
  state.N = Rad(50);
  state.EL = Rad(40);
  Equatorial_Coordinates_to_Azimuth_Conversion();
  EXPECT_DOUBLE_EQ(state.AZ, state.TP);
  EXPECT_NEAR(FNA(state.AZ), 360.00, 1e-9);
}

TEST_F(Ephemeris, RightAscensionOfExactlyZeroIsStoredAsAFullTurn) {
  state.EW = 0;
  state.EN = 0;
  Ecliptic_to_Equatorial_Conversion();
  EXPECT_DOUBLE_EQ(state.RA, state.TP);
  EXPECT_NEAR(state.DC, 0, 1e-12);
}

TEST_F(Ephemeris, ZenithAndPoleGiveElevationWithoutFailing) {
  // Body at the zenith: 1 - SI * SI may round below zero.
  state.GS = 0;
  state.RA = state.TP;
  state.E = 0;
  state.DC = state.N = Rad(51.3);
  Equatorial_Coordinates_to_Elevation_Conversion();
  EXPECT_FALSE(std::isnan(state.EL));
  EXPECT_NEAR(state.EL, kPi / 2, 1e-6);
  // Observer on the pole sees a body at the pole in the zenith too.
  state.DC = state.N = state.PT;
  Equatorial_Coordinates_to_Elevation_Conversion();
  EXPECT_FALSE(std::isnan(state.EL));
  EXPECT_NEAR(state.EL, kPi / 2, 1e-4);
  // Ecliptic latitude at the pole of the equator.
  state.EW = kPi / 2;
  state.EN = Rad(90 - 23.441884);
  Ecliptic_to_Equatorial_Conversion();
  EXPECT_FALSE(std::isnan(state.DC));
  EXPECT_NEAR(state.DC, kPi / 2, 1e-4);
}

TEST_F(Ephemeris, SunLatitudeIsZeroAndLongitudeMayPassAFullTurn) {
  bool passedTurn = false;
  for (int day = 0; day < 366; day += 5) {
    state.DN = 16000 + day;
    state.GM = 6;
    Sun_Position();
    EXPECT_EQ(state.EN, 0);
    EXPECT_GE(state.MS, 0);
    EXPECT_LT(state.MS, state.TP);
    if (state.EW > state.TP) passedTurn = true;
  }
  EXPECT_TRUE(passedTurn);
}

TEST_F(Ephemeris, SunAtTheEquinoxAndSolstice) {
  // Published: 2024 March 20 03:06 UT equinox (longitude 0), June 20 20:51 UT solstice (90 degrees).
  // The theory's fixed year and perigee drift by about 0.1 degree by 2024.
  SetMoment(2024, 3, 20, 3.1);
  Sun_Position();
  EXPECT_NEAR(AngleDiff(Deg(state.EW), 0), 0, 0.15);
  SetMoment(2024, 6, 20, 20.85);
  Sun_Position();
  EXPECT_NEAR(AngleDiff(Deg(state.EW), 90), 0, 0.15);
}

TEST_F(Ephemeris, ParallaxVanishesAtTheZenithAndShrinksWithDistance) {
  struct Case {
    double mm;  // Moon mean anomaly: 0 perigee, pi apogee
    double ro;  // 0.996986 / (1 + 0.0549 * cos(mm + 0.10976 sin mm))
  };
  const Case cases[] = {{0, 0.996986 / 1.0549}, {kPi, 0.996986 / 0.9451}};
  for (const auto& c : cases) {
    state.MM = c.mm;
    state.EL = kPi / 2;
    Moon_Distance_and_Parallax_correction();
    EXPECT_NEAR(state.RO, c.ro, 1e-9);
    EXPECT_NEAR(state.CE, kPi / 2, 1e-12);
    state.EL = 0;
    Moon_Distance_and_Parallax_correction();
    // Horizontal parallax: 0.0166 rad at the mean distance, inversely with distance.
    EXPECT_NEAR(state.CE, -0.0166 / c.ro, 1e-12);
  }
  EXPECT_NEAR(Deg(0.0166 / (0.996986 / 1.0549)), 1.006, 0.001);  // perigee, about 1.01 degrees
  EXPECT_NEAR(Deg(0.0166 / (0.996986 / 0.9451)), 0.902, 0.001);  // apogee, about 0.90 degrees
}

TEST_F(Ephemeris, EarthRotationPartIsTheEquatorialSurfaceSpeed) {
  // Moon on the equator, six hours west of the meridian, observer on the
  // equator at the horizon: the full rotation speed 465.1 m/s moves away.
  state.MM = 0;  // no orbital part
  state.RO = 1;
  state.DC = 0;
  state.N = 0;
  state.LH = kPi / 2;
  state.EL = 0;
  Moon_Radial_Velocity();
  EXPECT_NEAR(state.DV, 465.1, 0.1);
  state.LH = -kPi / 2;
  Moon_Radial_Velocity();
  EXPECT_NEAR(state.DV, -465.1, 0.1);
}

TEST_F(Ephemeris, OrbitalPartFromTheEccentricOrbit) {
  // Quarter orbit past perigee: dr/dt of the Moon's orbit is near its largest, about 50 m/s.
  state.MM = kPi / 2;
  state.RO = 0.996986;
  state.DC = 0;
  state.N = 0;
  state.LH = 0;
  state.EL = kPi / 2;
  Moon_Radial_Velocity();
  const double v = kPi / 2 + 0.10976;
  EXPECT_NEAR(state.DV, 0.01255 * 0.996986 * 0.996986 * std::sin(v) * 4449, 1e-9);
  EXPECT_NEAR(state.DV, 55.2, 0.5);
}

}  // namespace
