// Behind the home station's horizon, and when the Moon rises over it: a Moon
// that climbs a known 0.2 degree a minute towards trees of a known height.
#include "horizon/profile_rise.h"

#include <gtest/gtest.h>

namespace {

// Trees of 8 degrees from azimuth 80 to 120, 1 degree elsewhere; the Moon
// rises at azimuth 100 from -1 degree, 0.2 degree a minute, up by the tables'
// rule from 0 degrees.
OperatorSky Trees() {
  OperatorSky sky;
  sky.profile.emplace(std::vector<HorizonPoint>{{0, 1}, {79, 1}, {80, 8}, {120, 8}, {121, 1}});
  return sky;
}
HomeMoon Rising(int minutesAhead, int startMinute) {
  const double el = -1 + 0.2 * (startMinute + minutesAhead);
  return {el, 100, el >= 0};
}

TEST(ProfileRise, BehindTheTreesUntilTheMoonClearsThem) {
  const OperatorSky sky = Trees();
  EXPECT_FALSE(BehindProfile(sky, Rising(0, 0)));   // down by the tables' rule: not behind, down
  EXPECT_TRUE(BehindProfile(sky, Rising(0, 5)));    // 0 degrees
  EXPECT_TRUE(BehindProfile(sky, Rising(0, 44)));   // 7.8 degrees
  EXPECT_FALSE(BehindProfile(sky, Rising(0, 45)));  // 8 degrees: on the tree line
  // From minute 5 (0 degrees) the Moon needs 8 degrees more: 40 minutes.
  EXPECT_EQ(MinutesUntilOverProfile(
                sky, [](int m) { return Rising(m, 5); }, 24 * 60),
            40);
  EXPECT_EQ(MinutesUntilOverProfile(
                sky, [](int m) { return Rising(m, 50); }, 24 * 60),
            0);
  EXPECT_EQ(MinutesUntilOverProfile(
                sky, [](int m) { return Rising(m, 5); }, 39),
            std::nullopt);
}

TEST(ProfileRise, RefractionBringsTheRiseForward) {
  // A Moon climbing 0.05 degree a minute from 0 degrees.
  const HomeMoonAt slow = [](int m) { return HomeMoon{0.05 * m, 100, true}; };
  OperatorSky sky = Trees();
  const std::optional<int> airless = MinutesUntilOverProfile(sky, slow, 600);
  sky.refraction.emplace(SurfaceWeather{});
  const std::optional<int> refracted = MinutesUntilOverProfile(sky, slow, 600);
  ASSERT_TRUE(airless && refracted);
  EXPECT_EQ(*airless, 160);
  // Radio refraction at 8 degrees is about 0.12 degree (ITU-R P.834-9
  // eq. 9 gives 0.1205): two to three minutes of this climb.
  EXPECT_GE(*airless - *refracted, 2);
  EXPECT_LE(*airless - *refracted, 3);
}

TEST(ProfileRise, WithoutAProfileNothingIsBehind) {
  const OperatorSky sky;
  EXPECT_FALSE(BehindProfile(sky, Rising(0, 5)));
  EXPECT_EQ(MinutesUntilOverProfile(
                sky, [](int m) { return Rising(m, 5); }, 600),
            std::nullopt);
}

}  // namespace
