// The real-time track through the headless console: periods, tones,
// colours, the clocks, the target position and the keys.
#include <string>
#include <vector>

#include "astro/angles.h"
#include "console/format.h"
#include "console/pckeys.h"
#include "live/live.h"
#include "live/track_screen.h"
#include "live_test_support.h"

namespace {
constexpr int64_t kSecond = 1000000;

class TrackScreen : public LiveScreen {
 protected:
  // Runs the track screen for ms virtual milliseconds, then Escape.
  void RunFor(int ms) {
    p.Wait(ms).Esc();
    Track();
  }
  int64_t At(int year, int month, int day, int hour, int minute, int second) {
    const int64_t now = p.Now();
    p.SetNowUtc(year, month, day, hour, minute, second);
    const int64_t t = p.Now();
    p.SetNow(now);
    return t;
  }
  std::vector<ToneEvent> TonesOn() const {
    std::vector<ToneEvent> on;
    for (const ToneEvent& t : p.tones)
      if (t.hz != 0) on.push_back(t);
    return on;
  }
};

// Counts the key tests that sleep until a moment and those that do not.
class CountingPlatform : public HeadlessPlatform {
 public:
  int sleeps = 0, polls = 0;
  bool KeyWaiting() override {
    if (!sleeping_) ++polls;
    return HeadlessPlatform::KeyWaiting();
  }
  bool KeyWaitingBefore(int64_t untilMicros) override {
    ++sleeps;
    sleeping_ = true;
    const bool key = HeadlessPlatform::KeyWaitingBefore(untilMicros);
    sleeping_ = false;
    return key;
  }

 private:
  bool sleeping_ = false;
};

TEST_F(TrackScreen, AtRestTheLoopSleepsFromOneSecondToTheNext) {
  CountingPlatform c;
  UsePlatform(c);
  c.SetNowUtc(2001, 12, 5, 10, 0, 5);
  c.Wait(10000).Esc();
  Track();
  EXPECT_GE(c.sleeps, 10);  // one pass a second
  EXPECT_LE(c.sleeps, 11);
  EXPECT_LE(c.polls, 2);  // the first pass, and the Escape
  EXPECT_EQ(LargeClock(), "100014");  // Escape came as 10:00:15 began
  UsePlatform(p);
}

TEST_F(TrackScreen, ThroughAPeriodStartTheLoopDoesNotSleep) {
  CountingPlatform c;
  UsePlatform(c);
  c.SetNowUtc(2001, 12, 5, 10, 0, 58);
  c.Wait(4000).Esc();
  Track();
  EXPECT_GE(c.polls, 4);  // the announcement and its tone again and again through 10:01:00
  EXPECT_LE(c.sleeps, 5);
  EXPECT_EQ(ScreenText(19, 10, 10), "Receive   ");
  UsePlatform(p);
}

TEST_F(TrackScreen, CalibratingAndWhiteClockUntilTheFirstBoundary) {
  p.SetNowUtc(2001, 12, 5, 10, 0, 50);
  RunFor(5000);
  EXPECT_EQ(LargeClock(), "100054");
  EXPECT_EQ(Foreground(18, 4), White);
  EXPECT_EQ(ScreenText(3, 23, 11), "Calibrating");
  EXPECT_EQ(ScreenText(19, 10, 43), std::string(43, ' '));
  EXPECT_TRUE(p.tones.empty());
  EXPECT_EQ(state.Cal, 0);
}

TEST_F(TrackScreen, BoundaryForEachPeriodAndTx) {
  struct Case {
    int period, tx;
    int minute, second;  // the boundary, at 10:mm:ss
    const char* word;
    const char* name;
    const char* periodText;
    Color colour;
    int hz;
  };
  const Case cases[] = {
      {0, 1, 0, 30, "Receive   ", "2nd Period", "30 Second Sequence  ", LightCyan, 400},
      {0, 2, 1, 30, "Transmit  ", "2nd Period", "30 Second Sequence  ", LightRed, 800},
      {1, 1, 2, 0, "Transmit  ", "1st Period", "1 Minute Sequence   ", LightRed, 800},
      {1, 1, 3, 0, "Receive   ", "2nd Period", "1 Minute Sequence   ", LightCyan, 400},
      {2, 1, 6, 0, "Receive   ", "2nd Period", "2 Minute Sequence   ", LightCyan, 400},
      {2, 2, 8, 0, "Receive   ", "1st Period", "2 Minute Sequence   ", LightCyan, 400},
      {3, 1, 2, 30, "Receive   ", "2nd Period", "2\xAB Minute Sequence  ", LightCyan, 400},
      {3, 2, 5, 0, "Receive   ", "1st Period", "2\xAB Minute Sequence  ", LightCyan, 400},
      {3, 2, 7, 30, "Transmit  ", "2nd Period", "2\xAB Minute Sequence  ", LightRed, 800},
  };
  int hour = 10;  // each case later than the last: the key script only runs forward
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "period " << c.period << " tx " << c.tx << " at " << c.minute << ":"
                                    << c.second);
    ++hour;
    ResetConsole();
    UsePlatform(p);
    p.tones.clear();
    state.Period = static_cast<int16_t>(c.period);
    state.Tx = static_cast<int16_t>(c.tx);
    const int64_t boundary = At(2001, 12, 5, hour, c.minute, c.second);
    p.SetNow(boundary - 3 * kSecond);
    RunFor(5000);
    EXPECT_EQ(ScreenText(19, 10, 10), c.word);
    EXPECT_EQ(ScreenText(32, 10, 20), c.periodText);
    EXPECT_EQ(ScreenText(52, 10, 10), c.name);
    EXPECT_EQ(Foreground(19, 10), c.colour);
    EXPECT_EQ(Foreground(18, 4), c.colour);  // the large clock takes the period's colour
    EXPECT_EQ(ScreenText(3, 23, 4), "Moon");
    const std::vector<ToneEvent> on = TonesOn();
    ASSERT_GE(on.size(), 3u);
    ASSERT_LE(on.size(), 6u);  // 200 ms pulses through the boundary second
    EXPECT_GE(on.front().atMicros, boundary);
    EXPECT_LT(on.front().atMicros, boundary + 50000);
    for (const ToneEvent& t : on) {
      EXPECT_EQ(t.hz, c.hz);
      EXPECT_LT(t.atMicros, boundary + kSecond);
    }
    // Each tone lasts 200 ms.
    for (size_t i = 0; i + 1 < p.tones.size(); i += 2) {
      EXPECT_NE(p.tones[i].hz, 0);
      EXPECT_EQ(p.tones[i + 1].hz, 0);
      EXPECT_EQ(p.tones[i + 1].atMicros - p.tones[i].atMicros, 200000);
    }
  }
}

