// The astronomy seam with the compact theory behind it gives, number for
// number, what the theory's procedures give when run in their fixed order.
#include "astro/ephemeris_model.h"

#include <gtest/gtest.h>

#include "astro/ephemeris.h"
#include "astro/moment.h"
#include "astro/time_scales.h"
#include "astro_test_support.h"
#include "shared/state.h"

namespace {

struct Case {
  ClockReading utc;
  double homeLat, homeLon, dxLat, dxLon;
};

const Case kCases[] = {
    {{2024, 9, 21, 2, 27, 35}, 52, 0, 40.7, -74},
    {{2001, 12, 5, 13, 0, 0}, -37.8, 145, 51.5, -0.13},
    {{2031, 2, 28, 23, 59, 59}, 64.1, -21.9, -33.9, 18.4},
};

class ClassicSeam : public ::testing::Test {
 protected:
  void SetUp() override {
    state = SharedState{};
    SetAstroConstants();
    state.BAND = -1296000000;
    UseEphemeris(EphemerisKind::Classic);
  }
};

TEST_F(ClassicSeam, MoonIsTheMomentCalculationNumberForNumber) {
  for (const Case& c : kCases) {
    state.N1 = Rad(c.homeLat), state.E1 = Rad(c.homeLon);
    state.N2 = Rad(c.dxLat), state.E2 = Rad(c.dxLon);
    state.Source = 1;
    double el = 0, az = 0;
    Moment_Calculation(c.utc, el, az);
    const SharedState before = state;

    const Station home = Home_Station(), dx = DX_Station();
    const MoonView m = Ephemeris().Moon(MomentOf(c.utc.year, c.utc.month, c.utc.day, c.utc.hour, c.utc.minute,
                                                 c.utc.second),
                                        home, &dx, state.BAND);
    EXPECT_EQ(Ephemeris().Kind(), EphemerisKind::Classic);
    EXPECT_EQ(m.home.elevation, el);
    EXPECT_EQ(m.home.azimuth, az);
    EXPECT_EQ(m.place.ra, before.MRA);
    EXPECT_EQ(m.place.dec, before.MDC);
    EXPECT_EQ(m.place.gha, before.MGH);
    EXPECT_EQ(m.dx.elevation, before.DXEL);
    EXPECT_EQ(m.dx.azimuth, before.DXAZ);
    EXPECT_EQ(m.echoDoppler, before.D1);
    EXPECT_EQ(m.dxDoppler, before.D2);
    EXPECT_EQ(m.home.parallacticAngle, before.P1);
    EXPECT_EQ(m.polarisationOffset, before.PO);
    EXPECT_EQ(m.distanceRatio, before.RO);
    EXPECT_FALSE(m.leapSecondsUncertain);
  }
}

TEST_F(ClassicSeam, SunAndFixedSourcesAreTheMomentCalculation) {
  for (const Case& c : kCases) {
    state.N1 = Rad(c.homeLat), state.E1 = Rad(c.homeLon);
    const UtcMoment moment =
        MomentOf(c.utc.year, c.utc.month, c.utc.day, c.utc.hour, c.utc.minute, c.utc.second);
    for (int source : {2, 3, 13, 20}) {
      state.Source = static_cast<int16_t>(source);
      double el = 0, az = 0;
      Moment_Calculation(c.utc, el, az);
      const double gh = state.GH, dc = state.DC, ra = state.RA;
      BodyView b;
      if (source == 2) {
        b = Ephemeris().Sun(moment, Home_Station());
      } else {
        double fra = 0, fdc = 0;
        ASSERT_TRUE(Fixed_Source_Position(source, fra, fdc));
        b = Ephemeris().Fixed(moment, fra, fdc, Home_Station());
      }
      EXPECT_EQ(b.home.elevation, el) << source;
      EXPECT_EQ(b.home.geocentricElevation, el) << source;
      EXPECT_EQ(b.home.azimuth, az) << source;
      EXPECT_EQ(b.home.gha, gh) << source;
      EXPECT_EQ(b.home.declination, dc) << source;
      EXPECT_EQ(b.place.ra, ra) << source;
    }
  }
}

// A table keeps the sidereal constants of its first year past the year's
// end; the seam does so when told, and takes the moment's own year otherwise.
TEST_F(ClassicSeam, TheSiderealYearIsTheCallers) {
  state.YR = 2001;
  Initialise_Sidereal_Time();
  state.MN = 12, state.DY = 31;
  Date_to_Day_Number();
  const double firstYearDN = state.DN + 1;  // 1 January 2002, with 2001's constants
  state.GM = 6.5;
  state.DN = firstYearDN;
  GMT_to_GST();
  const double gsFirstYear = state.GS;
  const Station home{Rad(52), 0, 0};

  Ephemeris().Sun({firstYearDN, 6.5, 2001}, home);
  EXPECT_EQ(state.GS, gsFirstYear);
  EXPECT_EQ(state.YR, 2001) << "the caller's year stays";
  Ephemeris().Sun({firstYearDN, 6.5, 0}, home);
  const UtcMoment own = MomentOf(2002, 1, 1, 6, 30, 0);
  EXPECT_EQ(own.day, firstYearDN);
  EXPECT_EQ(own.siderealYear, 2002);
  const double gsOwnYear = state.GS;
  Ephemeris().Sun(own, home);
  EXPECT_EQ(state.GS, gsOwnYear);
  EXPECT_NE(gsOwnYear, gsFirstYear);
}

}  // namespace
