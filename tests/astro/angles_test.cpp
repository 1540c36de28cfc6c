#include "astro/angles.h"

#include <gtest/gtest.h>

#include "astro_test_support.h"
#include "shared/state.h"

namespace {

class Angles : public ::testing::Test {
 protected:
  void SetUp() override { SetAstroConstants(); }
  ClassicState work;  // the working values the procedures run over
};

TEST_F(Angles, ArcTangentQuadrants) {
  struct Case {
    double si, co, th;
  };
  const Case cases[] = {
      {0, -1, kPi},          {-1, 0, -kPi / 2},      {1, 0, kPi / 2},          {0, 1, 0},
      {1, 1, kPi / 4},       {1, -1, 3 * kPi / 4},   {-1, -1, -3 * kPi / 4},   {-1, 1, -kPi / 4},
      {0.5, 0.866025403784, kPi / 6}, {0.866025403784, -0.5, 2 * kPi / 3},
  };
  for (const auto& c : cases) {
    work.SI = c.si;
    work.CO = c.co;
    ARC_TAN_Routine(work);
    EXPECT_NEAR(work.TH, c.th, 1e-9) << c.si << ", " << c.co;
  }
}

TEST_F(Angles, ArcTangentOfTheOriginIsAQuarterTurn) {
  work.SI = 0;
  work.CO = 0;
  ARC_TAN_Routine(work);
  EXPECT_NEAR(work.TH, kPi / 2, 1e-9);
  EXPECT_EQ(work.SI, 0.00001);
}

TEST_F(Angles, DegreesForDisplayTruncateAfterAddingAHalf) {
  struct Case {
    double degrees, fna;
  };
  // int(100 * degrees + 0.5) / 100 with int toward zero.
  const Case cases[] = {{28.6478897565, 28.65}, {-28.6478897565, -28.64}, {-1.236, -1.23},
                        {-1.234, -1.22},        {359.996, 360.0},         {0.004, 0.0}};
  for (const auto& c : cases) EXPECT_NEAR(FNA(c.degrees / state.RD), c.fna, 1e-9) << c.degrees;
  EXPECT_NEAR(FNA(0.5), 28.65, 1e-9);
  EXPECT_NEAR(FNA(-0.5), -28.64, 1e-9);
}

TEST_F(Angles, OneDecimalAndOneTurn) {
  EXPECT_NEAR(FND(1.25), 1.3, 1e-12);
  EXPECT_NEAR(FND(-1.25), -1.2, 1e-12);
  EXPECT_NEAR(FND(12.34), 12.3, 1e-12);
  EXPECT_NEAR(FNB(-0.5), 5.783185307, 1e-9);
  EXPECT_NEAR(FNB(7), 0.716814693, 1e-9);
  EXPECT_NEAR(FNB(4 * state.TP + 1), 1, 1e-9);
  EXPECT_NEAR(TAN(kPi / 4), 1, 1e-12);
}

TEST_F(Angles, CosineFromSineNeverFails) {
  EXPECT_EQ(CosFromSin(1.0000000000000002), 0);
  EXPECT_EQ(CosFromSin(-1.0000000000000002), 0);
  EXPECT_EQ(CosFromSin(1), 0);
  EXPECT_NEAR(CosFromSin(0.6), 0.8, 1e-15);
}

}  // namespace