TEST_F(TrackScreen, TwoBoundariesInARowAlternate) {
  state.Period = 3;
  state.Tx = 2;
  const int64_t first = At(2001, 12, 5, 10, 5, 0);
  const int64_t second = At(2001, 12, 5, 10, 7, 30);
  p.SetNow(first - 2 * kSecond);
  RunFor(155 * 1000);
  const std::vector<ToneEvent> on = TonesOn();
  ASSERT_FALSE(on.empty());
  int before = 0, after = 0;
  for (const ToneEvent& t : on) {
    if (t.atMicros < second) {
      EXPECT_EQ(t.hz, 400);
      ++before;
    } else {
      EXPECT_EQ(t.hz, 800);
      EXPECT_LT(t.atMicros, second + kSecond);
      ++after;
    }
  }
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
  EXPECT_EQ(ScreenText(19, 10, 10), "Transmit  ");
  EXPECT_EQ(state.Sequence, 2);
}

TEST_F(TrackScreen, SoundOffAnnouncesWithoutTones) {
  state.SoundKey = 0;
  p.SetNowUtc(2001, 12, 5, 10, 1, 58);
  RunFor(4000);
  EXPECT_EQ(ScreenText(19, 10, 10), "Transmit  ");
  EXPECT_TRUE(TonesOn().empty());
  EXPECT_EQ(p.bells, 0);
}

TEST_F(TrackScreen, DayChangeAtMidnightUtc) {
  p.SetNowUtc(2003, 12, 31, 23, 59, 57);
  p.Wait(1500).Esc();
  Track();
  EXPECT_EQ(LargeClock(), "235958");
  EXPECT_EQ(ScreenText(32, 2, 16), "31 December 2003");
  ResetConsole();
  UsePlatform(p);
  RunFor(3000);  // until 00:00:01.5, past the calculation of second 1
  EXPECT_EQ(LargeClock(), "000001");
  EXPECT_EQ(ScreenText(33, 2, 14), "1 January 2004");
  EXPECT_EQ(ScreenText(10, 2, 23), std::string(23, ' '));
  EXPECT_EQ(Foreground(33, 2), Green);
}

