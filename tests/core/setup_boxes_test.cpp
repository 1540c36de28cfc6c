#include "core/setup_boxes.h"

#include <gtest/gtest.h>

#include "console/colors.h"
#include "console/headless.h"
#include "console/screen.h"
#include "core/startup.h"
#include "shared/state.h"

namespace {

class SetupBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = SharedState{};
    Set_Values();
  }
  HeadlessConsole console;
  HeadlessPlatform& keys = console.platform;
};

TEST_F(SetupBoxesTest, IntervalBoxLayout) {
  state.DT = 10;
  keys.Esc();
  IntervalEntry();
  EXPECT_EQ(ScreenChar(4, 12), 201);
  EXPECT_EQ(ScreenAttr(4, 12), Attr(LightGray, Black));
  EXPECT_EQ(ScreenChar(33, 16), 188);
  EXPECT_EQ(ScreenText(6, 13, 23), "   Calculation Interval");
  EXPECT_EQ(ScreenAttr(9, 13), Attr(Yellow, Black));
  EXPECT_EQ(ScreenText(6, 14, 27), "Currently set to   10 mins ");
  EXPECT_EQ(ScreenAttr(6, 14), Attr(LightGreen, Black));
  EXPECT_EQ(ScreenAttr(25, 14), Attr(Yellow, Black));
  EXPECT_EQ(ScreenText(6, 15, 12), "  Change to ");
  EXPECT_EQ(ScreenText(22, 15, 6), " mins.");
  EXPECT_EQ(CurrentCursor(), CursorShape::Underline);
}

TEST_F(SetupBoxesTest, IntervalEntries) {
  struct Case {
    const char* name;
    void (*script)(HeadlessPlatform&);
    Integer expected;
    int bells;
  };
  const Case cases[] = {
      {"15 and Enter", [](HeadlessPlatform& k) { k.Type("15").Enter(); }, 15, 0},
      {"four digits end the entry", [](HeadlessPlatform& k) { k.Type("1440"); }, 1440, 0},
      {"2000 beeps, Escape keeps", [](HeadlessPlatform& k) { k.Type("2000").Esc(); }, 10, 1},
      {"2000 beeps, then 60", [](HeadlessPlatform& k) { k.Type("2000").Type("60").Enter(); }, 60, 1},
      {"0 is no step", [](HeadlessPlatform& k) { k.Type("0").Enter().Esc(); }, 10, 1},
      {"Enter alone keeps", [](HeadlessPlatform& k) { k.Enter(); }, 10, 0},
      {"Escape keeps", [](HeadlessPlatform& k) { k.Type("12").Esc(); }, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessConsole fresh;
    state.DT = 10;
    c.script(fresh.platform);
    IntervalEntry();
    EXPECT_EQ(state.DT, c.expected);
    EXPECT_EQ(fresh.platform.bells, c.bells);
    EXPECT_TRUE(fresh.platform.ScriptDone());
  }
}

TEST_F(SetupBoxesTest, AnIntervalOfZeroFromTheFileCanBeKept) {
  state.DT = 0;
  keys.Esc();
  IntervalEntry();
  EXPECT_EQ(state.DT, 0);
  EXPECT_TRUE(keys.ScriptDone());
}

TEST_F(SetupBoxesTest, BeamWidthBox) {
  state.BW = 15;
  keys.Type("12.5");
  BeamWidthEntry();
  EXPECT_DOUBLE_EQ(state.BW, 12.5);
  EXPECT_EQ(ScreenChar(9, 12), 201);
  EXPECT_EQ(ScreenChar(31, 16), 188);
  EXPECT_EQ(ScreenText(10, 13, 21), " Antennae Beam Width ");
  EXPECT_EQ(ScreenText(10, 14, 15), "  Currently    ");
  EXPECT_EQ(ScreenText(25, 14, 4), "15.0");
  EXPECT_EQ(ScreenAttr(25, 14), Attr(Yellow, Black));
  EXPECT_EQ(ScreenChar(29, 14), 248);
  EXPECT_EQ(ScreenAttr(29, 14), Attr(LightGreen, Black));
  EXPECT_EQ(ScreenText(11, 15, 10), " Change to");
}

TEST_F(SetupBoxesTest, BeamWidthAboveTheLimitBeeps) {
  state.BW = 15;
  keys.Type("99.9");
  BeamWidthEntry();
  EXPECT_DOUBLE_EQ(state.BW, 99.9);
  HeadlessConsole fresh;
  state.BW = 15;
  fresh.platform.Type("120").Enter().Esc();
  BeamWidthEntry();
  EXPECT_DOUBLE_EQ(state.BW, 15);
  EXPECT_EQ(fresh.platform.bells, 1);
}

TEST_F(SetupBoxesTest, UserLayoutShowsTheValuesAndEscapeKeepsThem) {
  state.TopMargin = 3, state.BottomMargin = 4, state.PageLength = 62;
  keys.Esc().Esc().Esc();
  UserPrinterLayoutBox();
  EXPECT_EQ(ScreenChar(9, 12), 201);
  EXPECT_EQ(ScreenChar(31, 17), 188);
  EXPECT_EQ(ScreenText(10, 13, 21), " Define User Printer ");
  EXPECT_EQ(ScreenText(10, 14, 19), "  Top    Margin   3");
  EXPECT_EQ(ScreenText(10, 15, 19), "  Bottom Margin   4");
  EXPECT_EQ(ScreenText(10, 16, 19), "  Page   Length  62");
  EXPECT_EQ(ScreenAttr(10, 14), Attr(LightGreen, Black));
  EXPECT_EQ(ScreenAttr(28, 14), Attr(Yellow, Black));
  EXPECT_EQ(state.TopMargin, 3);
  EXPECT_EQ(state.BottomMargin, 4);
  EXPECT_EQ(state.PageLength, 62);
}

TEST_F(SetupBoxesTest, UserLayoutTakesTwoDigitsEach) {
  state.TopMargin = 3, state.BottomMargin = 4, state.PageLength = 62;
  keys.Type("02").Type("06").Type("72");
  UserPrinterLayoutBox();
  EXPECT_EQ(state.TopMargin, 2);
  EXPECT_EQ(state.BottomMargin, 6);
  EXPECT_EQ(state.PageLength, 72);
  EXPECT_EQ(keys.bells, 0);
}

}  // namespace
