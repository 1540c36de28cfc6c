// One second's feed figures from the front ends' values: degrees from
// radians, and the Doppler shifts and the spread carried from the band to
// the frequency in use; nothing of the Moon for another target, nothing of
// the DX station without one.
#include "feed/feed_moment.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

FeedMoment Sample(const MomentOutlook& o) {
  FeedMoment m;
  m.utc = "2024-03-21T07:00:00Z";
  m.target = "Moon";
  m.az = std::numbers::pi / 2;
  m.el = std::numbers::pi / 6;
  m.outlook = &o;
  m.echoDopplerHz = 290;
  m.dxDopplerHz = -17;
  m.haveDx = true;
  m.dxAz = std::numbers::pi;
  m.dxEl = -std::numbers::pi / 36;
  m.band = -144e6;
  m.frequencyHz = 432e6;  // the radio's, three times the band
  return m;
}

TEST(FeedMoment, FiguresAtTheFrequencyInUse) {
  MomentOutlook o;
  o.echo = {.spreadHz = 2, .delayS = 2.5, .haveDx = true, .dxSpreadHz = 1.5, .dxDelayS = 2.45};
  o.degradationDb = 1.25;
  const FeedFigures f = FeedFiguresOf(Sample(o));
  EXPECT_DOUBLE_EQ(*f.az, 90);
  EXPECT_NEAR(*f.el, 30, 1e-12);
  EXPECT_DOUBLE_EQ(*f.dxAz, 180);
  EXPECT_NEAR(*f.dxEl, -5, 1e-12);
  EXPECT_DOUBLE_EQ(*f.frequencyHz, 432e6);
  EXPECT_DOUBLE_EQ(*f.echoDopplerHz, 870);
  EXPECT_DOUBLE_EQ(*f.dxDopplerHz, -51);
  EXPECT_DOUBLE_EQ(*f.spreadHz, 6);
  EXPECT_DOUBLE_EQ(*f.dxSpreadHz, 4.5);
  EXPECT_DOUBLE_EQ(*f.echoDelayS, 2.5);  // a delay does not change with the frequency
  EXPECT_DOUBLE_EQ(*f.dxDelayS, 2.45);
  EXPECT_DOUBLE_EQ(*f.degradationDb, 1.25);
}

TEST(FeedMoment, NoMoonFiguresForAnotherTargetAndNoDxWithoutOne) {
  MomentOutlook o;
  o.echo.spreadHz = 2;
  FeedMoment m = Sample(o);
  m.haveDx = false;
  const FeedFigures alone = FeedFiguresOf(m);
  EXPECT_TRUE(alone.spreadHz);
  EXPECT_FALSE(alone.dxAz || alone.dxEl || alone.dxDopplerHz || alone.dxSpreadHz || alone.dxDelayS);
  EXPECT_FALSE(alone.degradationDb);  // none without a sky table
  m.outlook = nullptr;
  m.target = "Sun";
  const FeedFigures sun = FeedFiguresOf(m);
  EXPECT_TRUE(sun.az && sun.el);
  EXPECT_FALSE(sun.frequencyHz || sun.echoDopplerHz || sun.spreadHz || sun.echoDelayS);
}

}  // namespace
