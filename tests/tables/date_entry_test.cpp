// Date entry before the tables, the printer cycle on it, and the clock
// actions of General Setup, through the headless console.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "printer/printer_notice.h"
#include "shared/state.h"
#include "table_fixture.h"
#include "tables/date_entry.h"

namespace {

class DateEntryTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    state.DT = 60;
  }
  bool Enter() { return Run(Day_Data); }
  std::string Shown() {  // day, end day, month, end month, start, year
    return ScreenText(13, 17, 2) + "|" + ScreenText(24, 17, 2) + "|" + ScreenText(39, 17, 2) + "|" +
           ScreenText(52, 17, 2) + "|" + ScreenText(65, 17, 4) + "|" + ScreenText(75, 17, 4);
  }
};

TEST_F(DateEntryTest, FirstUseOffersTodayAndEnterGivesAOneDayTableFromJustAfterMidnight) {
  // The headless clock stands at 2001-12-05 09:15 UTC.
  console.platform.Enter();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Shown(), " 5| 5|12|12|0000|2001");
  auto& s = state;
  EXPECT_EQ(s.DY, 5);
  EXPECT_EQ(s.NDY, 5);
  EXPECT_EQ(s.MN, 12);
  EXPECT_EQ(s.EMN, 12);
  EXPECT_EQ(s.YR, 2001);
  EXPECT_GT(s.GM, 0);
  EXPECT_LT(s.GM, 1E-12);
  EXPECT_DOUBLE_EQ(s.DT1, 1.0);
  EXPECT_EQ(s.DAYSELECT, 1);
  EXPECT_EQ(s.ExitOut, 0);
  // The screen around the fields.
  EXPECT_EQ(ScreenText(30, 3, 20), " SELECTED LOCATIONS ");
  EXPECT_EQ(ScreenText(13, 5, 21), "Home Station .. G4ABC");
  EXPECT_EQ(ScreenText(13, 7, 20), "52 12 30 N  0 7 15 E");
  EXPECT_EQ(ScreenText(40, 5, 19), "DX Station .. W1XYZ");
  EXPECT_EQ(ScreenText(40, 7, 19), "42 21 0 N  71 4 0 W");
  EXPECT_EQ(ScreenAttr(40, 7) & 0x0F, LightRed);
  EXPECT_EQ(ScreenText(25, 12, 31), " Note.. Date and Times are UTC ");
  EXPECT_EQ(ScreenText(34, 15, 12), " DATE INPUT ");
  EXPECT_EQ(ScreenText(3, 17, 9), "Start Day");
  EXPECT_EQ(ScreenText(55, 17, 9), "UTC Start");
  EXPECT_EQ(ScreenText(30, 22, 24), "[F10] Printer ..     Off");
  EXPECT_EQ(ScreenText(8, 25, 22), "[CR] Compute this Date");
  EXPECT_EQ(ScreenText(38, 25, 13), "[Home] Change");
  EXPECT_EQ(ScreenText(62, 25, 10), "[Esc] Menu");
}

TEST_F(DateEntryTest, EscapeAbandonsTheEntry) {
  console.platform.Ext(scan::F(2)).Esc();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(state.ExitOut, 1);
  EXPECT_EQ(state.DAYSELECT, 0);
}

TEST_F(DateEntryTest, EndDayBeforeStartDayRingsAndAsksTheEndDayAgain) {
  console.platform.Ext(scan::Home).Type("10").Type("08").Enter().Enter();  // 10 .. 8 December: refused
  console.platform.Type("15").Enter().Enter();                            // 10 .. 15 December
  console.platform.Enter().Enter();                                       // start time and year kept
  ASSERT_TRUE(Enter());
  EXPECT_EQ(console.platform.bells, 1);
  EXPECT_EQ(state.DY, 10);
  EXPECT_EQ(state.DDY, 10);
  EXPECT_EQ(state.NDY, 15);
  EXPECT_EQ(state.TempNDY, 15);
  EXPECT_GT(state.GM, 0);  // 0000 typed nowhere: the replacement value
  EXPECT_LT(state.GM, 1E-3);
}