TEST_F(TrackScreen, LocalDayChangeWestOfGreenwichInSummer) {
  state.GMT = -5;
  state.T = 1;
  state.TIME = "Summer";
  p.SetNowUtc(2002, 1, 1, 2, 0, 0);
  RunFor(500);
  EXPECT_EQ(ScreenText(30, 24, 20), "2200:00 Local Summer");
  EXPECT_EQ(Foreground(30, 24), Yellow);
  EXPECT_EQ(ScreenText(32, 23, 16), "31 December 2001");
  EXPECT_EQ(Foreground(32, 23), Green);
  EXPECT_EQ(ScreenText(33, 2, 14), "1 January 2002");
  EXPECT_EQ(LargeClock(), "020000");
}

TEST_F(TrackScreen, LocalDateLeavesNothingOfALongerOneBehind) {
  state.GMT = 1;
  p.SetNowUtc(2001, 9, 30, 22, 59, 58);  // local 23:59:58 on 30 September
  RunFor(1000);
  EXPECT_EQ(ScreenText(31, 23, 17), "30 September 2001");
  ResetConsole();
  UsePlatform(p);
  RunFor(2500);
  EXPECT_EQ(ScreenText(22, 23, 36), std::string(11, ' ') + "1 October 2001" + std::string(11, ' '));
}

TEST_F(TrackScreen, ComputerClockOnLocalTimeGivesUtcWithTheWholeOffset) {
  struct Case {
    double gmt;
    int t;
    int year, month, day, hour, minute;  // the computer clock (local time)
    const char* clock;                   // UTC hhmmss
    const char* date;                    // UTC date line
  };
  const Case cases[] = {
      {9.5, 0, 2001, 12, 5, 10, 15, "004500", "5 December 2001"},
      {9.5, 0, 1996, 3, 1, 0, 10, "144000", "29 February 1996"},
      {9.5, 0, 1997, 3, 1, 0, 10, "144000", "28 February 1997"},
      {9.5, 0, 2100, 3, 1, 0, 10, "144000", "28 February 2100"},  // not a leap year
      {9.5, 0, 2000, 3, 1, 0, 10, "144000", "29 February 2000"},  // a leap year
      {9.5, 0, 2024, 3, 1, 0, 10, "144000", "29 February 2024"},
      {5.75, 0, 2001, 12, 5, 10, 15, "043000", "5 December 2001"},
      {-3.5, 0, 2001, 12, 5, 10, 15, "134500", "5 December 2001"},
      {-3.5, 1, 2001, 12, 5, 10, 15, "124500", "5 December 2001"},
      {12.75, 0, 2004, 1, 1, 5, 0, "161500", "31 December 2003"},
  };
  state.ComputerTime = 'L';
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gmt << " " << c.year << "-" << c.month << "-" << c.day);
    HeadlessPlatform clock;
    clock.localOffsetSeconds = 0;  // the system zone plays no part: the reading is the local clock
    ResetConsole();
    UsePlatform(clock);
    SetClockKeepsLocal(true);
    state.GMT = c.gmt;
    state.T = static_cast<int16_t>(c.t);
    clock.SetNowUtc(c.year, c.month, c.day, c.hour, c.minute, 0);
    clock.Wait(500).Esc();
    Track();
    UsePlatform(p);
    EXPECT_EQ(LargeClock(), c.clock);
    const std::string date = c.date;
    EXPECT_EQ(ScreenText(static_cast<int>(40 - date.size() / 2.0), 2, static_cast<int>(date.size())), date);
    EXPECT_EQ(ScreenText(30, 24, 7), FmtZero(c.hour, 2) + FmtZero(c.minute, 2) + ":00");
  }
}

TEST_F(TrackScreen, NoLocalTimeWithoutTimeZone) {
  state.InvalidHMTime = true;
  RunFor(500);
  EXPECT_EQ(ScreenText(22, 23, 36), std::string(36, ' '));
  EXPECT_EQ(ScreenText(30, 24, 20), std::string(20, ' '));
}

