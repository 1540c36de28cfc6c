// The figures of a moment beyond the positions: the Sun's distance from the
// Moon against published eclipses, the degradation as the
// planner works it out, and nothing of a DX station without one.
#include "planner/moment_outlook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/moment.h"
#include "planner/conditions.h"
#include "tests/planner/planner_fixture.h"

namespace {

class MomentOutlookTest : public PlannerTest {
 protected:
  void TearDown() override {
    UseEphemeris(EphemerisKind::Classic);
    PlannerTest::TearDown();
  }
  MomentOutlook At(const UtcMoment& t, std::optional<double> sky, bool withDx) {
    const Station home = Home_Station(), dx = DX_Station();
    const MoonView now = Ephemeris().Moon(t, home, withDx ? &dx : nullptr, state.BAND);
    return OutlookAt(t, now, home, withDx ? &dx : nullptr, state.BAND, sky);
  }
};

TEST_F(MomentOutlookTest, SunAndMoonTogetherInAnEclipseAndOppositeAtFullMoon) {
  // Dallas in the totality of 8 April 2024 (18:40:43 to 18:44:35 UTC), and
  // the full moon of 25 March 2024 (07:00 UTC, a penumbral eclipse).
  state.N1 = 32.78 * kDR, state.E1 = -96.80 * kDR;
  for (EphemerisKind k : {EphemerisKind::Precise, EphemerisKind::Classic}) {
    UseEphemeris(k);
    const double slack = k == EphemerisKind::Precise ? 0.3 : 1.0;
    EXPECT_LT(At(MomentOf(2024, 4, 8, 18, 42, 40), std::nullopt, false).sunSeparationDeg, slack);
    EXPECT_GT(At(MomentOf(2024, 3, 25, 7, 0, 0), std::nullopt, false).sunSeparationDeg, 178.0 - slack);
  }
}

TEST_F(MomentOutlookTest, DegradationIsThePlannersWithTheStationsReceiver) {
  const UtcMoment t = MomentOf(2001, 12, 5, 14, 30, 0);
  const MoonView now = Ephemeris().Moon(t, Home_Station(), nullptr, state.BAND);
  const MomentOutlook o = At(t, 400.0, true);
  ASSERT_TRUE(o.degradationDb);
  EXPECT_DOUBLE_EQ(*o.degradationDb, DegradationDb(now.distanceRatio, 400));
  // By hand: 40 log10(RO / 0.9451) plus the noise rise over the coldest sky
  // (210 K) with 35.39 K for the 0.5 dB noise figure.
  const double tr = 290 * (std::pow(10, 0.05) - 1);
  EXPECT_NEAR(*o.degradationDb,
              40 * std::log10(now.distanceRatio / 0.9451) + 10 * std::log10((400 + tr) / (210 + tr)), 1e-4);
  EXPECT_TRUE(o.echo.haveDx);
}

TEST_F(MomentOutlookTest, WithoutADxStationOrSkyTheirFiguresStayOut) {
  const MomentOutlook o = At(MomentOf(2001, 12, 5, 14, 30, 0), std::nullopt, false);
  EXPECT_FALSE(o.degradationDb);
  EXPECT_FALSE(o.echo.haveDx);
  EXPECT_GT(o.echo.spreadHz, 0);
}

TEST_F(MomentOutlookTest, AMomentFallsInItsOwnMinute) {
  EXPECT_EQ(MinuteOf(MomentOf(2001, 12, 5, 10, 30, 0)).minute, 630);
  EXPECT_EQ(MinuteOf(MomentOf(2001, 12, 5, 10, 30, 59)).minute, 630);
  EXPECT_EQ(MinuteOf(MomentOf(2001, 12, 5, 23, 59, 59)).minute, 1439);
  EXPECT_EQ(MinuteOf(MomentOf(2001, 12, 5, 0, 0, 0)).minute, 0);
}

}  // namespace
