// The whole chain (time scales, Sun and Moon theory, conversions, parallax,
// radial velocity) against a precise ephemeris: tests/astro/reference_ephem.txt,
// made once by tests/astro/make_reference_ephem.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/ephemeris.h"
#include "astro/moment.h"
#include "astro_test_support.h"
#include "step_by_step.h"
#include "shared/state.h"

namespace {

struct Reference {
  std::string kind;
  double lat, lon;
  int year, month, day, hour, minute, second;
  double moonRa, moonDec, moonAz, moonEl, moonDist, moonRate;
  double sunRa, sunDec, sunAz, sunEl;
  double gst;
};

std::vector<Reference> LoadReferences() {
  std::ifstream in(std::filesystem::path(SELV_SOURCE_DIR) / "tests/astro/reference_ephem.txt");
  std::vector<Reference> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    Reference r;
    f >> r.kind >> r.lat >> r.lon >> r.year >> r.month >> r.day >> r.hour >> r.minute >> r.second >> r.moonRa >>
        r.moonDec >> r.moonAz >> r.moonEl >> r.moonDist >> r.moonRate >> r.sunRa >> r.sunDec >> r.sunAz >> r.sunEl >>
        r.gst;
    if (f) rows.push_back(r);
  }
  return rows;
}

struct Stat {
  const char* name;
  double limit;     // largest error allowed
  double rmsLimit;  // root mean square error allowed
  double sum2 = 0, worst = 0;
  int n = 0;
  void Add(double err) {
    sum2 += err * err;
    worst = std::max(worst, std::fabs(err));
    ++n;
  }
  double Rms() const { return n ? std::sqrt(sum2 / n) : 0; }
};

class ReferenceChain : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAstroConstants();
    refs_ = LoadReferences();
    ASSERT_GE(refs_.size(), 100u);
  }
  void Moment(const Reference& r) {
    work = ClassicAt(r.year, r.month, r.day, r.hour + r.minute / 60.0 + r.second / 3600.0);
    work.N = Rad(r.lat);
    work.E = Rad(r.lon);
  }
  std::vector<Reference> refs_;
  ClassicState work;  // the working values the procedures run over
};

