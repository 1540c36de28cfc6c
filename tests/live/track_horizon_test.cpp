// The real-time track under the operator's own sky: while the Moon is above
// the tables' horizon but behind the home station's horizon profile, row 14
// says so and when it clears the profile; with refraction on the large
// elevation is the apparent one. The Moon's place comes from the precise
// model, checked against an independent ephemeris: a Moon 9.7232 degrees up
// at 19:59:43 UTC on 20 September 2024, rising at 52 N 0 E
// (tests/astro/reference_ephem.txt).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/ephemeris_model.h"
#include "config/config.h"
#include "live/live.h"
#include "live_test_support.h"
#include "tests/core/temp_dir.h"

namespace {

class TrackHorizonScreen : public LiveScreen {
 protected:
  TempDir dir;

  TrackHorizonScreen() {
    state.N1 = Rad(52.0);
    state.E1 = 0;
    state.Source = 1;
    state.SourceName = "Moon";
  }
  ~TrackHorizonScreen() override {
    LoadConfig(dir.File("none"));  // the defaults again
    UseEphemeris(EphemerisKind::Classic);
  }

  // SELVCORE.CFG with the precise model and these lines, and the profile.
  void Settings(const std::string& lines, const std::string& profile) {
    TempDir::Put("SELVCORE.CFG", "ephemeris = precise\n" + lines);
    TempDir::Put("TREES.TXT", profile);
    ASSERT_TRUE(LoadConfig().empty());
  }

  // The track from a moment for ms virtual milliseconds, then Escape.
  void TrackFrom(int hour, int minute, int second, int ms) {
    HeadlessPlatform clock;
    ResetConsole();
    UsePlatform(clock);
    clock.SetNowUtc(2024, 9, 20, hour, minute, second);
    clock.Wait(ms).Esc();
    Track();
    UsePlatform(p);
  }

  static std::string Behind() { return ScreenText(2, 14, 19); }
  static std::string Clears() { return ScreenText(60, 14, 19); }
};

const std::string kBlank(19, ' ');

TEST_F(TrackHorizonScreen, BehindTheProfileItSaysWhenTheMoonClearsIt) {
  // A flat horizon at the reference elevation: the Moon clears it 17 s
  // before 20:00 (0.04 degree below the line at 19:59, 0.04 above at 20:00).
  Settings("horizon = TREES.TXT\n", "0 9.7232\n");
  TrackFrom(19, 50, 0, 2000);
  EXPECT_GT(TrackRightNumber(), 7) << "the Moon well above the tables' horizon";
  EXPECT_LT(TrackRightNumber(), 9);
  EXPECT_EQ(Behind(), "Behind your horizon");
  EXPECT_EQ(Foreground(2, 14), LightRed);
  EXPECT_EQ(Clears(), "Clears it 20:00 UTC");
  EXPECT_EQ(Foreground(60, 14), Yellow);
  // The screen's own texts are all there beside it.
  EXPECT_EQ(ScreenText(25, 14, 14), "Doppler Shift ");
  EXPECT_EQ(ScreenText(27, 3, 26), "Universal Time Coordinated");

  // Once over it, at the next calculation, the notice is gone.
  TrackFrom(19, 59, 50, 16000);
  EXPECT_EQ(Behind(), kBlank);
  EXPECT_EQ(Clears(), kBlank);
  EXPECT_GT(TrackRightNumber(), 9.72);
}

TEST_F(TrackHorizonScreen, NoNoticeWithoutAProfileOrBelowTheTablesHorizon) {
  Settings("", "0 9.7232\n");
  TrackFrom(19, 50, 0, 2000);
  EXPECT_EQ(Behind(), kBlank);
  EXPECT_EQ(Clears(), kBlank);

  // An hour earlier the Moon is below the horizon line of the tables: the
  // screen's own rule says so, the profile has nothing to add.
  Settings("horizon = TREES.TXT\n", "0 9.7232\n");
  TrackFrom(18, 30, 0, 2000);
  EXPECT_LT(TrackRightNumber(), -1);
  EXPECT_EQ(Behind(), kBlank);
}

TEST_F(TrackHorizonScreen, AProfileTheMoonNeverClearsToday) {
  // It culminates some 54 degrees up (90 - 52 + its 16 of declination).
  Settings("horizon = TREES.TXT\n", "0 60\n");
  TrackFrom(19, 50, 0, 2000);
  EXPECT_EQ(Behind(), "Behind your horizon");
  EXPECT_EQ(Clears(), "Not over it in 24 h");
}

TEST_F(TrackHorizonScreen, WithRefractionTheElevationShownIsTheApparentOne) {
  // Radio refraction at 10 degrees for 1010 hPa, 10 C, 60 %: the refractivity
  // N = 77.6 P / T + 3.73e5 e / T^2 (e the water vapour pressure, 7.4 hPa),
  // 311e-6, times cot 10 degrees: 0.10 degree, a few thousandths less for the
  // curved ray (Bean and Dutton, Radio Meteorology, 1966).
  const double t = 283.15, e = 0.6 * 6.1078 * std::pow(10, 7.5 * 10 / (237.3 + 10));
  const double n = 77.6 * 1010 / t + 3.73e5 * e / (t * t);
  const double lift = n * 1e-6 / std::tan(Rad(9.8)) * 180 / kPi;
  Settings("", "");
  TrackFrom(19, 59, 43, 500);
  const double airless = TrackRightNumber();
  EXPECT_NEAR(airless, 9.7232, 0.011);
  Settings("refraction = on\n", "");
  TrackFrom(19, 59, 43, 500);
  EXPECT_NEAR(TrackRightNumber() - airless, lift, 0.012) << lift;
}

}  // namespace
