// The astronomy seam with the compact theory behind it gives, number for
// number, what the theory's procedures give when run in their fixed order.
#include "astro/ephemeris_model.h"

#include <gtest/gtest.h>

#include "astro/ephemeris.h"
#include "astro/moment.h"
#include "astro/time_scales.h"
#include "astro/classic_model.h"
#include "astro_test_support.h"
#include "shared/state.h"
#include "step_by_step.h"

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
  // The Sun's Greenwich hour angle by hand at that moment and a sidereal time.
  auto sunGha = [&](double gs) {
    ClassicState work;
    work.DN = firstYearDN, work.GM = 6.5, work.GS = gs;
    work.N = home.lat, work.E = home.lon;
    Sun_Position(work);
    Ecliptic_to_Equatorial_Conversion(work);
    Equatorial_Coordinates_to_Elevation_Conversion(work);
    return work.GH;
  };

  EXPECT_EQ(Ephemeris().Sun({firstYearDN, 6.5, 2001}, home).place.gha, sunGha(gsFirstYear));
  EXPECT_EQ(state.YR, 2001) << "the caller's year stays";
  state.YR = 2002;
  Initialise_Sidereal_Time();
  GMT_to_GST();
  const double gsOwnYear = state.GS;
  EXPECT_NE(gsOwnYear, gsFirstYear);
  EXPECT_EQ(Ephemeris().Sun({firstYearDN, 6.5, 0}, home).place.gha, sunGha(gsOwnYear));
  const UtcMoment own = MomentOf(2002, 1, 1, 6, 30, 0);
  EXPECT_EQ(own.day, firstYearDN);
  EXPECT_EQ(own.siderealYear, 2002);
  EXPECT_EQ(Ephemeris().Sun(own, home).place.gha, sunGha(gsOwnYear));
}

void ExpectSame(const Sighting& a, const Sighting& b) {
  EXPECT_EQ(a.elevation, b.elevation);
  EXPECT_EQ(a.azimuth, b.azimuth);
  EXPECT_EQ(a.geocentricElevation, b.geocentricElevation);
  EXPECT_EQ(a.gha, b.gha);
  EXPECT_EQ(a.declination, b.declination);
  EXPECT_EQ(a.range, b.range);
  EXPECT_EQ(a.rangeRate, b.rangeRate);
  EXPECT_EQ(a.parallacticAngle, b.parallacticAngle);
}

void ExpectSame(const SkyPlace& a, const SkyPlace& b) {
  EXPECT_EQ(a.ra, b.ra);
  EXPECT_EQ(a.dec, b.dec);
  EXPECT_EQ(a.gha, b.gha);
}

void ExpectSame(const MoonView& a, const MoonView& b) {
  ExpectSame(a.place, b.place);
  ExpectSame(a.home, b.home);
  ExpectSame(a.dx, b.dx);
  EXPECT_EQ(a.distanceRatio, b.distanceRatio);
  EXPECT_EQ(a.echoDoppler, b.echoDoppler);
  EXPECT_EQ(a.dxDoppler, b.dxDoppler);
  EXPECT_EQ(a.polarisationOffset, b.polarisationOffset);
  EXPECT_EQ(a.up, b.up);
}

void ExpectSame(const BodyView& a, const BodyView& b) {
  ExpectSame(a.place, b.place);
  ExpectSame(a.home, b.home);
}

// Two calculations for different moments and stations, run in turns (with a
// horizon test that stops early between them), give what each gives alone:
// nothing is left over from one calculation for the next.
TEST_F(ClassicSeam, InterleavedCalculationsShareNothing) {
  const UtcMoment a = MomentOf(2024, 9, 21, 2, 27, 35), b = MomentOf(2001, 12, 5, 13, 0, 0);
  const Station homeA{Rad(52), 0, 0}, dxA{Rad(40.7), Rad(-74), 0};
  const Station homeB{Rad(-37.8), Rad(145), 0}, dxB{Rad(51.5), Rad(-0.13), 0};
  constexpr double kBand = -1296000000;
  const double ra = Rad(83.6331), dec = Rad(22.0145);
  auto alone = [](auto calculation) {
    ClassicModel fresh;
    return calculation(fresh);
  };
  const MoonView moonA = alone([&](ClassicModel& m) { return m.Moon(a, homeA, &dxA, kBand); });
  const MoonView downB = alone([&](ClassicModel& m) { return m.MoonIfUp(b, homeB, &dxB, kBand); });
  const BodyView sunB = alone([&](ClassicModel& m) { return m.Sun(b, homeB); });
  const BodyView fixedA = alone([&](ClassicModel& m) { return m.Fixed(a, ra, dec, homeA); });
  const MoonView moonB = alone([&](ClassicModel& m) { return m.Moon(b, homeB, &dxB, kBand); });
  ASSERT_FALSE(downB.up) << "a moment at which the horizon test stops at the DX station";

  ClassicModel model;
  for (int round = 0; round < 2; ++round) {
    ExpectSame(model.Moon(a, homeA, &dxA, kBand), moonA);
    ExpectSame(model.MoonIfUp(b, homeB, &dxB, kBand), downB);
    ExpectSame(model.Moon(a, homeA, &dxA, kBand), moonA);
    ExpectSame(model.Sun(b, homeB), sunB);
    ExpectSame(model.Fixed(a, ra, dec, homeA), fixedA);
    ExpectSame(model.Moon(b, homeB, &dxB, kBand), moonB);
  }
}

// The classic model reads nothing of the program-wide state and writes
// nothing there: not the date the tables work on, not the observer, not the
// copies the screens keep, not even the constants.
TEST_F(ClassicSeam, TheProgramWideStateIsLeftAlone) {
  const UtcMoment when = MomentOf(2031, 2, 28, 23, 59, 59);
  const Station home{Rad(64.1), Rad(-21.9), 0}, dx{Rad(-33.9), Rad(18.4), 0};
  constexpr double kBand = -432000000;
  ClassicModel model;
  const MoonView moon = model.Moon(when, home, &dx, kBand);
  const BodyView sun = model.Sun(when, home);

  // Every field the theory once worked in, and the constants, hold values of their own.
  constexpr double SharedState::*kFields[] = {
      &SharedState::YR,  &SharedState::DN,  &SharedState::GM,   &SharedState::DE,   &SharedState::SE,
      &SharedState::GS,  &SharedState::N,   &SharedState::E,    &SharedState::RA,   &SharedState::DC,
      &SharedState::GH,  &SharedState::RO,  &SharedState::DV,   &SharedState::PO,   &SharedState::P1,
      &SharedState::D1,  &SharedState::D2,  &SharedState::MRA,  &SharedState::MDC,  &SharedState::MGH,
      &SharedState::MEL, &SharedState::MAZ, &SharedState::DXEL, &SharedState::DXAZ, &SharedState::TP,
      &SharedState::PT,  &SharedState::RD,  &SharedState::DR,   &SharedState::C1,   &SharedState::S1};
  double value = 0.25;
  for (auto field : kFields) state.*field = value += 1;
  const SharedState before = state;

  ExpectSame(model.Moon(when, home, &dx, kBand), moon);
  ExpectSame(model.Sun(when, home), sun);
  model.MoonIfUp(when, home, &dx, kBand);
  model.Fixed(when, Rad(350.85), Rad(58.815), home);
  for (auto field : kFields) EXPECT_EQ(state.*field, before.*field);
}

}  // namespace
