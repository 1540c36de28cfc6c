// Positions on the live screens against a precise ephemeris and against the
// sources' catalogue places at a known sidereal time.
#include <cmath>
#include <string>

#include "console/pckeys.h"
#include "live/live.h"
#include "live_test_support.h"
#include "reference_fixture.h"

namespace {
class LivePositions : public LiveScreen {
 protected:
  void AtReference(const ReferenceRow& r) {
    state.N1 = Rad(r.lat);
    state.E1 = Rad(r.lon);
    state.LOS = r.lon < 0 ? 'W' : 'E';
    p.SetNowUtc(r.year, r.month, r.day, r.hour, r.minute, r.second);
  }
  // The large numbers of the track screen: left ddd.dd, right +-dd.dd.
  double LeftNumber() {
    return 100 * LargeDigitAt(7, 15) + 10 * LargeDigitAt(14, 15) + LargeDigitAt(21, 15) + 0.1 * LargeDigitAt(31, 15) +
           0.01 * SmallDigitAt(37, 18);
  }
  double RightNumber() {
    const double v =
        10 * LargeDigitAt(51, 15) + LargeDigitAt(58, 15) + 0.1 * LargeDigitAt(68, 15) + 0.01 * SmallDigitAt(74, 18);
    return ScreenChar(46, 18) == 223 ? -v : v;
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
      EXPECT_NEAR(RightNumber(), el, tolerance);
      EXPECT_NEAR(AngleDiff(LeftNumber(), az) * std::cos(Rad(el)), 0, tolerance);
      ++(source == 1 ? moons : suns);
    }
  }
  EXPECT_GE(moons, 5);
  EXPECT_GE(suns, 5);
}

// Row of a source on the source screen: hour angle and declination with
// a polar mount.
struct Fixed {
  int source;
  int row;
  double raDeg;
  const char* declination;  // as shown: two decimals after adding a half, truncated
};

TEST_F(LivePositions, FixedSourcesAtAKnownSiderealTime) {
  const Fixed sources[] = {
      {3, 5, 337.5, "  0.00"},          {4, 6, 142.5, "   40.00"},         {5, 7, 82.5, "  -44.99"},
      {6, 8, 350.25, "   58.53"},        {7, 9, 267.18, "  -28.99"},        {8, 10, 299.43, "   40.59"},
      {9, 11, 274, "  -15.99"},          {12, 13, 16.683 * 15, "  -45.87"}, {13, 14, 18.966 * 15, "  -03.66"},
      {14, 15, 18.984 * 15, "   03.45"}, {15, 16, 13.91 * 15, "  -62.21"},  {16, 17, 83.21, "  -05.41"},
      {17, 18, 82.56, "   21.97"},       {18, 19, 200.5, "  -42.59"},       {19, 20, 187, "   12.66"},
      {20, 21, 49.12, "   41.30"},
  };
  const ReferenceRow r = LoadReferenceRows().front();  // Greenwich sidereal time r.gst at that moment
  AtReference(r);
  state.AntennaeMount = 2;
  p.Wait(400).Esc();
  SourceCalc();
  EXPECT_EQ(ScreenText(54, 2, 11), "GHA     DEC");
  for (const Fixed& f : sources) {
    SCOPED_TRACE(f.source);
    const std::string text = ScreenText(52, f.row, 14);
    const double gha = std::stod(text.substr(0, 6));
    EXPECT_NEAR(AngleDiff(gha, r.gst * 15 - f.raDeg), 0, 0.02);
    const std::string dec = text.substr(6);
    EXPECT_EQ(dec.substr(0, std::string(f.declination).size()), f.declination);
  }
  // The first pulsar stands at right ascension 16 h 41 min.
  const double gha = std::stod(ScreenText(52, 13, 6));
  double ra = std::fmod(r.gst * 15 - gha + 720, 360) / 15;
  EXPECT_EQ(static_cast<int>(ra), 16);
  EXPECT_EQ(static_cast<int>(std::lround((ra - 16) * 60)), 41);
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
