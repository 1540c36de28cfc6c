// The precise model's own behaviour: the hourly nodes it interpolates between
// change nothing that shows, DUT1 turns the sky as the Earth turns, the
// leap-second table's end is a warning, and the seam chooses the model.
#include "astro/precise_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/ephemeris_model.h"
#include "astro_test_support.h"

namespace {

const Station kHome{Rad(52.2), Rad(0.12), 10};
const Station kDx{Rad(-37.8), Rad(145.0), 0};
constexpr double kBand = -10368e6;

struct Worst {
  double angle = 0, rate = 0, doppler = 0;
  void Angle(double a, double b) { angle = std::max(angle, std::fabs(AngleDiff(Deg(a), Deg(b)))); }
};

// A whole month at 7-minute steps (all phases of the hour), interpolated
// against worked directly.
TEST(PreciseModel, InterpolationBetweenHourlyNodesMatchesDirectWorkingOverAMonth) {
  PreciseModel nodes(0.3, true), direct(0.3, false);
  Worst w;
  const UtcMoment start = MomentOf(2030, 3, 1, 0, 0, 0);
  for (double minutes = 0; minutes < 31 * 24 * 60; minutes += 7) {
    const double hours = minutes / 60;
    const UtcMoment t{start.day + std::floor(hours / 24), std::fmod(hours, 24), 0};
    const MoonView a = nodes.Moon(t, kHome, &kDx, kBand), b = direct.Moon(t, kHome, &kDx, kBand);
    for (const auto& [x, y] : {std::pair{a.home, b.home}, std::pair{a.dx, b.dx}}) {
      w.Angle(x.elevation, y.elevation);
      w.Angle(x.azimuth * std::cos(x.elevation), y.azimuth * std::cos(y.elevation));
      w.Angle(x.gha, y.gha);
      w.Angle(x.declination, y.declination);
      w.rate = std::max(w.rate, std::fabs(x.rangeRate - y.rangeRate));
    }
    w.Angle(a.place.ra, b.place.ra);
    w.Angle(a.place.dec, b.place.dec);
    w.Angle(a.polarisationOffset, b.polarisationOffset);
    w.doppler = std::max(w.doppler, std::fabs(a.echoDoppler - b.echoDoppler));
    const BodyView sa = nodes.Sun(t, kHome), sb = direct.Sun(t, kHome);
    w.Angle(sa.home.elevation, sb.home.elevation);
    w.Angle(sa.home.azimuth, sb.home.azimuth);
    const BodyView fa = nodes.Fixed(t, Rad(83.633), Rad(22.0145), kHome);
    const BodyView fb = direct.Fixed(t, Rad(83.633), Rad(22.0145), kHome);
    w.Angle(fa.home.elevation, fb.home.elevation);
    w.Angle(fa.place.ra, fb.place.ra);
  }
  EXPECT_LT(w.angle, 0.0001);
  EXPECT_LT(w.rate, 0.001);
  // 0.001 m/s is 0.07 Hz of echo Doppler at 10 GHz.
  EXPECT_LT(w.doppler, 0.07);
  std::printf("interpolated vs direct over a month: worst %.7f deg, %.6f m/s\n", w.angle, w.rate);
}

// The live screens jump about in time (the operator shifts the moment by
// hours, back and forth): nodes are found again or worked afresh in any order.
TEST(PreciseModel, MomentsInAnyOrderGiveWhatDirectWorkingGives) {
  PreciseModel nodes(0, true), direct(0, false);
  const UtcMoment start = MomentOf(2031, 11, 5, 0, 0, 0);
  for (double hours : {5.5, 0.2, 3.7, 1.1, 4.9, 0.9, 2.5, 5.1, 0.05, 7.75, 0.2, 3.99, 3.01, 6.5}) {
    const UtcMoment t{start.day, hours, 0};
    const MoonView a = nodes.Moon(t, kHome, &kDx, kBand), b = direct.Moon(t, kHome, &kDx, kBand);
    EXPECT_NEAR(Deg(a.home.elevation), Deg(b.home.elevation), 1e-5) << hours;
    EXPECT_NEAR(a.dx.rangeRate, b.dx.rangeRate, 1e-4) << hours;
    if (hours > 3) {
      const BodyView sa = nodes.Sun(t, kHome), sb = direct.Sun(t, kHome);
      EXPECT_NEAR(Deg(sa.home.elevation), Deg(sb.home.elevation), 1e-5) << hours;
    }
  }
}

// UT1 - UTC turns the Earth under the sky: the Greenwich hour angle grows by
// the Earth's rotation in those seconds (7.2921e-5 rad/s sidereal).
TEST(PreciseModel, Dut1TurnsTheEarth) {
  PreciseModel zero(0), ahead(0.8);
  const UtcMoment t = MomentOf(2025, 6, 1, 12, 0, 0);
  const double turn = ahead.Moon(t, kHome, nullptr, kBand).place.gha - zero.Moon(t, kHome, nullptr, kBand).place.gha;
  EXPECT_NEAR(turn, 0.8 * 7.2921159e-5, 1e-9);
}

// ERFA's leap seconds end with its release; past the years it vouches for
// (2027 on), TAI - UTC stays at 37 s and the result says it is uncertain.
TEST(PreciseModel, PastTheLeapSecondTableIsAWarningNotAnError) {
  PreciseModel model;
  struct Case {
    int year;
    bool uncertain;
  };
  for (const Case& c : {Case{2020, false}, Case{2026, false}, Case{2027, true}, Case{2039, true}}) {
    const UtcMoment t = MomentOf(c.year, 7, 1, 6, 0, 0);
    const MoonView m = model.Moon(t, kHome, &kDx, kBand);
    EXPECT_EQ(m.leapSecondsUncertain, c.uncertain) << c.year;
    EXPECT_EQ(model.Sun(t, kHome).leapSecondsUncertain, c.uncertain) << c.year;
    const PreciseModel::Times times = model.TimesOf(t);
    // TT - UTC = 37 s + 32.184 s on both sides of the table's end.
    EXPECT_NEAR((times.tt1 - 2444238.5 - t.day + times.tt2 - t.hours / 24) * 86400, 69.184, 1e-4) << c.year;
    EXPECT_TRUE(std::isfinite(m.home.elevation)) << c.year;
  }
}

// Both models answer the same call with the same kind of values, a few
// hundredths of a degree apart; the seam runs the one chosen.
TEST(EphemerisSeam, BothModelsGiveTheSameKindOfValues) {
  const UtcMoment t = MomentOf(2024, 9, 21, 2, 27, 35);
  UseEphemeris(EphemerisKind::Classic);
  EXPECT_EQ(Ephemeris().Kind(), EphemerisKind::Classic);
  // The compact theory takes its constants from the shared state.
  SetAstroConstants();
  const MoonView c = Ephemeris().Moon(t, kHome, &kDx, kBand);
  UseEphemeris(EphemerisKind::Precise, 0);
  EXPECT_EQ(Ephemeris().Kind(), EphemerisKind::Precise);
  const MoonView p = Ephemeris().Moon(t, kHome, &kDx, kBand);
  UseEphemeris(EphemerisKind::Classic);
  for (const auto& [x, y] : {std::pair{c.home, p.home}, std::pair{c.dx, p.dx}}) {
    EXPECT_NEAR(Deg(x.elevation), Deg(y.elevation), 0.3);
    EXPECT_NEAR(AngleDiff(Deg(x.azimuth), Deg(y.azimuth)), 0, 0.3);
    // Both mounts follow the direction corrected for parallax.
    EXPECT_NEAR(Deg(x.declination), Deg(y.declination), 0.3);
    EXPECT_NEAR(AngleDiff(Deg(x.gha), Deg(y.gha)), 0, 0.3);
    EXPECT_NEAR(x.rangeRate, y.rangeRate, 50);
    EXPECT_NEAR(x.range / 1000, y.range / 1000, 8000);
    EXPECT_GT(y.azimuth, 0);
    EXPECT_LE(y.azimuth, 2 * kPi);
  }
  EXPECT_NEAR(Deg(c.place.ra), Deg(p.place.ra), 0.3);
  EXPECT_NEAR(Deg(c.place.dec), Deg(p.place.dec), 0.3);
  EXPECT_NEAR(c.distanceRatio, p.distanceRatio, 0.02);
  EXPECT_NEAR(c.echoDoppler, p.echoDoppler, 4000);
  EXPECT_NEAR(c.dxDoppler, p.dxDoppler, 4000);
  // Own echo: -2 f rdot / c; home to DX: -f (rdot home + rdot DX) / c.
  EXPECT_DOUBLE_EQ(p.echoDoppler, 2 * p.home.rangeRate * kBand / 299792458);
  EXPECT_DOUBLE_EQ(p.dxDoppler, (p.home.rangeRate + p.dx.rangeRate) * kBand / 299792458);
  EXPECT_NEAR(AngleDiff(Deg(c.polarisationOffset), Deg(p.polarisationOffset)), 0, 1);
}

}  // namespace
