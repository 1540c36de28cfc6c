#include <gtest/gtest.h>

#include "performance/antenna_gain.h"

namespace {

TEST(AntennaGain, BeamWidthOfGain) {
  // sqrt(32027 / 10^2.1) = sqrt(32027 / 125.893) = sqrt(254.40) = 15.95
  EXPECT_NEAR(BeamWidthOfGain(21.0), 15.95, 0.005);
  // sqrt(32027 / 100) = 17.896
  EXPECT_NEAR(BeamWidthOfGain(20.0), 17.896, 0.001);
}

TEST(AntennaGain, GainOfBeamWidths) {
  struct Case {
    double e, h, gain;
  };
  const Case cases[] = {
      {15.9, 15.9, 21.027},  // 10 log10(32027 / 252.81) = 10 log10(126.68)
      {10.0, 20.0, 22.045},  // 10 log10(160.135)
      {0.1, 0.1, 65.055},    // 10 log10(3 202 700)
  };
  for (const Case& c : cases) EXPECT_NEAR(*GainOfBeamWidths(c.e, c.h), c.gain, 0.001) << c.e << " " << c.h;
}

TEST(AntennaGain, NoGainWithoutPositiveWidths) {
  EXPECT_FALSE(GainOfBeamWidths(0, 15));
  EXPECT_FALSE(GainOfBeamWidths(15, 0));
  EXPECT_FALSE(GainOfBeamWidths(-3, -4));
}

}  // namespace
