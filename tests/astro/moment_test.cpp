#include "astro/moment.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/ephemeris.h"
#include "astro/polarisation.h"
#include "astro_test_support.h"
#include "shared/state.h"
#include "step_by_step.h"

namespace {

std::string Show(const ClockReading& r) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", r.year, r.month, r.day, r.hour, r.minute, r.second);
  return buf;
}

TEST(Calendar, GregorianLeapYears) {
  struct Case {
    int year;
    bool leap;
  };
  const Case cases[] = {{2000, true}, {2024, true}, {1996, true}, {1900, false},
                        {2100, false}, {1997, false}, {2400, true}, {2023, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Is_Leap_Year(c.year), c.leap) << c.year;
    EXPECT_EQ(Days_in_Month(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(Days_in_Month(2023, m), lengths[m - 1]) << m;
}

TEST(Calendar, DateCarryAcrossDayMonthAndYearEnds) {
  struct Case {
    ClockReading in, out;
  };
  const Case cases[] = {
      {{2024, 1, 31, 24, 5, 0}, {2024, 2, 1, 0, 5, 0}},
      {{1997, 2, 28, 25, 0, 0}, {1997, 3, 1, 1, 0, 0}},
      {{2004, 2, 28, 24, 0, 0}, {2004, 2, 29, 0, 0, 0}},
      {{2000, 2, 28, 24, 0, 0}, {2000, 2, 29, 0, 0, 0}},
      {{2100, 2, 28, 24, 0, 0}, {2100, 3, 1, 0, 0, 0}},
      {{1900, 3, 1, -1, 0, 0}, {1900, 2, 28, 23, 0, 0}},
      {{2024, 3, 1, -2, 30, 0}, {2024, 2, 29, 22, 30, 0}},
      {{1996, 3, 1, -10, 40, 0}, {1996, 2, 29, 14, 40, 0}},
      {{1997, 3, 1, -10, 40, 0}, {1997, 2, 28, 14, 40, 0}},
      {{2025, 1, 1, -2, 0, 0}, {2024, 12, 31, 22, 0, 0}},
      {{2024, 12, 31, 26, 0, 0}, {2025, 1, 1, 2, 0, 0}},
      {{2024, 5, 1, -1, 0, 0}, {2024, 4, 30, 23, 0, 0}},
      {{2024, 4, 30, 24, 0, 0}, {2024, 5, 1, 0, 0, 0}},
      {{2024, 7, 15, 12, 0, 0}, {2024, 7, 15, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    ClockReading r = c.in;
    Date_Carry(r);
    EXPECT_EQ(Show(r), Show(c.out)) << Show(c.in);
  }
}

struct ConversionCase {
  ClockReading in;
  double gmt;
  int t;
  bool toUtc;  // local to UTC, else UTC to local
  ClockReading out;
};

TEST(ClockConversion, LocalAndUtcWithTheWholeOffset) {
  const ConversionCase cases[] = {
      {{2024, 6, 1, 10, 15, 0}, 9.5, 0, true, {2024, 6, 1, 0, 45, 0}},
      {{1996, 3, 1, 0, 10, 0}, 9.5, 0, true, {1996, 2, 29, 14, 40, 0}},
      {{1997, 3, 1, 0, 10, 0}, 9.5, 0, true, {1997, 2, 28, 14, 40, 0}},
      {{2024, 1, 1, 2, 0, 0}, -5, 1, false, {2023, 12, 31, 22, 0, 0}},
      {{2024, 1, 1, 2, 0, 0}, -5, 0, false, {2023, 12, 31, 21, 0, 0}},
      // Negative and quarter-hour offsets apply whole: -3.5 is 3 h 30 min behind.
      {{2024, 6, 1, 12, 0, 0}, -3.5, 0, false, {2024, 6, 1, 8, 30, 0}},
      {{2024, 6, 1, 8, 30, 0}, -3.5, 0, true, {2024, 6, 1, 12, 0, 0}},
      {{2024, 6, 1, 2, 15, 0}, -3.5, 0, false, {2024, 5, 31, 22, 45, 0}},
      {{2024, 6, 1, 22, 45, 0}, -3.5, 1, true, {2024, 6, 2, 1, 15, 0}},
      {{2024, 6, 1, 18, 20, 0}, 5.75, 0, false, {2024, 6, 2, 0, 5, 0}},
      {{2024, 6, 2, 0, 5, 0}, 5.75, 0, true, {2024, 6, 1, 18, 20, 0}},
      {{2024, 12, 31, 11, 30, 0}, 12.75, 0, false, {2025, 1, 1, 0, 15, 0}},
      {{2024, 3, 1, 9, 0, 0}, -9.5, 0, false, {2024, 2, 29, 23, 30, 0}},
      {{2024, 3, 1, 4, 0, 0}, 5.5, 1, true, {2024, 2, 29, 21, 30, 0}},
      {{2024, 6, 1, 12, 0, 59}, 0, 0, true, {2024, 6, 1, 12, 0, 59}},
  };
  for (const auto& c : cases) {
    const ClockReading r = c.toUtc ? Local_to_UTC(c.in, c.gmt, c.t) : UTC_to_Local(c.in, c.gmt, c.t);
    EXPECT_EQ(Show(r), Show(c.out)) << Show(c.in) << " GMT " << c.gmt << " T " << c.t << (c.toUtc ? " to UTC" : " to local");
  }
}

class MomentCalculation : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAstroConstants();
    state.N1 = Rad(52);
    state.E1 = Rad(0);
    state.N2 = Rad(40.7);
    state.E2 = Rad(-74);
    state.BAND = -144000000;
  }
  const ClockReading utc_{2024, 9, 21, 2, 27, 35};
};

TEST_F(MomentCalculation, FixedSourceLeavesTheMoonValuesAlone) {
  state.MRA = state.MDC = state.MGH = state.DXEL = state.DXAZ = state.D1 = state.D2 = state.P1 = -7;
  state.Source = 3;
  double el = 0, az = 0;
  Moment_Calculation(utc_, el, az);
  // Aquarius (J2000 338.140, +0.258) precessed 24.7 years by the textbook
  // rates of 3.075 s + 1.336 s sin(ra) tan(dec) and 20.04" cos(ra) a year.
  const double years = 24.72, ra0 = Rad(338.14025), dc0 = Rad(0.25779);
  EXPECT_NEAR(Deg(state.RA), Deg(ra0) + years * (3.075 + 1.336 * std::sin(ra0) * std::tan(dc0)) * 15 / 3600, 0.003);
  EXPECT_NEAR(Deg(state.DC), Deg(dc0) + years * 20.04 * std::cos(ra0) / 3600, 0.003);
  const double ra = state.RA, dc = state.DC;
  for (double v : {state.MRA, state.MDC, state.MGH, state.DXEL, state.DXAZ, state.D1, state.D2, state.P1})
    EXPECT_EQ(v, -7);
  // The same as the conversions run by hand for the home station.
  ClassicState work = ClassicAt(2024, 9, 21, 2 + 27 / 60.0 + 35 / 3600.0);
  work.N = state.N1;
  work.E = state.E1;
  work.RA = ra;
  work.DC = dc;
  Equatorial_Coordinates_to_Elevation_Conversion(work);
  Equatorial_Coordinates_to_Azimuth_Conversion(work);
  EXPECT_DOUBLE_EQ(el, work.EL);
  EXPECT_DOUBLE_EQ(az, work.AZ);
}

// The catalogue places (J2000) of the fixed sources: SIMBAD for the radio
// sources, the ATNF pulsar catalogue for the pulsars; the quiet regions and
// P1354-62 keep the list's own places of B1950, turned to J2000 (an hour
// angle of 0.64 degrees and a quarter degree of declination for Aquarius, by
// the textbook rates of 3.075 s and 20.04" a year).
TEST_F(MomentCalculation, SourceTable) {
  struct Case {
    int source;
    double raDeg, dcDeg, tolerance;
  };
  const Case cases[] = {
      {3, 337.5 + 0.6406, 0.2572, 0.002},           // Aquarius, from B1950
      {6, 350.85, 58.815, 1e-9},                    // Cassiopeia A
      {7, 266.4168, -29.0078, 1e-9},                // Sagittarius A*
      {12, 251.2053, -45.9860, 1e-9},               // PSR J1644-4559 (B1641-45)
      {13, 278.4245, -3.6512, 1e-9},                // PSR J1833-0338 (B1831-03), not 18.966 h
      {14, 285.3824, 3.5183, 1e-9},                 // PSR J1901+0331 (B1858+03)
      {17, 83.6331, 22.0145, 1e-9},                 // Taurus A
      {20, 49.9507, 41.5117, 1e-9},                 // Perseus A
  };
  for (const auto& c : cases) {
    double ra = 0, dc = 0;
    ASSERT_TRUE(Fixed_Source_Position(c.source, ra, dc)) << c.source;
    EXPECT_NEAR(Deg(ra), c.raDeg, c.tolerance) << c.source;
    EXPECT_NEAR(Deg(dc), c.dcDeg, c.tolerance) << c.source;
  }
  double ra = 0, dc = 0;
  for (int source : {0, 1, 2, 10, 11, 21}) EXPECT_FALSE(Fixed_Source_Position(source, ra, dc)) << source;
}

TEST_F(MomentCalculation, PulsarsStandWhereTheirNamesSay) {
  // A pulsar's B name is its place of 1950: P1641-45 at 16h 41m, -45.9
  // degrees, P1831-03 at 18h 31m, -3.7 degrees. Back from J2000 to 1950 by
  // the textbook rates (3.075 s + 1.336 s sin(ra) tan(dec), 20.04" cos(ra) a year).
  struct Case {
    int source;
    double raHours, dcDeg;
  };
  for (const Case& c : {Case{12, 16 + 41.0 / 60, -45.88}, Case{13, 18 + 31.1 / 60, -3.69},
                        Case{14, 18 + 59.0 / 60, 3.45}}) {
    double ra = 0, dc = 0;
    ASSERT_TRUE(Fixed_Source_Position(c.source, ra, dc));
    const double years = 50;
    const double raBack = Deg(ra) - years * (3.075 + 1.336 * std::sin(ra) * std::tan(dc)) * 15 / 3600;
    const double dcBack = Deg(dc) - years * 20.04 * std::cos(ra) / 3600;
    EXPECT_NEAR(raBack / 15, c.raHours, 0.02) << c.source;
    EXPECT_NEAR(dcBack, c.dcDeg, 0.05) << c.source;
  }
}

TEST_F(MomentCalculation, TheMoonForTwoStations) {
  state.Source = 1;
  double el = 0, az = 0;
  Moment_Calculation(utc_, el, az);
  const double d1 = state.D1, d2 = state.D2, po = state.PO, dxel = state.DXEL, dxaz = state.DXAZ;

  // The same by hand, station by station.
  ClassicState work = ClassicAt(2024, 9, 21, 2 + 27 / 60.0 + 35 / 3600.0);
  work.N = state.N1;
  work.E = state.E1;
  Moon_Position(work);
  Ecliptic_to_Equatorial_Conversion(work);
  Equatorial_Coordinates_to_Elevation_Conversion(work);
  Equatorial_Coordinates_to_Azimuth_Conversion(work);
  Moon_Distance_and_Parallax_correction(work);
  Moon_Radial_Velocity(work);
  Polarisation_offset(work);
  EXPECT_DOUBLE_EQ(el, work.CE);
  EXPECT_DOUBLE_EQ(az, work.AZ);
  const double homeDv = work.DV, homePo = work.PO;
  work.N = state.N2;
  work.E = state.E2;
  Equatorial_Coordinates_to_Elevation_Conversion(work);
  Equatorial_Coordinates_to_Azimuth_Conversion(work);
  Moon_Distance_and_Parallax_correction(work);
  Moon_Radial_Velocity(work);
  Polarisation_offset(work);
  EXPECT_DOUBLE_EQ(dxel, work.CE);
  EXPECT_DOUBLE_EQ(dxaz, work.AZ);
  EXPECT_NEAR(d1, 2 * homeDv * -144000000 / 300000000, 1e-9);
  EXPECT_NEAR(d2, (homeDv + work.DV) * -144000000 / 300000000, 1e-9);
  EXPECT_NEAR(po, homePo - work.PO, 1e-12);
  // Precise ephemeris for 52 N 0 E at this moment (reference table): culminating
  // at 55.31 degrees, azimuth 180.00, range rate +45.2 m/s.
  EXPECT_NEAR(Deg(el), 55.31, 0.2);
  EXPECT_NEAR(Deg(az), 180.0, 0.3);
  EXPECT_NEAR(d1, 2 * 45.17 * -144000000 / 299792458, 40);
}

TEST_F(MomentCalculation, SameStationTwiceGivesNoOffsetAndEqualShifts) {
  state.Source = 1;
  state.N2 = state.N1;
  state.E2 = state.E1;
  double el = 0, az = 0;
  Moment_Calculation(utc_, el, az);
  EXPECT_DOUBLE_EQ(state.D2, state.D1);
  EXPECT_DOUBLE_EQ(state.PO, 0);
  EXPECT_DOUBLE_EQ(state.DXEL, el);
  EXPECT_NEAR(Polarisation_Display(state.PO), 0, 1e-12);
}

TEST_F(MomentCalculation, TheSunHasNoParallax) {
  state.Source = 2;
  double el = 0, az = 0;
  Moment_Calculation(utc_, el, az);
  ClassicState work = ClassicAt(2024, 9, 21, 2 + 27 / 60.0 + 35 / 3600.0);
  work.N = state.N1;
  work.E = state.E1;
  Sun_Position(work);
  Ecliptic_to_Equatorial_Conversion(work);
  Equatorial_Coordinates_to_Elevation_Conversion(work);
  Equatorial_Coordinates_to_Azimuth_Conversion(work);
  EXPECT_DOUBLE_EQ(el, work.EL);
  EXPECT_DOUBLE_EQ(az, work.AZ);
}

}  // namespace