TEST_F(ReferenceChain, MoonAndSunAgreeWithAPreciseEphemeris) {
  // Limits: the largest and the rms error measured over the table, rounded up
  // a little. Measured (rms / max): GST 0.0002 / 0.0003 h; Moon RA 0.070 /
  // 0.175, Dec 0.040 / 0.116, El 0.054 / 0.184, Az 0.061 / 0.199 degrees,
  // distance 0.0095 / 0.0173 mean distances, range rate 16.0 / 36.8 m/s; Sun
  // RA 0.066 / 0.122, Dec 0.020 / 0.046, El 0.043 / 0.097, Az 0.054 / 0.131
  // degrees. The parallax shrinking with distance and the rotation factor
  // 0.0729212 bring the Moon's elevation from 0.088 to 0.054 degrees rms and
  // its range rate from 21.6 to 16.0 m/s rms.
  Stat gst{"GST h", 0.0005, 0.0003}, mRa{"Moon RA deg", 0.20, 0.08}, mDec{"Moon Dec deg", 0.13, 0.05},
      mEl{"Moon El deg", 0.20, 0.06}, mAz{"Moon Az deg", 0.22, 0.07}, mDist{"Moon distance", 0.020, 0.011},
      mRate{"Moon range rate m/s", 40, 17.5}, sRa{"Sun RA deg", 0.13, 0.075}, sDec{"Sun Dec deg", 0.05, 0.025},
      sEl{"Sun El deg", 0.11, 0.05}, sAz{"Sun Az deg", 0.15, 0.06};
  for (const auto& r : refs_) {
    SCOPED_TRACE(r.kind + " " + std::to_string(r.year) + "-" + std::to_string(r.month) + "-" + std::to_string(r.day) +
                 " lat " + std::to_string(r.lat));
    Moment(r);
    gst.Add(AngleDiff(work.GS * 15, r.gst * 15) / 15);
    Moon_Position(work);
    Ecliptic_to_Equatorial_Conversion(work);
    Equatorial_Coordinates_to_Elevation_Conversion(work);
    Equatorial_Coordinates_to_Azimuth_Conversion(work);
    Moon_Distance_and_Parallax_correction(work);
    Moon_Radial_Velocity(work);
    mRa.Add(AngleDiff(Deg(work.RA), r.moonRa * 15) * std::cos(Rad(r.moonDec)));
    mDec.Add(Deg(work.DC) - r.moonDec);
    mEl.Add(Deg(work.CE) - r.moonEl);
    if (r.moonEl < 75) mAz.Add(AngleDiff(Deg(work.AZ), r.moonAz) * std::cos(Rad(r.moonEl)));
    mDist.Add(work.RO - r.moonDist);
    mRate.Add(work.DV - r.moonRate);

    Sun_Position(work);
    Ecliptic_to_Equatorial_Conversion(work);
    Equatorial_Coordinates_to_Elevation_Conversion(work);
    Equatorial_Coordinates_to_Azimuth_Conversion(work);
    sRa.Add(AngleDiff(Deg(work.RA), r.sunRa * 15) * std::cos(Rad(r.sunDec)));
    sDec.Add(Deg(work.DC) - r.sunDec);
    sEl.Add(Deg(work.EL) - r.sunEl);
    if (r.sunEl < 75) sAz.Add(AngleDiff(Deg(work.AZ), r.sunAz) * std::cos(Rad(r.sunEl)));
  }
  for (const Stat* s : {&gst, &mRa, &mDec, &mEl, &mAz, &mDist, &mRate, &sRa, &sDec, &sEl, &sAz}) {
    std::printf("  %-20s rms %.4f  max %.4f  (limits %.4f, %.4f; %d rows)\n", s->name, s->Rms(), s->worst, s->rmsLimit,
                s->limit, s->n);
    EXPECT_LE(s->worst, s->limit) << s->name;
    EXPECT_LE(s->Rms(), s->rmsLimit) << s->name;
  }
}

TEST_F(ReferenceChain, EchoDopplerAt144MHzRisingSettingAndCulminating) {
  constexpr double kBand = -144000000;
  int rises = 0, sets = 0, transits = 0;
  for (const auto& r : refs_) {
    if (r.kind == "any") continue;
    SCOPED_TRACE(r.kind + " " + std::to_string(r.year) + "-" + std::to_string(r.month) + "-" + std::to_string(r.day));
    state.N1 = state.N2 = Rad(r.lat);
    state.E1 = state.E2 = Rad(r.lon);
    state.Source = 1;
    state.BAND = kBand;
    double el = 0, az = 0;
    Moment_Calculation({r.year, r.month, r.day, r.hour, r.minute, r.second}, el, az);
    // Echo shift of a signal to the Moon and back: -2 v f / c, f = 144 MHz.
    const double expected = 2 * r.moonRate * kBand / 299792458;
    EXPECT_NEAR(state.D1, expected, 40);  // 37 m/s, the worst range-rate error, is 36 Hz
    EXPECT_NEAR(Deg(el), r.moonEl, 0.3);
    if (r.kind == "rise") {
      ++rises;
      EXPECT_GT(state.D1, 150);  // approaching: the echo comes back higher
      EXPECT_LT(state.D1, 450);
    } else if (r.kind == "set") {
      ++sets;
      EXPECT_LT(state.D1, -150);
      EXPECT_GT(state.D1, -450);
    } else {
      ++transits;
      EXPECT_LT(std::fabs(state.D1), 60);  // only the orbital part is left
    }
  }
  EXPECT_EQ(rises, 8);
  EXPECT_EQ(sets, 8);
  EXPECT_EQ(transits, 8);
}

}  // namespace