TEST_F(TrackScreen, FixedTextsAndLegend) {
  RunFor(300);
  EXPECT_EQ(ScreenText(27, 3, 26), "Universal Time Coordinated");
  EXPECT_EQ(ScreenText(33, 22, 15), "G4ABC Cambridge");  // centred: 40 - 14 / 2
  EXPECT_EQ(ScreenText(1, 25, 19), "[F2]  Target Source");
  EXPECT_EQ(Foreground(1, 25), White);
  EXPECT_EQ(Foreground(7, 25), Yellow);
  EXPECT_EQ(ScreenText(60, 24, 20), "[F3]  DX Station    ");
  EXPECT_EQ(ScreenText(60, 25, 20), "[F4]  Spatial       ");
  EXPECT_EQ(ScreenText(30, 25, 20), "[Esc] Return to Menu");
  EXPECT_EQ(Cp437ToUtf8(ScreenText(47, 6, 1)), "▀");
  EXPECT_EQ(Cp437ToUtf8(ScreenText(47, 7, 1)), "▄");
  EXPECT_EQ(p.cursor, CursorShape::Hidden);
}

// The display step from given results, so each mount's digits can be
// checked against a known position.
class TrackDisplay : public TrackScreen {
 protected:
  TrackLocals locals;
  ClockReading utc{2001, 12, 5, 10, 0, 1};
  void Show() {
    BuildTrackScreen(locals);
    ShowTargetPosition(locals, utc);
  }
  std::string LeftNumber() {
    std::string s;
    for (int x : {7, 14, 21}) s.push_back(static_cast<char>('0' + LargeDigitAt(x, 15)));
    s += '.';
    s.push_back(static_cast<char>('0' + LargeDigitAt(31, 15)));
    s.push_back(static_cast<char>('0' + SmallDigitAt(37, 18)));
    return s;
  }
  std::string RightNumber() {
    std::string s;
    for (int x : {51, 58}) s.push_back(static_cast<char>('0' + LargeDigitAt(x, 15)));
    s += '.';
    s.push_back(static_cast<char>('0' + LargeDigitAt(68, 15)));
    s.push_back(static_cast<char>('0' + SmallDigitAt(74, 18)));
    return s;
  }
  std::string Sign(int x) { return Cp437ToUtf8(ScreenText(x, 18, 3)); }
};

TEST_F(TrackDisplay, AzimuthAndElevationMount) {
  state.HMAZ = Rad(5.07);
  state.HMEL = Rad(-3.26);  // shows as -3.25: two decimals after adding a half, truncated
  ASSERT_DOUBLE_EQ(FNA(state.HMEL), -3.25);
  Show();
  EXPECT_EQ(LeftNumber(), "005.07");
  EXPECT_EQ(RightNumber(), "03.25");
  EXPECT_EQ(Sign(46), "▀▀▀");
  EXPECT_EQ(Cp437ToUtf8(ScreenText(28, 18, 1)), "▀");
  EXPECT_EQ(Cp437ToUtf8(ScreenText(65, 18, 1)), "▀");
  EXPECT_EQ(ScreenText(18, 21, 7), "Azimuth");
  EXPECT_EQ(ScreenText(59, 21, 9), "Elevation");
  EXPECT_EQ(Foreground(7, 15), Yellow);
  state.HMEL = Rad(45.5);
  Show();
  EXPECT_EQ(RightNumber(), "45.50");
  EXPECT_EQ(Sign(46), "   ");
}

TEST_F(TrackDisplay, PolarMountsShowHourAngleAndDeclination) {
  struct Case {
    int mount;
    double eastDeg;
    char los;
    double ghaDeg, decDeg;
    const char* left;
    const char* right;
    const char* leftSign;
    const char* rightSign;
    const char* names;
    const char* pulses;  // at 1,3 for the pulse counter mount
  };
  const Case cases[] = {
      {2, 0.12, 'E', 123.456, 45.5, "123.46", "45.50", "", "   ", " G.H.A.", nullptr},
      // 30 east, GHA 350: local hour angle 350 + 30 - 360 = 20, no sign; 20 x 9.2 + 5000 pulses.
      {3, 30, 'E', 350, 10, "020.00", "10.00", "   ", "   ", " L.H.A.", "5184"},
      // 80.01 west, GHA 30: -50.01 shows as -50.00 (display degrees truncate after adding a half);
      // 5000 - 50 x 9.2 pulses.
      {3, -80.01, 'W', 30, -20.01, "050.00", "20.00", "▀▀▀", "▀▀▀", " L.H.A.", "4540"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mount);
    state.AntennaeMount = static_cast<int16_t>(c.mount);
    state.E1 = Rad(c.eastDeg);
    state.LOS = c.los;
    state.GH = Rad(c.ghaDeg);
    state.DC = Rad(c.decDeg);
    Show();
    EXPECT_EQ(LeftNumber(), c.left);
    EXPECT_EQ(RightNumber(), c.right);
    if (*c.leftSign) {
      EXPECT_EQ(Sign(1), c.leftSign);
    }
    EXPECT_EQ(Sign(46), c.rightSign);
    EXPECT_EQ(ScreenText(18, 21, 7), c.names);
    EXPECT_EQ(ScreenText(58, 21, 11), "Declination");
    if (c.pulses) {
      EXPECT_EQ(ScreenText(1, 3, 4), c.pulses);
      EXPECT_EQ(Foreground(1, 3), White);
      const std::string gha = "GHA " + FmtReal(c.ghaDeg, 3, 2);
      EXPECT_EQ(ScreenText(1, 1, static_cast<int>(gha.size())), gha);
      EXPECT_EQ(ScreenText(1, 2, 7), "9.20 p\xF8");
    }
  }
}

