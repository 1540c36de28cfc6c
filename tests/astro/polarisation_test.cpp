#include "astro/polarisation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/ephemeris.h"
#include "astro_test_support.h"
#include "shared/state.h"

namespace {

class Polarisation : public ::testing::Test {
 protected:
  void SetUp() override { SetAstroConstants(); }
  ClassicState work;  // the working values the procedures run over
};

// Parallactic angle from its textbook form, atan2(sin H, tan(lat) cos(dec) - sin(dec) cos H).
double Parallactic(double h, double dec, double lat) {
  return std::atan2(std::sin(h), std::tan(lat) * std::cos(dec) - std::sin(dec) * std::cos(h));
}

TEST_F(Polarisation, ParallacticAngleOfTheMoon) {
  struct Case {
    double h, dec, lat;  // degrees
  };
  const Case cases[] = {{0, 10, 50},   {30, 10, 50},  {-30, 10, 50}, {60, -20, 35},
                        {-100, 25, -33}, {150, 5, 60}, {10, 0, 0.5}};
  for (const auto& c : cases) {
    work.LH = Rad(c.h);
    work.DC = Rad(c.dec);
    work.N = Rad(c.lat);
    work.SI = std::cos(work.LH) * std::cos(work.DC) * std::cos(work.N) + std::sin(work.DC) * std::sin(work.N);
    work.EL = std::asin(work.SI);
    Polarisation_offset(work);
    EXPECT_NEAR(work.PO, Parallactic(Rad(c.h), Rad(c.dec), Rad(c.lat)), 1e-9) << c.h << " " << c.dec;
  }
}

TEST_F(Polarisation, OnTheMeridianTheAngleIsZero) {
  work.LH = 0;
  work.DC = Rad(10);
  work.N = Rad(50);
  work.EL = Rad(50);
  Polarisation_offset(work);
  EXPECT_NEAR(work.PO, 0, 1e-12);
}

TEST_F(Polarisation, OffsetFoldsIntoAHalfTurn) {
  struct Case {
    double degrees, shown;
  };
  const Case cases[] = {{-100, 80}, {100, -80}, {90, 90}, {270, 90}, {271, -89},
                        {0, 0},     {-90.006, 90}, {180, 0}, {-179, 1}, {359, -1}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Polarisation_Display(c.degrees / state.RD), c.shown, 0.011) << c.degrees;
  }
}

}  // namespace
