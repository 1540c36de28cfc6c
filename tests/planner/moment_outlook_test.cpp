// The figures of a moment beyond the positions: the Sun's distance from the
// Moon against published eclipses, the degradation and the window as the
// planner works them out, and nothing of a DX station without one.
#include "planner/moment_outlook.h"

#include <gtest/gtest.h>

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
  MomentOutlook At(const UtcMoment& t, std::optional<double> sky, bool withDx, bool window = true) {
    const Station dx = DX_Station();
    const MoonView now = Ephemeris().Moon(t, Home_Station(), withDx ? &dx : nullptr, state.BAND);
    return OutlookAt(t, now, sky, withDx, window);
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

TEST_F(MomentOutlookTest, DegradationAndWindowAreThePlannersOwn) {
  const UtcMoment t = MomentOf(2001, 12, 5, 14, 30, 0);
  const MoonView now = Ephemeris().Moon(t, Home_Station(), nullptr, state.BAND);
  const MomentOutlook o = At(t, 400.0, true);
  ASSERT_TRUE(o.degradationDb);
  EXPECT_DOUBLE_EQ(*o.degradationDb, DegradationDb(now.distanceRatio, 400));
  ASSERT_TRUE(o.haveWindow);
  const WindowAhead w = FindWindowAhead(t.day, 14 * 60 + 30, CurrentPlannerSettings());
  EXPECT_EQ(o.window.kind, w.kind);
  EXPECT_EQ(o.window.end.minute, w.end.minute);
  EXPECT_EQ(o.window.start.minute, w.start.minute);
  EXPECT_TRUE(o.echo.haveDx);
}

TEST_F(MomentOutlookTest, WithoutADxStationOrSkyTheirFiguresStayOut) {
  const MomentOutlook o = At(MomentOf(2001, 12, 5, 14, 30, 0), std::nullopt, false);
  EXPECT_FALSE(o.degradationDb);
  EXPECT_FALSE(o.haveWindow);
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
