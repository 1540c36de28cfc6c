#include <gtest/gtest.h>

#include <cmath>

#include "performance/y_factor.h"

namespace {

// Worked by hand for G = 20 dBi at 144 MHz, Sagittarius against Aquarius:
//   g = 100; theta = 57.2958 x sqrt(4 pi / 100) = 57.2958 x 0.354491 = 20.311 deg
//   Tsky = 2995 - 0.7785 x 20.311^1.905 = 2995 - 0.7785 x 310.23 = 2753.7 K
//   Ta = 0.82 x 2753.7 + (400 + 290) x 0.13 = 2258.1 + 89.7 = 2347.8 K
//   lambda = 300/144 = 2.08333 m; Ae = 4.34028 x 100 / 12.5664 = 34.539 m^2
//   Tf = 3.6E-23 x 34.539 / 2 / 1.4E-23 = 44.41 K; Th = 2392.2 K
//   Tc = 311 + 0.0882 x 20.311^1.678 = 311 + 0.0882 x 156.45 = 324.80 K
//   y = 10^0.85 = 7.0795; Tr = (2392.2 - 7.0795 x 324.80) / 6.0795 = 15.26 K
//   F = 4.343 x ln(15.26 / 290 + 1) = 4.343 x 0.05128 = 0.223 dB
TEST(YFactor, StepsOfTheWorkedExample) {
  const double g = RatioOfDb(20);
  EXPECT_NEAR(g, 100, 1e-9);
  const double theta = BeamWidthOfGainRatio(g);
  EXPECT_NEAR(theta, 20.31, 0.005);
  const auto sag = NoiseSourceOf("Sagittarius", YBand144);
  ASSERT_TRUE(sag);
  const double Tsky = SourceSkyTemperature(*sag, theta);
  EXPECT_NEAR(Tsky, 2753.7, 0.1);
  const double Ta = AntennaTemperatureOnSource(Tsky, YBand144);
  EXPECT_NEAR(Ta, 2347.8, 0.1);
  const double Ae = EffectiveArea(YBand144, g);
  EXPECT_NEAR(Ae, 34.539, 0.001);
  EXPECT_NEAR(FluxTemperature(sag->S, Ae), 44.41, 0.01);
  EXPECT_NEAR(*ColdTemperature("Aquarius", YBand144, theta), 324.80, 0.01);
  EXPECT_NEAR(NoiseFigureOfTemperature(15.26), 0.223, 0.001);
}

TEST(YFactor, WorkedExamplesAsTable) {
  struct Case {
    int band;
    double G, Y;
    const char* noise;
    const char* quiet;
    YOutcome outcome;
    double Tr, F;  // expected where computed
  };
  // Hand results (method as above):
  //  432 MHz, Y 4.75: theta 20.31; Tsky = 245 - 0.293 x 20.311^1.686 = 198.04;
  //    Ta = 0.82 x 198.04 + 330 x 0.13 = 205.30; Ae = 0.69444^2 x 100 / 4 pi = 3.8376;
  //    Tf = 2.3E-23 x 3.8376 / 2 / 1.4E-23 = 3.152; Th = 208.45; Tc = 60;
  //    y = 2.98538; Tr = (208.45 - 179.12) / 1.98538 = 14.77 K, F = 0.216 dB.
  //  Taurus against the resistor, Y 1.0: Tsky = 646 - 3.165 x 20.311^0.9 = 598.43;
  //    Ta = 580.41; Tf = 18.50; Th = 598.92; Tc = 290; y = 1.258925;
  //    Tr = (598.92 - 365.09) / 0.258925 = 903.1 K, F = 4.343 ln(4.1140) = 6.14 dB.
  //  G 13, Y 9.99, Sagittarius against Leo: theta 45.47; Th = 1636.0; Tc = 299.15;
  //    y = 9.977; Tr = (1636.0 - 2984.6) / 8.977 = -150.2 K: negative.
  const Case cases[] = {
      {YBand144, 20, 8.5, "Sagittarius", "Aquarius", YOutcome::Computed, 15.26, 0.223},
      {YBand432, 20, 4.75, "Sagittarius", "Aquarius", YOutcome::Computed, 14.77, 0.216},
      {YBand144, 20, 1.0, "Taurus", "Resistor", YOutcome::Computed, 903.07, 6.143},
      {YBand144, 13, 9.99, "Sagittarius", "Leo", YOutcome::Negative, -150.22, 0},
      {YBand432, 20, 4.75, "Sagittarius", "Resistor", YOutcome::ResistorRefused, 0, 0},
  };
  for (const Case& c : cases) {
    const YFactorResult r = YFactorReceiver(c.band, c.G, c.Y, c.noise, c.quiet);
    EXPECT_EQ(r.outcome, c.outcome) << c.noise << " " << c.quiet << " " << c.band;
    if (c.outcome == YOutcome::Computed || c.outcome == YOutcome::Negative) {
      EXPECT_NEAR(r.Tr, c.Tr, 0.02) << c.noise << " " << c.quiet;
    }
    if (c.outcome == YOutcome::Computed) {
      EXPECT_NEAR(r.F, c.F, 0.001) << c.noise << " " << c.quiet;
    }
  }
}

TEST(YFactor, QuietSourcesAt432AreSixtyKelvinButNotTheResistor) {
  EXPECT_DOUBLE_EQ(*ColdTemperature("Leo", YBand432, 20), 60);
  EXPECT_DOUBLE_EQ(*ColdTemperature("Aquarius", YBand432, 5), 60);
  EXPECT_FALSE(ColdTemperature("Resistor", YBand432, 20));
  EXPECT_DOUBLE_EQ(*ColdTemperature("Resistor", YBand144, 20), 290);
  // Leo at 144 MHz: 246 + 0.0882 x 20.311^1.677 = 246 + 0.0882 x 156.0 = 259.76
  EXPECT_NEAR(*ColdTemperature("Leo", YBand144, 20.3108), 259.76, 0.01);
}

TEST(YFactor, EveryNoiseSourceHasBothBands) {
  for (const char* name : {"Sagittarius", "Cassiopeia", "Cygnus", "Taurus", "Omega M17"}) {
    EXPECT_TRUE(NoiseSourceOf(name, YBand144)) << name;
    EXPECT_TRUE(NoiseSourceOf(name, YBand432)) << name;
  }
  EXPECT_FALSE(NoiseSourceOf("Leo", YBand144));
  EXPECT_FALSE(NoiseSourceOf("Sagittarius", 1296));
}

// No measurable Y factor, or one that puts the receiver beyond any real
// one, is out of range rather than a number.
TEST(YFactor, ImpossibleMeasurementsAreOutOfRange) {
  struct Case {
    const char* what;
    double G, Y;
    const char* noise;
    YOutcome outcome;
  };
  const Case cases[] = {
      {"Y of 0 dB (division by zero)", 20, 0, "Sagittarius", YOutcome::OutOfRange},
      {"negative Y", 20, -1, "Sagittarius", YOutcome::OutOfRange},
      // Tr = (2392.2 - 1.0023 x 324.8) / 0.0023 = about 896 000 K
      {"Y of 0.01 dB", 20, 0.01, "Sagittarius", YOutcome::OutOfRange},
      {"gain too large for a number", 1e300, 8.5, "Sagittarius", YOutcome::OutOfRange},
      {"gain with no ratio left", -1e300, 8.5, "Sagittarius", YOutcome::OutOfRange},
      // G 0: theta = 203.1 deg, Tsky = 2995 - 0.7785 x 203.1^1.905 < 0
      {"antenna gain 0 dBi", 0, 8.5, "Sagittarius", YOutcome::Negative},
  };
  for (const Case& c : cases) {
    const YFactorResult r = YFactorReceiver(YBand144, c.G, c.Y, c.noise, "Aquarius");
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    EXPECT_TRUE(std::isfinite(r.Tr)) << c.what;
    EXPECT_TRUE(std::isfinite(r.F)) << c.what;
  }
  EXPECT_FALSE(ReceiverTemperatureOfY(100, 50, 1));
}

}  // namespace