TEST_F(DateEntryTest, EndMonthBeforeStartMonthRingsAndAsksTheStartMonthAgain) {
  console.platform.Ext(scan::Home).Enter().Enter().Type("12").Type("01");  // December .. January: refused
  console.platform.Type("01").Enter();                                    // January .. January
  console.platform.Enter().Enter();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(console.platform.bells, 1);
  EXPECT_EQ(state.MN, 1);
  EXPECT_EQ(state.EMN, 1);
  EXPECT_EQ(state.TempMN, 1);
}

TEST_F(DateEntryTest, DayMonthAndYearBelowTheirFirstValueAreRefused) {
  console.platform.Ext(scan::Home).Type("00").Type("07");  // day 0 refused, then 7
  console.platform.Type("09").Enter().Enter();
  console.platform.Enter().Type("1599").Type("2002");  // year 1599 refused
  ASSERT_TRUE(Enter());
  EXPECT_EQ(console.platform.bells, 2);
  EXPECT_EQ(state.DY, 7);
  EXPECT_EQ(state.NDY, 9);
  EXPECT_EQ(state.YR, 2002);
  EXPECT_EQ(state.TTYR, 2002);
}

struct StartTimeCase {
  const char* keys;  // typed in the start-time field, before the year's Enter
  double previous;   // TTT1 before
  double ttt1;       // TTT1 after
  double gm;         // hours
  int bells;
};

TEST_F(DateEntryTest, StartTimeDigits) {
  const StartTimeCase cases[] = {
      {"1230", 0, 1230, 12.5, 0},
      {"0005", 0, 5, 5 / 60.0, 0},
      {"31230", 0, 1230, 12.5, 1},           // 3 cannot start an hour
      {"123\r0", 945, 1230, 12.5, 1},        // three digits are no time yet: Enter beeps
      {"200\r\r0", 0, 2000, 20.0, 2},        // and never becomes another time
      {"\r", 1800, 1800, 18.0, 0},           // Enter on the first position keeps the time
      {"12\x08\x08\r", 945, 945, 9.75, 0},   // so does Enter after Backspace back to it
      {"1\r\x08" "0600", 0, 600, 6.0, 1},    // Enter on the second position beeps; Backspace back
      {"24359", 0, 2359, 23 + 59 / 60.0, 1},  // no hour above 23: 2, then 4 refused
      {"12600", 0, 1200, 12.0, 1},          // minutes tens above 5 beep: 1, 2, then 6 refused
  };
  for (const auto& c : cases) {
    SetUp();
    state.DAYSELECT = 1;
    state.DDY = state.TempNDY = 5;
    state.TempMN = state.TempEMN = 12;
    state.TTYR = 2001;
    state.TTT1 = c.previous;
    console.platform.bells = 0;
    console.platform.Ext(scan::Home).Enter().Enter().Enter().Enter().Type(c.keys);
    console.platform.Enter();
    ASSERT_TRUE(Enter()) << c.keys;
    const double ttt1 = c.ttt1;
    EXPECT_EQ(state.TTT1, ttt1) << c.keys;
    EXPECT_NEAR(state.GM, c.gm, 1E-9) << c.keys;
    EXPECT_EQ(console.platform.bells, c.bells) << c.keys;
    const std::string shown = ScreenText(65, 17, 4);
    char expect[8];
    std::snprintf(expect, sizeof expect, "%04d", static_cast<int>(ttt1));
    EXPECT_EQ(shown, expect) << c.keys;
  }
}

