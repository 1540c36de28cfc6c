#include "menu/menu_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/colors.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "menu/menus.h"
#include "tests/menu/selvcore_harness.h"

namespace {

constexpr uint8_t kNorm = Attr(Yellow, Blue);
constexpr uint8_t kHi = Attr(LightCyan, Blue);
constexpr uint8_t kSel = Attr(Yellow, Magenta);

class MenuEngineTest : public ::testing::Test {
 protected:
  SelvcoreRun run;
  Recorder& keys = run.keys;
};

TEST_F(MenuEngineTest, TheBarAndTheFrame) {
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenText(11, 4, 12), "Calculations");
  EXPECT_EQ(ScreenText(33, 4, 9), "Locations");
  EXPECT_EQ(ScreenText(52, 4, 13), "General Setup");
  EXPECT_EQ(ScreenAttr(1, 4), kNorm);
  EXPECT_EQ(ScreenAttr(80, 4), kNorm);
  for (int x = 11; x <= 22; ++x) EXPECT_EQ(ScreenAttr(x, 4), kSel) << x;
  EXPECT_EQ(ScreenAttr(33, 4), kHi);
  EXPECT_EQ(ScreenAttr(34, 4), kNorm);
  EXPECT_EQ(ScreenAttr(52, 4), kHi);
  EXPECT_EQ(ScreenText(31, 1, 18), "ORVEK SELVORANTIS ");
  EXPECT_EQ(ScreenText(1, 25, 26), "[Esc] DOS/Menu            ");
  EXPECT_EQ(ScreenText(33, 25, 5), "Move ");
  EXPECT_EQ(ScreenText(68, 25, 12), "[CR] Select ");
  EXPECT_EQ(ScreenRow(24), std::string(80, ' '));
  EXPECT_EQ(CurrentCursor(), CursorShape::Hidden);
}

TEST_F(MenuEngineTest, LeftAndRightArrowsWrapAroundTheBar) {
  keys.Ext(scan::Left);
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(52, 4), kSel) << "left of Calculations is General Setup";
  EXPECT_EQ(ScreenAttr(11, 4), kHi);

  SelvcoreRun again;
  again.keys.Ext(scan::Left).Ext(scan::Right);
  ASSERT_FALSE(again.Run().ended);
  EXPECT_EQ(ScreenAttr(11, 4), kSel) << "right of General Setup is Calculations";
}

