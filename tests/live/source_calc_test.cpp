// The source list: its screen, the choice of target and the shifted moment.
#include <string>

#include "console/pckeys.h"
#include "live/live.h"
#include "live_test_support.h"

namespace {
class SourceScreen : public LiveScreen {
 protected:
  void RunFor(int ms) {
    p.Wait(ms).Esc();
    SourceCalc();
  }
};

TEST_F(SourceScreen, ListHeaderAndLegend) {
  RunFor(300);
  EXPECT_EQ(ScreenText(32, 1, 19), " AVAILABLE SOURCES ");
  EXPECT_EQ(Foreground(32, 1), White);
  EXPECT_EQ(Cp437ToUtf8(ScreenText(12, 1, 1)), "╔");
  EXPECT_EQ(Cp437ToUtf8(ScreenText(70, 25, 1)), "╝");
  EXPECT_EQ(ScreenText(38, 23, 29), " Adjust Time with  [\xF1 space] ");
  EXPECT_EQ(Foreground(38, 23), DarkGray);
  EXPECT_EQ(ScreenText(14, 24, 22), " [Esc] Return to Menu ");
  EXPECT_EQ(ScreenText(54, 2, 10), "Az      El");
  struct Line {
    int row;
    const char* text;
    Color colour;
  };
  const Line lines[] = {
      {3, "[F1]   Moon", LightGray},
      {4, "[F2]   Sun           Noise Source", LightRed},
      {5, "[F3]   Aquarius      Quiet Source", LightCyan},
      {11, "[F9]   \xEAM17          Noise Source", LightRed},
      {13, "\x18[F1]  P1641-45      Pulsar", LightMagenta},
      {16, "\x18[F4]  P1354-62      Pulsar", LightMagenta},
      {21, "\x18[F9]  Perseus A     Noise Source", LightRed},
  };
  for (const Line& l : lines) {
    const std::string text = l.text;
    EXPECT_EQ(ScreenText(15, l.row, static_cast<int>(text.size())), text);
    EXPECT_EQ(Foreground(15, l.row), White);
    EXPECT_EQ(Foreground(23, l.row), l.colour);
  }
  EXPECT_EQ(ScreenText(15, 12, 30), std::string(30, ' '));
  // Every source shows a position in its row: ddd.dd, then the elevation.
  for (int row : {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
    const std::string az = ScreenText(52, row, 6);
    EXPECT_EQ(az[3], '.') << row;
    EXPECT_NE(az.find_first_not_of("0123456789."), 0u) << row;
  }
}

TEST_F(SourceScreen, KeysChooseTheTarget) {
  struct Case {
    uint8_t scan;
    int source;
    const char* name;
  };
  const Case cases[] = {
      {scan::F(1), 1, "Moon"},      {scan::F(2), 2, "Sun"},          {scan::F(9), 9, "\xEAM17"},
      {scan::ShiftF(1), 12, "P1641"}, {scan::ShiftF(5), 16, "Orion M42"}, {scan::ShiftF(9), 20, "Perseus A"},
  };
  const double n1 = state.N1, e1 = state.E1;
  for (const Case& c : cases) {
    p.Wait(100).Ext(c.scan);
    SourceCalc();
    EXPECT_EQ(state.Source, c.source);
    EXPECT_EQ(state.SourceName.str(), c.name);
    EXPECT_EQ(state.SFlag, 0);
    EXPECT_DOUBLE_EQ(state.N1, n1);
    EXPECT_DOUBLE_EQ(state.E1, e1);
  }
  // Escape makes the Moon the target again.
  RunFor(100);
  EXPECT_EQ(state.Source, 1);
  EXPECT_EQ(state.SourceName.str(), "Moon");
  EXPECT_TRUE(p.ScriptDone());
}

TEST_F(SourceScreen, ShiftedMomentStandsStillUntilSpace) {
  p.SetNowUtc(2001, 12, 5, 10, 20, 5);
  p.Wait(100).Type("+").Wait(50).Type("+").Wait(50).Type("+").Wait(50).Ext(scan::PgDn).Wait(3000);
  try {
    p.Esc();
    SourceCalc();
  } catch (const ScriptEnded&) {
  }
  EXPECT_EQ(ScreenText(35, 24, 13), " UTC 0950:05 ");
  EXPECT_EQ(Foreground(35, 24), LightRed);
  EXPECT_EQ(ScreenText(47, 24, 12), " 5 Dec 2001 ");
  EXPECT_EQ(ScreenText(61, 24, 8), "0950:05 ");
  // Space goes back to the clock, in white.
  p.Wait(100).Type(" ").Wait(300).Esc();
  SourceCalc();
  EXPECT_EQ(ScreenText(35, 24, 13), " UTC 1020:08 ");
  EXPECT_EQ(Foreground(35, 24), White);
}

TEST_F(SourceScreen, ShiftAcrossMidnightCarriesTheDate) {
  struct Case {
    int year;
    const char* date;
  };
  for (const Case& c : {Case{1996, " 29 Feb 1996 "}, Case{1997, " 28 Feb 1997 "}, Case{2100, " 28 Feb 2100 "}}) {
    HeadlessPlatform clock;
    ResetConsole();
    UsePlatform(clock);
    clock.SetNowUtc(c.year, 3, 1, 0, 5, 0);
    clock.Wait(100).Type("-").Wait(300).Esc();
    SourceCalc();
    UsePlatform(p);
    EXPECT_EQ(ScreenText(35, 24, 13), " UTC 2355:00 ");
    EXPECT_EQ(ScreenText(47, 24, 13), c.date);
    EXPECT_EQ(ScreenText(61, 24, 8), "2355:00 ");  // local time wraps without a date
  }
}

TEST_F(SourceScreen, LocalTimeWithAFractionalOffset) {
  state.GMT = 5.75;
  p.SetNowUtc(2001, 12, 5, 22, 30, 0);
  RunFor(300);
  EXPECT_EQ(ScreenText(35, 24, 13), " UTC 2230:00 ");
  EXPECT_EQ(ScreenText(61, 24, 8), "0415:00 ");
}
}  // namespace
