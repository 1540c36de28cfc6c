// Text output (cursor, wrap, scroll, bell) and the program's clock.
#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/screen.h"

namespace {
class CrtTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
};

TEST_F(CrtTest, ClearScreenUsesTheCurrentColours) {
  GotoXY(40, 12);
  TextColor(Yellow);
  TextBackground(Blue);
  ClrScr();
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  EXPECT_EQ(ScreenAttr(1, 1), Yellow + 16 * Blue);
  EXPECT_EQ(ScreenAttr(80, 25), Yellow + 16 * Blue);
  EXPECT_EQ(ScreenChar(80, 25), ' ');
}

TEST_F(CrtTest, OutputAdvancesAndWrapsAfterColumn80) {
  TextColor(LightGreen);
  GotoXY(78, 3);
  Write("abcde");
  EXPECT_EQ(ScreenText(78, 3, 3), "abc");
  EXPECT_EQ(ScreenText(1, 4, 2), "de");
  EXPECT_EQ(ScreenAttr(1, 4), LightGreen);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 4);
}

TEST_F(CrtTest, OutputPastTheBottomRightCellScrollsUp) {
  XYstring(1, 1, "top row", White, Black);
  XYstring(1, 2, "second row", White, Black);
  GotoXY(1, 25);
  Write(std::string(80, '='));
  EXPECT_EQ(ScreenText(1, 1, 10), "second row");
  EXPECT_EQ(ScreenText(1, 24, 80), std::string(80, '='));
  EXPECT_EQ(ScreenRow(25), std::string(80, ' '));
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
}

TEST_F(CrtTest, LineEndOnTheLastRowScrolls) {
  XYstring(1, 1, "gone", White, Black);
  GotoXY(5, 25);
  WriteLn("end");
  EXPECT_EQ(ScreenText(5, 24, 3), "end");
  EXPECT_EQ(ScreenText(1, 1, 4), "    ");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
}

TEST_F(CrtTest, BellCharacterBeepsInsteadOfShowing) {
  GotoXY(10, 10);
  Write("A\aB");
  EXPECT_EQ(console.platform.bells, 1);
  EXPECT_EQ(ScreenText(10, 10, 3), "AB ");
  EXPECT_EQ(WhereX(), 12);
}

TEST_F(CrtTest, TonesAreRecordedWithTheirTimes) {
  Sound(800);
  Delay(250);
  NoSound();
  ASSERT_EQ(console.platform.tones.size(), 2u);
  EXPECT_EQ(console.platform.tones[0].hz, 800);
  EXPECT_EQ(console.platform.tones[1].hz, 0);
  EXPECT_EQ(console.platform.tones[1].atMicros - console.platform.tones[0].atMicros, 250000);
}

TEST_F(CrtTest, ATimedToneWaitsOnlyWhereItLasts) {
  for (const bool device : {true, false}) {
    SCOPED_TRACE(device ? "a sound device" : "only the bell");
    console.platform.soundDevice = device;
    console.platform.tones.clear();
    const int64_t before = console.platform.Now();
    Tone(400, 200);
    ASSERT_EQ(console.platform.tones.size(), 2u);
    EXPECT_EQ(console.platform.tones[0].hz, 400);
    EXPECT_EQ(console.platform.tones[1].hz, 0);
    EXPECT_EQ(console.platform.Now() - before, device ? 200000 : 0);
  }
}

// ---- clock ----

struct Date {
  int year, month, day;
};

class ClockTest : public CrtTest {
 protected:
  void SetUp() override { console.platform.SetNowUtc(2001, 12, 5, 9, 15, 7); }
  Date Today() {
    uint16_t y, m, d, w;
    GetDate(y, m, d, w);
    return {y, m, d};
  }
  std::string Now() {
    uint16_t h, m, s, c;
    GetTime(h, m, s, c);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%02d", h, m, s, c);
    return buf;
  }
};

TEST_F(ClockTest, ReadsTheSystemClock) {
  uint16_t y, m, d, w;
  GetDate(y, m, d, w);
  EXPECT_EQ(y, 2001);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(d, 5);
  EXPECT_EQ(w, 3);  // a Wednesday
  EXPECT_EQ(Now(), "09:15:07.00");
}

TEST_F(ClockTest, ImpossibleDatesAreRefused) {
  const Date refused[] = {{2001, 4, 31}, {2001, 2, 30}, {2001, 5, 0}, {2023, 2, 29}, {2001, 13, 1},
                          {2001, 0, 10}, {2001, 6, 31}, {2001, 1, 32}, {2100, 2, 29}};
  for (const Date& r : refused) {
    EXPECT_FALSE(SetDate(r.year, r.month, r.day)) << r.year << "-" << r.month << "-" << r.day;
    const Date t = Today();
    EXPECT_EQ(t.year, 2001);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 5);
    EXPECT_EQ(ClockOffsetMicros(), 0);
  }
}

TEST_F(ClockTest, RealDatesAreTakenAndKeepTheTimeOfDay) {
  const Date taken[] = {{2024, 2, 29}, {2000, 2, 29}, {2001, 4, 30}, {1999, 12, 31}};
  for (const Date& d : taken) {
    EXPECT_TRUE(SetDate(d.year, d.month, d.day)) << d.year << "-" << d.month << "-" << d.day;
    const Date t = Today();
    EXPECT_EQ(t.year, d.year);
    EXPECT_EQ(t.month, d.month);
    EXPECT_EQ(t.day, d.day);
    EXPECT_EQ(Now(), "09:15:07.00");
  }
}

TEST_F(ClockTest, TheOffsetStaysWhileTheClockRuns) {
  ASSERT_TRUE(SetDate(2002, 1, 1));
  console.platform.Sleep(61000);
  uint16_t y, m, d, w;
  GetDate(y, m, d, w);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(w, 2);  // 1 January 2002 was a Tuesday
  EXPECT_EQ(Now(), "09:16:08.00");
  // 5 December to 1 January: the offset is 27 whole days.
  EXPECT_EQ(ClockOffsetMicros(), int64_t{27} * 86400 * 1000000);
}

TEST_F(ClockTest, ImpossibleTimesAreRefused) {
  const int refused[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 100}, {-1, 0, 0, 0}};
  for (const auto& r : refused) {
    EXPECT_FALSE(SetTime(r[0], r[1], r[2], r[3]));
    EXPECT_EQ(Now(), "09:15:07.00");
  }
}

TEST_F(ClockTest, SetTimeRunsOnAcrossMidnight) {
  ASSERT_TRUE(SetTime(23, 59, 59, 50));
  EXPECT_EQ(Now(), "23:59:59.50");
  console.platform.Sleep(1000);
  EXPECT_EQ(Now(), "00:00:00.50");
  const Date t = Today();
  EXPECT_EQ(t.day, 6);
}

TEST_F(ClockTest, LocalClockAddsTheZoneOffset) {
  console.platform.localOffsetSeconds = -5 * 3600 - 1800;  // 5.5 hours west
  SetClockKeepsLocal(true);
  EXPECT_EQ(Now(), "03:45:07.00");
  ASSERT_TRUE(SetTime(12, 0, 0, 0));
  EXPECT_EQ(Now(), "12:00:00.00");
  SetClockKeepsLocal(false);
  EXPECT_EQ(Now(), "17:30:00.00");
}
}  // namespace