TEST_F(MenuEngineTest, EachBarItemOpensItsPullDown) {
  struct Case {
    const char* name;
    void (*script)(Recorder&);
    int x1, y1, x2, y2;  // the frame
    int firstRow;
    const char* firstLabel;
  };
  const Case cases[] = {
      {"Enter", [](Recorder& k) { k.Enter(); }, 4, 7, 30, 16, 8, "Real Time Track"},
      {"Down arrow", [](Recorder& k) { k.Ext(scan::Down); }, 4, 7, 30, 16, 8, "Real Time Track"},
      {"c", [](Recorder& k) { k.Type("c"); }, 4, 7, 30, 16, 8, "Real Time Track"},
      {"L", [](Recorder& k) { k.Type("L"); }, 19, 7, 57, 20, 8,
       "Select a DX QTH from Call Sign Data"},
      {"right, Enter", [](Recorder& k) { k.Ext(scan::Right).Enter(); }, 19, 7, 57, 20, 8,
       "Select a DX QTH from Call Sign Data"},
      {"g", [](Recorder& k) { k.Type("g"); }, 40, 7, 76, 22, 8, "Home Location Change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelvcoreRun r;
    c.script(r.keys);
    ASSERT_FALSE(r.Run().ended);
    EXPECT_EQ(ScreenChar(c.x1, c.y1), 201);
    EXPECT_EQ(ScreenChar(c.x2, c.y1), 187);
    EXPECT_EQ(ScreenChar(c.x2, c.y2), 188);
    EXPECT_EQ(ScreenChar(c.x1, c.y2), 200);
    EXPECT_EQ(ScreenChar(c.x1 + 1, c.y1), 205);
    EXPECT_EQ(ScreenChar(c.x1, c.y1 + 1), 186);
    EXPECT_EQ(ScreenAttr(c.x1, c.y1), Attr(LightGray, Black));
    const std::string label = c.firstLabel;
    EXPECT_EQ(ScreenText(c.x1 + 2, c.firstRow, static_cast<int>(label.size())), label);
    // Line 1 is selected: margin and label all in the selection colours.
    EXPECT_EQ(ScreenAttr(c.x1 + 1, c.firstRow), kSel);
    EXPECT_EQ(ScreenAttr(c.x2 - 1, c.firstRow), kSel);
    // Line 2 is not: its first character stands out.
    EXPECT_EQ(ScreenAttr(c.x1 + 1, c.firstRow + 1), kNorm);
    EXPECT_EQ(ScreenAttr(c.x1 + 2, c.firstRow + 1), kHi);
    EXPECT_EQ(ScreenAttr(c.x1 + 3, c.firstRow + 1), kNorm);
  }
}

TEST_F(MenuEngineTest, TheCalculationsMenu) {
  keys.Type("c");
  ASSERT_FALSE(run.Run().ended);
  const char* labels[] = {"Real Time Track",          "Moon Position",
                          "Common EME Windows",       "Sun Position",
                          "Current Source Positions", "World Spatial Offsets   ",
                          "EME Budget Calculator",    "Y Factor Calculator"};
  for (int i = 0; i < 8; ++i) {
    const std::string label = labels[i];
    EXPECT_EQ(ScreenText(6, 8 + i, 24), label + std::string(24 - label.size(), ' ')) << i;
  }
}

TEST_F(MenuEngineTest, TheLocationsMenuWithItsInformationLines) {
  run.Settings([](CoreState& s) { s.CALL = "ZZ9QQ"; });
  keys.Type("l");
  ASSERT_FALSE(run.Run().ended);
  const char* labels[] = {"Select a DX QTH from Call Sign Data", "Select a HM QTH from Call Sign Data",
                          "Input  a DX Grid Square            ", "Input  a HM Grid Square            ",
                          "Choose a DX QTH from ORVEK Data Base", "Choose a HM QTH from ORVEK Data Base",
                          "Edit the ORVEK Data Base           ", "Add New QTH to the ORVEK Data Base ",
                          "Delete a User from ORVEK Data Base ", "Grid and Distance Calculator.       ",
                          "         Current Settings           "};
  for (int i = 0; i < 11; ++i) {
    const std::string label = labels[i];
    EXPECT_EQ(ScreenText(21, 8 + i, 36), label + std::string(36 - label.size(), ' ')) << i;
  }
  const std::string info = "Home ... ZZ9QQ      DX ... " + state.DXCALL.str();
  EXPECT_EQ(ScreenText(21, 19, static_cast<int>(info.size())), info);
}

TEST_F(MenuEngineTest, UpArrowOnLocationsLineOneSelectsLineTen) {
  keys.Type("l").Ext(scan::Up);
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(20, 17), kSel);  // line 10 on row 17
  EXPECT_EQ(ScreenAttr(20, 8), kNorm);
  EXPECT_EQ(ScreenAttr(20, 18), kNorm);
  EXPECT_EQ(ScreenAttr(20, 19), kNorm);

  SelvcoreRun again;
  again.keys.Type("l").Ext(scan::Up).Ext(scan::Down);
  ASSERT_FALSE(again.Run().ended);
  EXPECT_EQ(ScreenAttr(20, 8), kSel) << "down from line 10 wraps to line 1";
}

TEST_F(MenuEngineTest, TheLetterCOpensCalculationsThenRunsCommonEmeWindows) {
  keys.Type("c").Type("c");
  ASSERT_FALSE(run.Run().ended);
  // No DX station: the notice alone, for 3 seconds, then the menu again.
  ASSERT_TRUE(keys.PausedShowing("Select a DX Station First !!"));
  EXPECT_EQ(std::count_if(keys.pauses.begin(), keys.pauses.end(),
                          [](const Recorder::Pause& p) { return p.ms == 3000; }),
            1);
  EXPECT_EQ(ScreenAttr(5, 10), kSel) << "line 3 stays highlighted";
  EXPECT_EQ(ScreenText(6, 10, 18), "Common EME Windows");
  EXPECT_EQ(ScreenText(26, 19, 28), std::string(28, ' ')) << "the menu is back as it was";
}