TEST_F(TrackDisplay, OwnDopplerOnlyWhileTheMoonIsUp) {
  state.HMEL = Rad(20);
  state.D1 = -1234.7;
  Show();
  EXPECT_EQ(ScreenText(25, 14, 32), "Doppler Shift   144 MHz -1234 Hz");
  EXPECT_EQ(Foreground(25, 14), Green);
  EXPECT_EQ(Foreground(49, 14), Yellow);
  state.HMEL = Rad(-1);
  state.D1 = 500;
  ShowTargetPosition(locals, utc);
  EXPECT_EQ(ScreenText(49, 14, 5), "-1234");  // the last text stays
  state.Source = 2;
  state.HMEL = Rad(20);
  Show();
  EXPECT_EQ(ScreenText(25, 14, 32), std::string(32, ' '));
}

TEST_F(TrackDisplay, DxLineDopplerAndOffset) {
  state.DXQTH = "Boston";
  state.DXCALL = "W1XYZ";
  state.DXSelected = 1;
  state.HMEL = Rad(20);
  state.DXEL = Rad(10.2);
  state.DXAZ = Rad(245.38);
  state.PO = Rad(100);  // a plane turned 100 degrees is one turned -80
  struct Doppler {
    double d2;
    const char* text;
  };
  const Doppler dopplers[] = {
      {12345, "12.00"}, {-12345, "-12.0"}, {9998, " 9998"}, {-9998, "-9998"}, {9999, " 9999"}, {-9999, "-9999"},
  };
  for (const Doppler& d : dopplers) {
    state.D2 = d.d2;
    state.PO = Rad(100);
    Show();
    EXPECT_EQ(ScreenText(49, 12, 5), d.text) << d.d2;
  }
  EXPECT_EQ(ScreenText(11, 12, 7), "245.38\xF8");
  EXPECT_EQ(ScreenText(32, 12, 6), "10.20\xF8");
  EXPECT_EQ(ScreenText(75, 12, 4), "-80\xF8");
  EXPECT_EQ(ScreenText(3, 12, 7), "Azimuth");
  EXPECT_EQ(Foreground(3, 12), Green);
  EXPECT_EQ(Foreground(11, 12), Yellow);
}

TEST_F(TrackDisplay, NoCommonWindowAndItsEnd) {
  state.DXQTH = "Boston";
  state.DXSelected = 1;
  state.HMEL = Rad(20);
  state.DXEL = Rad(-5.01);
  state.DXAZ = Rad(80);
  state.D2 = 123;
  state.PO = Rad(10);
  Show();
  EXPECT_EQ(ScreenText(40, 12, 40), " No Common Window between Stations      ");
  EXPECT_EQ(Foreground(40, 12), Yellow);
  EXPECT_EQ(ScreenText(32, 12, 6), "-5.00\xF8");
  // The Moon rises at the DX station: header, Doppler and offset come back together.
  state.DXEL = Rad(3.5);
  state.PO = Rad(10);
  ShowTargetPosition(locals, utc);
  EXPECT_EQ(ScreenText(41, 12, 7), "Doppler");
  EXPECT_EQ(ScreenText(49, 12, 5), "  123");
  EXPECT_EQ(ScreenText(75, 12, 4), " 10\xF8");
  EXPECT_EQ(ScreenText(11, 12, 6), "80.00\xF8");
  // Below the home horizon the warning comes back.
  state.HMEL = Rad(-2);
  state.PO = Rad(10);
  ShowTargetPosition(locals, utc);
  EXPECT_EQ(ScreenText(40, 12, 40), " No Common Window between Stations      ");
}