TEST_F(DateEntryTest, LaterEntriesOfferTheEnteredValuesNotTheTablesWorkingOnes) {
  auto& s = state;
  s.DAYSELECT = 1;
  s.DDY = 3;
  s.TempNDY = 9;
  s.TempMN = 11;
  s.TempEMN = 12;
  s.TTYR = 2003;
  s.TTT1 = 1230;
  // What a table left behind after running over several days.
  s.DY = 17;
  s.NDY = 1;
  s.MN = 1;
  s.EMN = 2;
  s.YR = 2004;
  console.platform.Enter();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Shown(), " 3| 9|11|12|1230|2003");
  EXPECT_EQ(s.DY, 3);
  EXPECT_EQ(s.YR, 2003);
  EXPECT_DOUBLE_EQ(s.GM, 12.5);
}

TEST_F(DateEntryTest, F10CyclesThePrinterModesWithTheirLayouts) {
  auto& s = state;
  s.TopMarginTemp = 4, s.BottomMarginTemp = 6, s.PageLengthTemp = 50;
  struct Step {
    const char* label;
    int pp, length, top, bottom;
  };
  const Step steps[] = {{" 11\" On", 1, 68, 1, 5}, {"  A4 On", 2, 70, 1, 1}, {"User On", 3, 50, 4, 6}, {"    Off", 0, 50, 4, 6}};
  int presses = 0;
  for (const Step& st : steps) {
    SetUp();
    s.TopMarginTemp = 4, s.BottomMarginTemp = 6, s.PageLengthTemp = 50;
    for (int i = 0; i <= presses; ++i) console.platform.Ext(scan::F(10));
    console.platform.Esc();
    ASSERT_TRUE(Enter());
    EXPECT_EQ(ScreenText(47, 22, 7), st.label);
    EXPECT_EQ(ScreenAttr(47, 22) & 0x0F, LightRed);
    EXPECT_EQ(s.PP, st.pp);
    if (st.pp > 0) {
      EXPECT_EQ(s.PageLength, st.length);
      EXPECT_EQ(s.TopMargin, st.top);
      EXPECT_EQ(s.BottomMargin, st.bottom);
    }
    ++presses;
  }
}

TEST_F(DateEntryTest, F10WithThePrinterNotReadyShowsTheNoticeAndStaysOff) {
  SetPrinterPath(std::string(SELV_BINARY_DIR) + "/no/such/dir/PRINTER.TXT");
  console.platform.Ext(scan::F(10)).Esc();
  const int64_t before = console.platform.Now();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(state.PP, 0);
  EXPECT_GE(console.platform.Now() - before, int64_t{4000} * 1000);
  EXPECT_EQ(ScreenText(47, 22, 7), "    Off");
}

TEST_F(DateEntryTest, PrinterCheckNeverWritesIntoTheFile) {
  state.PP = 1;
  PrintError();
  EXPECT_EQ(state.PP, 1);
  EXPECT_EQ(PrinterText(), "");
}

// ---- clock ----

class ClockTest : public TableTest {
 protected:
  struct Reading {
    int year, month, day, hour, minute, second;
  };
  Reading Now() {
    uint16_t y, mo, d, dow, h, mi, s, hu;
    GetDate(y, mo, d, dow);
    GetTime(h, mi, s, hu);
    return {y, mo, d, h, mi, s};
  }
};