TEST_F(MenuEngineTest, F10SwitchesTheColourSetOnTheBarOnly) {
  keys.Ext(scan::F(10));
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(1, 4), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(11, 4), Attr(Black, LightGray));
  EXPECT_EQ(ScreenAttr(33, 4), Attr(White, Black));

  SelvcoreRun back;
  back.keys.Ext(scan::F(10)).Ext(scan::F(10));
  ASSERT_FALSE(back.Run().ended);
  EXPECT_EQ(ScreenAttr(1, 4), kNorm);
  EXPECT_EQ(ScreenAttr(11, 4), kSel);

  SelvcoreRun inside;
  inside.keys.Type("c").Ext(scan::F(10));
  ASSERT_FALSE(inside.Run().ended);
  EXPECT_EQ(ScreenAttr(6, 8), kSel);
  EXPECT_EQ(ScreenAttr(6, 9), kHi);
  EXPECT_EQ(ScreenAttr(1, 4), kNorm);
}

TEST_F(MenuEngineTest, TheClockLineTicksWhileAPullDownWaits) {
  struct Seen {
    int64_t at;
    std::string row;
  };
  keys.Type("c").Wait(2000).Ext(scan::Down).Wait(500).Esc().Wait(3000).Type("q");
  ASSERT_FALSE(run.Run().ended);
  // 09:15:07 on 5 December 2001: "0915:07 05 December 2001", 24 characters
  // from column Trunc(40 - (10 + 14) / 2) = 28.
  EXPECT_EQ(ClockLineText(9, 15, 7, 5, 12, 2001), "0915:07 05 December 2001");
  EXPECT_EQ(ClockLineColumn(5, 12), 28);
  EXPECT_EQ(ClockLineColumn(5, 5), 30);  // "May": Trunc(40 - 19 / 2)
  EXPECT_EQ(ScreenText(28, 24, 24), "0915:09 05 December 2001")
      << "after the pull-down closed the clock line stays as last drawn";
  EXPECT_EQ(ScreenAttr(28, 24), Attr(Yellow, Black));
  EXPECT_EQ(state.MonthString, "December");
}

TEST_F(MenuEngineTest, AnOpenPullDownSleepsFromOneSecondOfTheClockToTheNext) {
  keys.Type("c").Wait(10000).Esc().Wait(1000).Type("q");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_GE(keys.sleeps, 10);
  EXPECT_LE(keys.sleeps, 11);
  EXPECT_EQ(ScreenText(28, 24, 6), "0915:1") << "the clock line went on ticking";
}

TEST_F(MenuEngineTest, EscapeOnTheBarAsksBeforeQuitting) {
  keys.Ext(scan::Right).Esc().Type("n");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(33, 4), kSel) << "the same bar item stays selected";
  EXPECT_EQ(ScreenText(20, 11, 35), std::string(35, ' ')) << "the question is gone";

  SelvcoreRun quit;
  quit.keys.Esc().Type("y");
  const RunResult r = quit.Run();
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(quit.keys.ScriptDone());
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(ScreenRow(y), std::string(80, ' ')) << y;
}

TEST_F(MenuEngineTest, ManyActionsKeepTheNestingFlat) {
  keys.Type("g");
  for (int i = 0; i < 400; ++i) keys.Type("o");  // the band line, again and again
  keys.Esc().Esc().Type("y");
  const RunResult r = run.Run();
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(keys.ScriptDone());
  const auto [lo, hi] = std::minmax_element(keys.readDepths.begin(), keys.readDepths.end());
  EXPECT_LT(*hi - *lo, 16384u) << "the stack must not grow with the number of actions";
  // 400 presses from 144 MHz: 400 = 44 * 9 + 4, four steps on: 2304 MHz.
  EXPECT_EQ(state.B, 6);
}

}  // namespace