TEST_F(TrackDisplay, DxBoxByHowTheStationWasChosen) {
  struct Case {
    const char* qth;
    int column;
    const char* shown;
  };
  const Case cases[] = {
      {"Rome", 6, "Rome"},           {"Boston", 5, "Boston"},         {"Auckland", 4, "Auckland"},
      {"Copenhagen", 3, "Copenhagen"}, {"Springfield", 2, "Springfield"}, {"Johannesburg S", 2, "Johannesburg"},
      {"Ny", 1, "Ny"},
  };
  state.DXSelected = 1;
  state.DXCALL = "W1XYZ";
  for (const Case& c : cases) {
    state.DXQTH = c.qth;
    ResetConsole();
    UsePlatform(p);
    Show();
    EXPECT_EQ(ScreenText(c.column, 8, static_cast<int>(std::string(c.shown).size())), c.shown) << c.qth;
    EXPECT_EQ(Foreground(c.column, 8), LightRed);
    const int end = c.column + static_cast<int>(std::string(c.shown).size());
    if (end <= 13) {
      EXPECT_EQ(ScreenText(end, 8, 14 - end), std::string(static_cast<size_t>(14 - end), ' '));
    }
    EXPECT_EQ(ScreenText(5, 9, 5), "W1XYZ");
    EXPECT_EQ(ScreenText(2, 7, 12), " DX STATION ");
  }
  state.LocationSelected = true;
  state.EditSelect = 6;
  state.DXGrid = "FN42LL";
  Show();
  EXPECT_EQ(ScreenText(5, 8, 4), "Grid");
  EXPECT_EQ(ScreenText(5, 9, 6), "FN42LL");
  EXPECT_EQ(Foreground(5, 9), Yellow);
}

TEST_F(TrackScreen, OtherTargetsHaveNoPeriodsNoDxLineAndIgnoreF3) {
  state.Source = 6;
  state.SourceName = "Cassiopeia";
  state.DXQTH = "Boston";
  p.SetNowUtc(2001, 12, 5, 10, 1, 58);
  p.Wait(100).Ext(scan::F(3));
  RunFor(4000);
  EXPECT_EQ(Cp437ToUtf8(ScreenText(1, 22, 14)), "╔════════════╗");
  EXPECT_EQ(ScreenText(3, 23, 10), "Cassiopeia");
  EXPECT_EQ(ScreenText(19, 10, 43), std::string(43, ' '));
  EXPECT_EQ(ScreenText(3, 12, 7), "       ");
  EXPECT_TRUE(p.tones.empty());
  EXPECT_EQ(Foreground(18, 4), White);
}

TEST_F(TrackScreen, F2ChoosesAnotherTarget) {
  p.SetNowUtc(2001, 12, 5, 10, 1, 55);
  p.Wait(100).Ext(scan::F(2)).Wait(200).Ext(scan::ShiftF(1));
  RunFor(8000);
  EXPECT_EQ(state.Source, 12);
  EXPECT_EQ(state.SourceName.str(), "P1641");
  EXPECT_EQ(ScreenText(3, 23, 5), "P1641");
  EXPECT_EQ(ScreenText(19, 10, 10), std::string(10, ' '));  // the boundary at 10:02:00 passes unannounced
  EXPECT_TRUE(p.tones.empty());
}

TEST_F(TrackScreen, F4OpensTheOffsetsAndComesBackCalibrating) {
  state.DXQTH = "Boston";
  state.N2 = Rad(42.3);
  state.E2 = Rad(-71.1);
  p.SetNowUtc(2001, 12, 5, 10, 1, 58);
  p.Wait(4000).Ext(scan::F(4)).Wait(500);
  // The offset screen is up; Escape returns to the track.
  p.Esc().Wait(500);
  RunFor(0);
  EXPECT_EQ(ScreenText(3, 23, 11), "Calibrating");
  EXPECT_EQ(state.Cal, 0);
  EXPECT_EQ(state.Source, 1);
  EXPECT_DOUBLE_EQ(state.N2, Rad(42.3));
  EXPECT_DOUBLE_EQ(state.E2, Rad(-71.1));
  EXPECT_EQ(ScreenText(27, 3, 26), "Universal Time Coordinated");
}

