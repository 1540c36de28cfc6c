#include <gtest/gtest.h>

#include <cmath>

#include "performance/budget_bands.h"
#include "performance/budget_formulas.h"
#include "performance/budget_results.h"
#include "performance/decibels.h"

namespace {

TEST(Decibels, OfPositiveRatios) {
  EXPECT_NEAR(*Decibels(1000), 30.0, 1e-12);
  EXPECT_NEAR(*Decibels(0.5), -3.0103, 1e-4);
  EXPECT_NEAR(RatioOfDecibels(10), 10.0, 1e-5);
  EXPECT_NEAR(RatioOfDecibels(3), 1.99526, 1e-5);
}

TEST(Decibels, NoneWithoutALogarithm) {
  EXPECT_FALSE(Decibels(0));
  EXPECT_FALSE(Decibels(-1));
  EXPECT_FALSE(Decibels(INFINITY));
  EXPECT_FALSE(Decibels(NAN));
}

TEST(BudgetBands, TableOfTheNineBands) {
  struct Case {
    int B;
    const char* label;
    double loss, Ta;
  };
  const Case cases[] = {
      {1, "    50 MHz", 242, 2200},   {2, "   144 MHz", 251.5, 290}, {3, "   432 MHz", 261, 50},
      {4, "  1296 MHz", 270.5, 50},  {5, "  2304 MHz", 275.5, 50},  {6, "  3300 MHz", 278.6, 50},
      {7, "  5600 MHz", 283.3, 50},  {8, " 10000 MHz", 288.3, 50},  {9, " 24000 MHz", 295.9, 50},
  };
  for (const Case& c : cases) {
    const auto band = BudgetBandOf(c.B);
    ASSERT_TRUE(band) << c.B;
    EXPECT_EQ(band->label, c.label);
    EXPECT_DOUBLE_EQ(band->Path_Loss, c.loss);
    EXPECT_DOUBLE_EQ(band->Ta, c.Ta);
  }
  EXPECT_FALSE(BudgetBandOf(0));
  EXPECT_FALSE(BudgetBandOf(10));
}

TEST(BudgetBands, PlusAndMinusWrap) {
  EXPECT_EQ(NextBand(9), 1);
  EXPECT_EQ(NextBand(2), 3);
  EXPECT_EQ(PreviousBand(1), 9);
  EXPECT_EQ(PreviousBand(4), 3);
  // A band number from a foreign file steps into the range.
  EXPECT_EQ(NextBand(0), 1);
  EXPECT_EQ(NextBand(42), 1);
  EXPECT_EQ(PreviousBand(0), 9);
  EXPECT_EQ(PreviousBand(-3), 9);
}

// 144 MHz, both stations 1000 W, 0.5 dB transmit feed loss, 1.0 dB noise
// figure, 0.3 dB receive feed loss, 2500 Hz, 21.0 dBi.
BudgetStation Reference() { return {1000, 0.5, 1.0, 0.3, 2500, 21.0}; }

TEST(BudgetFormulas, WorkedExampleIntermediates) {
  const StationNoise n = StationNoiseOf(Reference(), 290, BudgetBoltzmann);
  EXPECT_NEAR(*n.DBW, 30, 1e-9);
  EXPECT_NEAR(n.Tr, 75.1, 0.05);
  EXPECT_NEAR(n.Rx_F, 1.0715, 0.00005);
  EXPECT_NEAR(n.Ts, 391.2, 0.05);
  EXPECT_NEAR(*n.Pn, -168.7, 0.05);
}

TEST(BudgetFormulas, WorkedExamplesAsTable) {
  struct Case {
    double bGain;
    double S_N, BS_N, AatBS_N, BatAS_N;
  };
  // Equal stations: every path gives -11.30 dB. Raising B's gain by 3 dB adds
  // 6 dB to B's own echo and 3 dB to each cross path.
  const Case cases[] = {
      {21.0, -11.30, -11.30, -11.30, -11.30},
      {24.0, -11.30, -5.30, -8.30, -8.30},
  };
  for (const Case& c : cases) {
    BudgetStation b = Reference();
    b.Ant_Gain = c.bGain;
    const BudgetResults r = ComputeBudget(Reference(), b, 251.5, 290);
    EXPECT_NEAR(*r.S_N, c.S_N, 0.005) << c.bGain;
    EXPECT_NEAR(*r.BS_N, c.BS_N, 0.005) << c.bGain;
    EXPECT_NEAR(*r.AatBS_N, c.AatBS_N, 0.005) << c.bGain;
    EXPECT_NEAR(*r.BatAS_N, c.BatAS_N, 0.005) << c.bGain;
  }
}

// Independent checks from the radar equation. The received echo is
//   S = Pt Gt Gr lambda^2 sigma / ((4 pi)^3 d^4)
// with Pt the power at the antenna (after the feed loss), the Moon's mean
// distance d = 384 400 km and its radar cross-section
//   sigma = 0.065 x pi x (1 738 000 m)^2 = 6.1683E11 m^2 (reflectivity 0.065),
// and the noise is N = k Ts B with k = 1.38E-23 J/K, Ts the system
// temperature and B the receive bandwidth. (4 pi)^3 = 64 pi^3 = 1984.40;
// d^4 = (3.844E8 m)^4 = 2.18340E34 m^4.
//
// The budget's path loss is that of perigee; from the same formula the path
// loss at the mean distance is 252.09 dB at 144 MHz and 271.18 dB at
// 1296 MHz, at perigee (356 400 km) 250.78 dB and 269.86 dB. The tabled
// 251.5 dB and 270.5 dB lie between, so the budget must agree with the radar
// equation at mean distance to better than 1 dB.
struct RadarCase {
  const char* name;
  int B;
  BudgetStation a, b;
  double S_N, BS_N, AatBS_N, BatAS_N;  // radar equation at mean distance, dB
};

// 144 MHz: lambda = 300/144 = 2.08333 m, lambda^2 = 4.34028 m^2, Ta = 290 K.
//  A: 1000 W, 0.5 dB feed -> Pt = 891.25 W; 19.0 dBi -> G = 79.433;
//     NF 0.5 dB -> Tr = (1.12202 - 1) x 290 = 35.385 K; 0.2 dB -> Rx_F = 1.04713;
//     Ts = 0.04713 x 290 + 290 + 1.04713 x 35.385 = 340.72 K; B = 50 Hz
//     -> N = 1.38E-23 x 50 x 340.72 = 2.3510E-19 W.
//  B: 500 W, 1.0 dB feed -> Pt = 397.16 W; 17.0 dBi -> G = 50.119;
//     NF 0.8 dB -> Tr = 58.657 K; 0.4 dB -> Rx_F = 1.09648; Ts = 382.29 K
//     -> N = 2.6378E-19 W.
//  A's echo at A: S = 891.25 x 79.433^2 x 4.34028 x 6.1683E11
//                     / (1984.40 x 2.18340E34) = 3.4747E-19 W -> S/N = 1.70 dB
//  A at B: S = 891.25 x 79.433 x 50.119 x ... = 2.1924E-19 W; / 2.6378E-19 -> -0.80 dB
//  B at A: S = 9.7698E-20 W; / 2.3510E-19 -> -3.81 dB
//  B's echo at B: S = 6.1643E-20 W; / 2.6378E-19 -> -6.31 dB
//
// 1296 MHz: lambda = 0.231481 m, lambda^2 = 0.0535837 m^2, Ta = 50 K.
//  A: 400 W, 0.3 dB -> Pt = 373.30 W; 33.0 dBi -> G = 1995.26; NF 0.4 dB
//     -> Tr = 27.979 K; 0.2 dB -> Rx_F = 1.04713; Ts = 92.965 K
//     -> N = 6.4146E-20 W.
//  B: 150 W, 0.5 dB -> Pt = 133.69 W; 30.5 dBi -> G = 1122.02; NF 0.6 dB
//     -> Tr = 42.965 K; 0.3 dB -> Rx_F = 1.07152; Ts = 116.78 K
//     -> N = 8.0577E-20 W.
//  A's echo at A: S = 1.1337E-18 W -> 12.47 dB;  A at B: 6.3752E-19 W -> 8.98 dB;
//  B at A: 2.2831E-19 W -> 5.51 dB;  B's echo at B: 1.2839E-19 W -> 2.02 dB.
const RadarCase kRadar[] = {
    {"144 MHz", 2, {1000, 0.5, 0.5, 0.2, 50, 19.0}, {500, 1.0, 0.8, 0.4, 50, 17.0}, 1.70, -6.31, -0.80, -3.81},
    {"1296 MHz", 4, {400, 0.3, 0.4, 0.2, 50, 33.0}, {150, 0.5, 0.6, 0.3, 50, 30.5}, 12.47, 2.02, 8.98, 5.51},
};

TEST(BudgetFormulas, AgreesWithTheRadarEquation) {
  for (const RadarCase& c : kRadar) {
    const auto band = BudgetBandOf(c.B);
    ASSERT_TRUE(band);
    const BudgetResults r = ComputeBudget(c.a, c.b, band->Path_Loss, band->Ta);
    EXPECT_NEAR(*r.S_N, c.S_N, 1.0) << c.name;
    EXPECT_NEAR(*r.BS_N, c.BS_N, 1.0) << c.name;
    EXPECT_NEAR(*r.AatBS_N, c.AatBS_N, 1.0) << c.name;
    EXPECT_NEAR(*r.BatAS_N, c.BatAS_N, 1.0) << c.name;
  }
}

// The same pairs through the budget's own sums, by hand with the tabled path
// loss: S/N = dBW - feed + G - Path_Loss + G - Pn, Pn = 10 log10(k B Ts).
//  144 MHz: Pn(A) = 10 log10(1.38E-23 x 50 x 340.72) = -186.288 dBW,
//           Pn(B) = -185.788 dBW.
//    S_N  = 30 - 0.5 + 19 - 251.5 + 19 + 186.288 = 2.29
//    BS_N = 26.990 - 1.0 + 17 - 251.5 + 17 + 185.788 = -5.72
//    AatB = 30 - 0.5 + 19 - 251.5 + 17 + 185.788 = -0.21
//    BatA = 26.990 - 1.0 + 17 - 251.5 + 19 + 186.288 = -3.22
//  1296 MHz: Pn(A) = -191.928 dBW, Pn(B) = -190.938 dBW, dBW 26.021 and 21.761.
//    S_N  = 26.021 - 0.3 + 33 - 270.5 + 33 + 191.928 = 13.15
//    BS_N = 21.761 - 0.5 + 30.5 - 270.5 + 30.5 + 190.938 = 2.70
//    AatB = 26.021 - 0.3 + 33 - 270.5 + 30.5 + 190.938 = 9.66
//    BatA = 21.761 - 0.5 + 30.5 - 270.5 + 33 + 191.928 = 6.19
TEST(BudgetFormulas, HandSumsWithTheTabledPathLoss) {
  const double expected[][4] = {{2.29, -5.72, -0.21, -3.22}, {13.15, 2.70, 9.66, 6.19}};
  for (size_t i = 0; i < std::size(kRadar); ++i) {
    const RadarCase& c = kRadar[i];
    const auto band = BudgetBandOf(c.B);
    const BudgetResults r = ComputeBudget(c.a, c.b, band->Path_Loss, band->Ta);
    EXPECT_NEAR(*r.S_N, expected[i][0], 0.006) << c.name;
    EXPECT_NEAR(*r.BS_N, expected[i][1], 0.006) << c.name;
    EXPECT_NEAR(*r.AatBS_N, expected[i][2], 0.006) << c.name;
    EXPECT_NEAR(*r.BatAS_N, expected[i][3], 0.006) << c.name;
  }
}

TEST(BudgetFormulas, TabledPathLossLiesBetweenPerigeeAndMeanDistance) {
  // Radar-equation path losses worked out in the comment above.
  EXPECT_GT(BudgetBandOf(2)->Path_Loss, 250.78);
  EXPECT_LT(BudgetBandOf(2)->Path_Loss, 252.09);
  EXPECT_GT(BudgetBandOf(4)->Path_Loss, 269.86);
  EXPECT_LT(BudgetBandOf(4)->Path_Loss, 271.18);
}

// Inputs with no logarithm make the figures that depend on them undefined,
// and only those. At 1296 MHz (Ta = 50 K) the reference station B has
//   Ts = 0.07152 x 290 + 50 + 1.07152 x 75.09 = 151.2 K,
//   Pn = 10 log10(1.38E-23 x 2500 x 151.2) = -172.83 dBW,
//   BS_N = 30 - 0.5 + 21 - 270.5 + 21 + 172.83 = -26.17 dB.
TEST(BudgetFormulas, UndefinedInputsGiveNoFigure) {
  struct Case {
    const char* what;
    BudgetStation a;
    bool aTransmits, aReceives;  // A's power and A's noise power defined
  };
  const Case cases[] = {
      {"power 0", {0, 0.5, 1.0, 0.3, 2500, 21}, false, true},
      {"negative power", {-5, 0.5, 1.0, 0.3, 2500, 21}, false, true},
      {"bandwidth 0", {1000, 0.5, 1.0, 0.3, 0, 21}, true, false},
      {"negative bandwidth", {1000, 0.5, 1.0, 0.3, -10, 21}, true, false},
      // A feed "gain" of 9.9 dB: Rx_F = 0.1023, Ts = -260.3 + 50 + 0.1023 x 75.09 < 0.
      {"negative receive feed loss", {1000, 0.5, 1.0, -9.9, 2500, 21}, true, false},
      {"noise figure far below zero", {1000, 0.5, -30, -9.9, 2500, 21}, true, false},
      {"noise figure too large for a number", {1000, 0.5, 1e300, 0.3, 2500, 21}, true, false},
  };
  for (const Case& c : cases) {
    const BudgetResults r = ComputeBudget(c.a, Reference(), 270.5, 50);
    EXPECT_EQ(r.S_N.has_value(), c.aTransmits && c.aReceives) << c.what;
    EXPECT_EQ(r.AatBS_N.has_value(), c.aTransmits) << c.what;
    EXPECT_EQ(r.BatAS_N.has_value(), c.aReceives) << c.what;
    ASSERT_TRUE(r.BS_N.has_value()) << c.what;
    EXPECT_NEAR(*r.BS_N, -26.17, 0.005) << c.what;
  }
}

TEST(BudgetFormulas, NoisePowerNeedsEveryFactorPositive) {
  EXPECT_FALSE(NoisePowerDbw(1.38E-23, -2500, -391));
  EXPECT_FALSE(NoisePowerDbw(1.38E-23, 2500, 0));
  EXPECT_NEAR(*NoisePowerDbw(1.38E-23, 1, 290), -203.98, 0.01);
}

}  // namespace
