// Positions on the live screens against a precise ephemeris and against the
// sources' catalogue places at a known sidereal time.
#include <cmath>
#include <string>

#include "console/pckeys.h"
#include "live/live.h"
#include "live_test_support.h"
#include "reference_fixture.h"
#include "tests/astro/precise_reference.h"

namespace {
class LivePositions : public LiveScreen {
 protected:
  void AtReference(const ReferenceRow& r) {
    state.N1 = Rad(r.lat);
    state.E1 = Rad(r.lon);
    state.LOS = r.lon < 0 ? 'W' : 'E';
    p.SetNowUtc(r.year, r.month, r.day, r.hour, r.minute, r.second);
  }
};

// The ephemeris agrees with the reference to 0.2 degrees in elevation and
// azimuth (Moon) and 0.15 (Sun); the screen adds a hundredth for the display.
TEST_F(LivePositions, TrackShowsTheMoonAndTheSunWhereTheEphemerisHasThem) {
  int moons = 0, suns = 0;
  for (const ReferenceRow& r : LoadReferenceRows()) {
    if (r.kind != "any" || moons + suns >= 16) continue;
    for (int source : {1, 2}) {
      const double el = source == 1 ? r.moonEl : r.sunEl;
      const double az = source == 1 ? r.moonAz : r.sunAz;
      if (el < -60 || el > 60) continue;
      SCOPED_TRACE(testing::Message() << (source == 1 ? "Moon " : "Sun ") << r.year << "-" << r.month << "-" << r.day
                                      << " " << r.hour << ":" << r.minute << " at " << r.lat << ", " << r.lon);
      HeadlessPlatform clock;
      ResetConsole();
      UsePlatform(clock);
      state.Source = static_cast<int16_t>(source);
      state.SourceName = source == 1 ? "Moon" : "Sun";
      state.N1 = Rad(r.lat);
      state.E1 = Rad(r.lon);
      clock.SetNowUtc(r.year, r.month, r.day, r.hour, r.minute, r.second);
      clock.Wait(200).Esc();
      Track();
      UsePlatform(p);
      const double tolerance = source == 1 ? 0.21 : 0.16;
      EXPECT_NEAR(TrackRightNumber(), el, tolerance);
      EXPECT_NEAR(AngleDiff(TrackLeftNumber(), az) * std::cos(Rad(el)), 0, tolerance);
      ++(source == 1 ? moons : suns);
    }
  }
  EXPECT_GE(moons, 5);
  EXPECT_GE(suns, 5);
}

// The source screen with a polar mount: each fixed source's Greenwich hour
// angle and declination where its catalogue place stands on the day (DE405
// and Skyfield, tests/astro/precise_reference.txt): precessed from J2000 (or
// B1950) to the date, so a few hundredths of a degree, not the degree or two
// of a place left at its catalogue epoch.
TEST_F(LivePositions, FixedSourcesAtAKnownSiderealTime) {
  std::vector<SourceRow> rows;
  for (const SourceRow& r : SourceRows())
    if (r.year == 2026) rows.push_back(r);
  ASSERT_EQ(rows.size(), 16u);
  const SourceRow& first = rows.front();
  state.N1 = Rad(first.lat);
  state.E1 = Rad(first.lon);
  p.SetNowUtc(first.year, first.month, first.day, first.hour, first.minute, first.second);
  state.AntennaeMount = 2;
  p.Wait(400).Esc();
  SourceCalc();
  EXPECT_EQ(ScreenText(54, 2, 11), "GHA     DEC");
  for (const SourceRow& r : rows) {
    SCOPED_TRACE(r.source);
    const int row = r.source <= 9 ? r.source + 2 : r.source + 1;
    const std::string text = ScreenText(52, row, 14);
    const double gha = std::stod(text.substr(0, 6));
    const double dec = std::stod(text.substr(6));
    EXPECT_NEAR(AngleDiff(gha, r.lha - r.lon) * std::cos(Rad(r.dec)), 0, 0.04) << text;
    EXPECT_NEAR(dec, r.dec, 0.04) << text;
  }
}

TEST_F(LivePositions, RisingAndSettingArrows) {
  int checked = 0;
  for (const ReferenceRow& r : LoadReferenceRows()) {
    if (r.kind != "rise" && r.kind != "set") continue;
    if (checked >= 4) break;
    SCOPED_TRACE(r.kind);
    HeadlessPlatform clock;
    ResetConsole();
    UsePlatform(clock);
    state.N1 = Rad(r.lat);
    state.E1 = Rad(r.lon);
    state.Source = 1;
    clock.SetNowUtc(r.year, r.month, r.day, r.hour, r.minute, r.second);
    clock.Wait(20000).Esc();
    SourceCalc();
    UsePlatform(p);
    EXPECT_EQ(ScreenText(66, 3, 2), r.kind == "rise" ? " \x18" : " \x19");
    const double el = std::stod(ScreenText(58, 3, 8));
    EXPECT_NEAR(el, r.moonEl, 0.25);
    ++checked;
  }
  EXPECT_EQ(checked, 4);
}
}  // namespace