TEST_F(TrackScreen, F10TakesThePulsesPerDegreeForTheCounterMountOnly) {
  state.AntennaeMount = 3;
  p.Wait(300).Ext(scan::F(10)).Type("12.5\r");
  RunFor(500);
  EXPECT_DOUBLE_EQ(state.PulsesPerDegree, 12.5);
  EXPECT_EQ(ScreenText(1, 2, 8), "12.50 p\xF8");
  // Not a number: the value stays.
  ResetConsole();
  UsePlatform(p);
  p.Wait(300).Ext(scan::F(10)).Type("1.2.3\r");
  RunFor(500);
  EXPECT_DOUBLE_EQ(state.PulsesPerDegree, 12.5);
  // Other mounts ignore F10 and the typed text.
  state.AntennaeMount = 1;
  ResetConsole();
  UsePlatform(p);
  p.Wait(300).Ext(scan::F(10)).Type("7\r");
  RunFor(500);
  EXPECT_DOUBLE_EQ(state.PulsesPerDegree, 12.5);
  EXPECT_EQ(ScreenText(1, 1, 16), std::string(16, ' '));
}

TEST_F(TrackScreen, F3BoxStepsThroughTheWaysOfChoosing) {
  struct Step {
    const char* line7;
    Color c7;
    const char* line8;
    Color c8;
  };
  const Step steps[] = {
      {" Call Sign  ", LightRed, " Data Base  ", Yellow},
      {"  Country   ", LightRed, " Data Base  ", Yellow},
      {"  Input a   ", Yellow, "Grid Square ", LightRed},
      {"  Display   ", LightCyan, " Call Info  ", LightCyan},
      {" Call Sign  ", LightRed, " Data Base  ", Yellow},
  };
  p.Wait(300).Ext(scan::F(3));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    try {
      Track();
      FAIL() << "the box waits for a key";
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(ScreenText(2, 7, 12), steps[i].line7);
    EXPECT_EQ(Foreground(2, 7), steps[i].c7);
    EXPECT_EQ(ScreenText(2, 8, 12), steps[i].line8);
    EXPECT_EQ(Foreground(2, 8), steps[i].c8);
    EXPECT_EQ(ScreenText(2, 9, 12), "[Space / CR]");
    ResetConsole();
    UsePlatform(p);
    p.Wait(300).Ext(scan::F(3));
    for (int k = 0; k <= i; ++k) p.Type(" ");
  }
  // Escape closes the box and rebuilds the screen.
  ResetConsole();
  UsePlatform(p);
  p.Wait(300).Ext(scan::F(3)).Type(" ").Esc();
  RunFor(300);
  EXPECT_FALSE(state.CallDetails);
  EXPECT_EQ(ScreenText(2, 9, 12), std::string(12, ' '));
  EXPECT_EQ(ScreenText(3, 23, 11), "Calibrating");
}

TEST_F(TrackScreen, EscapeLeavesAtOnce) {
  p.Esc();
  Track();
  EXPECT_TRUE(p.ScriptDone());
  EXPECT_EQ(ScreenText(27, 3, 26), "Universal Time Coordinated");
}

// A system clock (or the program's own clock offset) that jumps while the
// screen runs.
class JumpingClock : public HeadlessPlatform {
 public:
  int64_t jumpAt = 0, jumpBy = 0;
  bool viaOffset = false;
  bool KeyWaiting() override {
    const bool waiting = HeadlessPlatform::KeyWaiting();
    if (jumpBy != 0 && Now() >= jumpAt) {
      if (viaOffset) {
        SetClockOffsetMicros(ClockOffsetMicros() + jumpBy);
      } else {
        SetNow(Now() + jumpBy);
      }
      jumpBy = 0;
    }
    return waiting;
  }
};

class TrackClockJump : public TrackScreen {
 protected:
  JumpingClock clock;
  TrackClockJump() { UsePlatform(clock); }
  ~TrackClockJump() override { UsePlatform(p); }
  void RunFor(int ms) {
    clock.Wait(ms).Esc();
    Track();
  }
};

TEST_F(TrackClockJump, ForwardIntoTheOtherPeriodAnnouncesAtOnce) {
  clock.SetNowUtc(2001, 12, 5, 10, 0, 10);
  clock.jumpAt = clock.Now() + 2 * kSecond;
  clock.jumpBy = 70 * kSecond;  // to 10:01:22, past the boundary at 10:01:00
  RunFor(2500);
  EXPECT_EQ(LargeClock(), "100122");
  EXPECT_EQ(ScreenText(19, 10, 10), "Receive   ");
  EXPECT_EQ(ScreenText(52, 10, 10), "2nd Period");
  EXPECT_EQ(Foreground(18, 4), LightCyan);
  EXPECT_EQ(ScreenText(3, 23, 4), "Moon");
  ASSERT_EQ(clock.tones.size(), 2u);  // one pulse: the boundary second itself was never seen
  EXPECT_EQ(clock.tones[0].hz, 400);
}

