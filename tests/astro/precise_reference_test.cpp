// The precise model against JPL's DE405 ephemeris: the rows of
// tests/astro/precise_reference.txt, made once by
// tools/make_precise_reference.py (DE405 read with libpluto-jpl-eph, every
// reduction by Skyfield; DUT1 = 0, airless).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/classic_model.h"
#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "astro/precise_model.h"
#include "astro_test_support.h"
#include "tests/astro/precise_reference.h"

namespace {

struct Errors {
  double el, azCosEl, rangeKm, rate, sunEl, sunAzCosEl;
};

Errors Measure(EphemerisModel& model, const PreciseRow& r) {
  const Station st{Rad(r.lat), Rad(r.lon), r.height};
  const UtcMoment t = MomentOf(r.year, r.month, r.day, r.hour, r.minute, r.second);
  const MoonView m = model.Moon(t, st, nullptr, -10e9);
  const BodyView sun = model.Sun(t, st);
  const double cosEl = std::cos(Rad(r.el));
  return {Deg(m.home.elevation) - r.el,
          AngleDiff(Deg(m.home.azimuth), r.az) * cosEl,
          m.home.range / 1000 - r.rangeKm,
          m.home.rangeRate - r.rate,
          Deg(sun.home.elevation) - r.sunEl,
          AngleDiff(Deg(sun.home.azimuth), r.sunAz) * std::cos(Rad(r.sunEl))};
}

TEST(PreciseReference, HoldsEveryCheckedRow) {
  PreciseModel model;
  int named = 0;
  for (const PreciseRow& r : PreciseRows("named")) {
    ++named;
    SCOPED_TRACE(testing::Message() << r.year << "-" << r.month << "-" << r.day << " " << r.lat << " " << r.lon);
    const Errors e = Measure(model, r);
    EXPECT_LT(std::fabs(e.el), 0.004);
    EXPECT_LT(std::fabs(e.azCosEl), 0.004);
    EXPECT_LT(std::fabs(e.rangeKm), 12);
    EXPECT_LT(std::fabs(e.rate), 0.1);
    EXPECT_LT(std::fabs(e.sunEl), 0.001);
    EXPECT_LT(std::fabs(e.sunAzCosEl), 0.001);
  }
  EXPECT_EQ(named, 4);
}

TEST(PreciseReference, SpreadOfMomentsAndLatitudes) {
  PreciseModel model;
  double el2 = 0, az2 = 0, rate2 = 0, sun2 = 0, worstEl = 0, worstRate = 0, worstRange = 0;
  int n = 0;
  for (const PreciseRow& r : PreciseRows("spread")) {
    const Errors e = Measure(model, r);
    el2 += e.el * e.el;
    az2 += e.azCosEl * e.azCosEl;
    rate2 += e.rate * e.rate;
    sun2 += e.sunEl * e.sunEl + e.sunAzCosEl * e.sunAzCosEl;
    worstEl = std::max(worstEl, std::max(std::fabs(e.el), std::fabs(e.azCosEl)));
    worstRate = std::max(worstRate, std::fabs(e.rate));
    worstRange = std::max(worstRange, std::fabs(e.rangeKm));
    ++n;
  }
  ASSERT_GE(n, 300);
  const double elRms = std::sqrt(el2 / n), azRms = std::sqrt(az2 / n), rateRms = std::sqrt(rate2 / n);
  const double sunRms = std::sqrt(sun2 / (2 * n));
  EXPECT_LE(elRms, 0.001);
  EXPECT_LE(azRms, 0.001);
  EXPECT_LE(rateRms, 0.03);
  EXPECT_LE(sunRms, 0.0005);
  EXPECT_LT(worstEl, 0.004);
  EXPECT_LT(worstRate, 0.1);
  EXPECT_LT(worstRange, 12);
  std::printf("precise vs DE405 over %d moments: el rms %.5f deg, az*cos(el) rms %.5f deg, worst %.5f deg; "
              "range rate rms %.4f m/s, worst %.4f m/s; range worst %.2f km; Sun rms %.6f deg\n",
              n, elRms, azRms, worstEl, rateRms, worstRate, worstRange, sunRms);
}

// Each fixed source from its catalogue place, precessed to the date: the
// precise model to a few thousandths of a degree (it adds nutation and
// aberration), the compact theory to a few hundredths (precession only).
TEST(PreciseReference, FixedSourcesFromTheirCataloguePlaces) {
  SetAstroConstants();
  PreciseModel precise;
  ClassicModel classic;
  const auto rows = SourceRows();
  ASSERT_EQ(rows.size(), 32u);
  for (const SourceRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "source " << r.source << " " << r.year);
    double ra = 0, dc = 0;
    ASSERT_TRUE(Fixed_Source_Position(r.source, ra, dc));
    EXPECT_NEAR(Deg(ra), r.ra2000, 0.0005);
    EXPECT_NEAR(Deg(dc), r.dec2000, 0.0005);
    const Station st{Rad(r.lat), Rad(r.lon), 0};
    const UtcMoment t = MomentOf(r.year, r.month, r.day, r.hour, r.minute, r.second);
    for (EphemerisModel* model : {static_cast<EphemerisModel*>(&precise), static_cast<EphemerisModel*>(&classic)}) {
      const double tolerance = model == &precise ? 0.003 : 0.03;
      const BodyView b = model->Fixed(t, ra, dc, st);
      EXPECT_NEAR(Deg(b.home.elevation), r.el, tolerance);
      EXPECT_NEAR(AngleDiff(Deg(b.home.azimuth), r.az) * std::cos(Rad(r.el)), 0, tolerance);
      EXPECT_NEAR(Deg(b.home.declination), r.dec, tolerance);
      EXPECT_NEAR(AngleDiff(Deg(b.home.gha) + r.lon, r.lha) * std::cos(Rad(r.dec)), 0, tolerance);
    }
  }
}

}  // namespace