TEST_F(ClockTest, TimeAdjustStepsTheSelectedFieldWithItsWraps) {
  struct Case {
    int y, mo, d, h, mi;  // clock before
    int rights;           // Right arrow presses from the hour field
    char key;
    int ey, emo, ed, eh, emi;  // clock after
  };
  const Case cases[] = {
      {2001, 12, 5, 10, 59, 1, '+', 2001, 12, 5, 10, 0},   // minute 59 -> 00, hour kept
      {2001, 12, 5, 10, 0, 1, '-', 2001, 12, 5, 10, 59},   // minute 00 -> 59
      {2001, 12, 5, 23, 10, 0, '+', 2001, 12, 6, 0, 10},   // hour 23 -> 0 of the next day
      {2001, 12, 31, 23, 10, 0, '+', 2002, 1, 1, 0, 10},   // ... across the year end
      {2001, 3, 1, 0, 10, 0, '-', 2001, 2, 28, 23, 10},    // hour 0 -> 23 of the day before
      {2001, 1, 15, 8, 0, 4, '-', 2001, 12, 15, 8, 0},     // January -> December, same year
      {2001, 12, 15, 8, 0, -2, '+', 2001, 1, 15, 8, 0},    // December -> January (Left twice: month)
      {2001, 12, 31, 8, 0, 3, '+', 2001, 12, 31, 8, 0},    // day 32 refused: nothing changes
      {2001, 12, 5, 8, 0, 5, '+', 2002, 12, 5, 8, 0},      // year
  };
  for (const Case& c : cases) {
    SetUp();
    // The program's clock placed at the case's moment; the platform's own
    // clock (and with it the key script) only runs forward.
    ASSERT_TRUE(SetDate(c.y, c.mo, c.d));
    ASSERT_TRUE(SetTime(c.h, c.mi, 30, 0));
    for (int i = 0; i < c.rights; ++i) console.platform.Ext(scan::Right);
    for (int i = 0; i > c.rights; --i) console.platform.Ext(scan::Left);
    console.platform.Type(std::string(1, c.key)).Esc();
    ASSERT_TRUE(Run(TimeAdjust));
    const auto r = Now();
    EXPECT_EQ(r.year, c.ey) << c.d << " " << c.h;
    EXPECT_EQ(r.month, c.emo) << c.d << " " << c.h;
    EXPECT_EQ(r.day, c.ed) << c.d << " " << c.h;
    EXPECT_EQ(r.hour, c.eh) << c.d << " " << c.h;
    EXPECT_EQ(r.minute, c.emi) << c.d << " " << c.h;
  }
}

TEST_F(ClockTest, TimeAdjustShowsTheClockLineWithTheSelectedFieldInWhiteOnRed) {
  console.platform.SetNowUtc(2001, 12, 5, 9, 15, 7);
  console.platform.Ext(scan::Right).Ext(scan::Right).Ext(scan::Right);  // day
  console.platform.idleLimitMicros = 500000;
  ASSERT_FALSE(Run(TimeAdjust));  // the clock line keeps running until Escape
  // "0915:07 05 December 2001": L = 8, column trunc(40 - 24 / 2) = 28.
  EXPECT_EQ(ScreenText(28, 24, 24), "0915:07 05 December 2001");
  EXPECT_EQ(ScreenAttr(36, 24), Attr(White, Red));
  EXPECT_EQ(ScreenAttr(28, 24), Attr(Yellow, Black));
  EXPECT_EQ(ScreenAttr(39, 24), Attr(Yellow, Black));
  EXPECT_EQ(ScreenText(10, 24, 18), std::string(18, ' '));
}

TEST_F(ClockTest, ComputerChangeTogglesAndRestoresTheHomeZone) {
  auto& s = state;
  s.ComputerTime = 'L';
  ComputerChange();
  EXPECT_EQ(s.ComputerTime, 'U');
  s.GMT = 3;
  s.TempGMT = 1;
  s.T = 1;
  s.TIME = "Winter";
  ComputerChange();
  EXPECT_EQ(s.ComputerTime, 'L');
  EXPECT_EQ(s.GMT, 1);
  EXPECT_EQ(s.TIME, "Summer");
  s.ComputerTime = 'X';
  ComputerChange();
  EXPECT_EQ(s.ComputerTime, 'X');
}

TEST_F(ClockTest, ComputerChangeSwitchesWhatTheClockReads) {
  console.platform.SetNowUtc(2001, 12, 5, 9, 0, 0);
  console.platform.localOffsetSeconds = 3600;
  state.ComputerTime = 'U';
  SetClockKeepsLocal(false);
  ComputerChange();  // now the computer clock keeps local time
  EXPECT_EQ(Now().hour, 10);
  ComputerChange();
  EXPECT_EQ(Now().hour, 9);
}

}  // namespace