TEST_F(TrackClockJump, BackIntoTheOtherPeriodAnnouncesAtOnce) {
  clock.SetNowUtc(2001, 12, 5, 10, 1, 10);
  clock.jumpAt = clock.Now() + 2 * kSecond;
  clock.jumpBy = -40 * kSecond;  // to 10:00:32, in the first period again
  clock.viaOffset = true;
  RunFor(2500);
  EXPECT_EQ(LargeClock(), "100032");
  EXPECT_EQ(ScreenText(19, 10, 10), "Transmit  ");
  EXPECT_EQ(ScreenText(52, 10, 10), "1st Period");
  EXPECT_EQ(Foreground(18, 4), LightRed);
}

TEST_F(TrackClockJump, TheDateFollowsAJumpWithoutWaitingForACalculationSecond) {
  clock.SetNowUtc(2001, 12, 5, 10, 0, 11);
  clock.jumpAt = clock.Now() + 1 * kSecond;
  clock.jumpBy = 2 * 86400 * kSecond;  // two days on, second 12: no calculation is due
  RunFor(1300);
  EXPECT_EQ(ScreenText(32, 2, 15), "7 December 2001");
}

TEST_F(TrackClockJump, WithinThePeriodNothingIsAnnounced) {
  clock.SetNowUtc(2001, 12, 5, 10, 0, 10);
  clock.jumpAt = clock.Now() + 2 * kSecond;
  clock.jumpBy = 240 * kSecond;  // 10:04:12, a first period again
  RunFor(2500);
  EXPECT_EQ(ScreenText(3, 23, 11), "Calibrating");
  EXPECT_TRUE(clock.tones.empty());
}
}  // namespace

namespace {
TEST_F(TrackScreen, F3GridSquareBecomesTheDxStation) {
  p.SetNowUtc(2001, 12, 5, 10, 0, 2);
  p.Wait(300).Ext(scan::F(3)).Type("  ").Enter().Wait(100).Type("FN42LL").Enter().Wait(1500);
  RunFor(0);
  EXPECT_EQ(state.DXQTH.str(), "Grid Square");
  EXPECT_EQ(state.DXGrid.str(), "FN42ll");
  // The centre of FN42LL: 42 deg 28.75 min north, 71 deg 2.5 min west.
  EXPECT_NEAR(state.N2, Rad(42 + 28.75 / 60), 1e-6);
  EXPECT_NEAR(state.E2, -Rad(71 + 2.5 / 60), 1e-6);
  EXPECT_TRUE(state.LocationSelected);
  EXPECT_EQ(state.EditSelect, 0);
  EXPECT_EQ(state.TrakDXSelect, 3);
  EXPECT_EQ(ScreenText(5, 8, 5), " Grid");
  EXPECT_EQ(ScreenText(5, 9, 6), "FN42ll");
  EXPECT_EQ(ScreenText(3, 12, 7), "Azimuth");
  EXPECT_EQ(ScreenText(11, 12, 7).back(), '\xF8');  // the DX azimuth is shown
}

TEST_F(TrackScreen, F3GridEntryLeftWithEscapeKeepsTheDxStation) {
  state.DXQTH = "Boston";
  state.DXCALL = "W1XYZ";
  state.DXSelected = 1;
  state.DXGrid = "FN42LL";
  state.N2 = Rad(42.3);
  state.E2 = Rad(-71.1);
  p.Wait(300).Ext(scan::F(3)).Type("  ").Enter().Wait(100).Esc().Wait(500);
  RunFor(0);
  EXPECT_FALSE(state.LocationSelected);
  EXPECT_EQ(state.DXQTH.str(), "Boston");
  EXPECT_EQ(ScreenText(5, 8, 6), "Boston");
  EXPECT_EQ(ScreenText(5, 9, 5), "W1XYZ");
}

TEST_F(TrackScreen, F3CallSignWithoutTheListRebuildsWithThePreviousStation) {
  state.DXQTH = "Boston";
  state.DXCALL = "W1XYZ";
  state.DXSelected = 1;
  p.Wait(300).Ext(scan::F(3)).Enter().Wait(100).Type("NOSUCH").Enter().Wait(3000);
  RunFor(0);
  EXPECT_FALSE(state.LocationSelected);
  EXPECT_EQ(ScreenText(5, 8, 6), "Boston");
  EXPECT_EQ(ScreenText(3, 23, 11), "Calibrating");
}
}  // namespace
