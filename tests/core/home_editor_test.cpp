#include "core/home_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "console/colors.h"
#include "console/headless.h"
#include "console/screen.h"
#include "core/settings_file.h"
#include "core/startup.h"
#include "shared/state.h"
#include "temp_dir.h"

namespace {

constexpr double kDR = M_PI / 180;  // the radians of every station conversion

class HomeEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = SharedState{};
    Set_Values();
    SharedState& s = state;
    s.CALL = "ABCD";
    s.QTH = "Home";
    s.GMT = 10;
    s.LAD = 37, s.LAM = 30, s.Lase = 0, s.LAS = 'S';
    s.LOD = 145, s.LOM = 5, s.Lose = 0, s.LOS = 'E';
    s.DXCALL = "ZZ5B";
    s.DXSelected = 1;
  }
  // Enter on the first n fields.
  HomeEditorTest& Enters(int n) {
    for (int i = 0; i < n; ++i) keys.Enter();
    return *this;
  }
  HeadlessConsole console;
  HeadlessPlatform& keys = console.platform;
  TempDir dir;
};

// Runs the editor until the script ends; true when the editor itself returned.
bool RunEditor() {
  try {
    HomeChange();
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

TEST_F(HomeEditorTest, TheForm) {
  ASSERT_FALSE(RunEditor());  // no keys: stops at the first field
  EXPECT_EQ(ScreenChar(18, 7), 218);
  EXPECT_EQ(ScreenAttr(18, 7), Attr(Yellow, Black));
  EXPECT_EQ(ScreenChar(60, 16), 217);
  EXPECT_EQ(ScreenText(31, 8, 15), " Edit Home Data");
  EXPECT_EQ(ScreenAttr(32, 8), Attr(Green, Black));
  EXPECT_EQ(ScreenText(20, 10, 9), "Call Sign");
  EXPECT_EQ(ScreenText(41, 10, 8), "UTC Zone");
  EXPECT_EQ(ScreenText(50, 10, 4), "10.0");
  EXPECT_EQ(ScreenText(20, 11, 8), "Location");
  EXPECT_EQ(ScreenText(32, 11, 4), "Home");
  EXPECT_EQ(ScreenText(20, 12, 30), "Latitude     37 deg 30 min 00 ");
  EXPECT_EQ(ScreenText(47, 12, 12), "00 sec S N/S");
  EXPECT_EQ(ScreenText(20, 13, 30), "Longitude   145 deg 05 min 00 ");
  EXPECT_EQ(ScreenText(47, 13, 12), "00 sec E E/W");
  EXPECT_EQ(ScreenAttr(33, 12), Attr(Yellow, Black));
  EXPECT_EQ(ScreenAttr(36, 12), Attr(Green, Black));
  EXPECT_EQ(ScreenText(25, 15, 29), "Complete each entry with a CR");
  EXPECT_EQ(ScreenAttr(25, 15), Attr(White, Black));
  EXPECT_EQ(ScreenText(32, 10, 8), std::string("ABCD") + std::string(4, static_cast<char>(176)));
}

TEST_F(HomeEditorTest, LatitudeDegreesOf95BeepAndShowTheOldDegrees) {
  Enters(3);
  keys.Type("95").Enter();
  ASSERT_FALSE(RunEditor());
  EXPECT_EQ(keys.bells, 1);
  EXPECT_EQ(ScreenText(33, 12, 2), "37");
  EXPECT_EQ(state.LAD, 37);
}

TEST_F(HomeEditorTest, AnOffsetOf24BeepsAndEscapeKeepsTheOldOne) {
  Enters(1);
  keys.Type("24").Enter().Esc();
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(keys.bells, 1);
  EXPECT_EQ(state.GMT, 10.0);
  EXPECT_EQ(state.TempGMT, 10.0);
}

// Offsets of the zones in use, -12 to +14 hours in quarter hours; anything
// else rings the bell and keeps the offset in force.
TEST_F(HomeEditorTest, OffsetsOfRealZonesOnly) {
  struct Case {
    const char* typed;
    double gmt;
    int bells;
  };
  const Case cases[] = {{"-5.5", -5.5, 0}, {"5.75", 5.75, 0}, {"12.75", 12.75, 0}, {"-3.5", -3.5, 0},
                        {"9.5", 9.5, 0},   {"5", 5.0, 0},     {"14", 14.0, 0},     {"-12", -12.0, 0},
                        {"23.5", 1, 1},    {"x", 1, 1},       {"-9999", 1, 1},     {"-1e30", 1, 1},
                        {"14.25", 1, 1},   {"5.3", 1, 1},     {"", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    HeadlessConsole fresh;
    state.GMT = state.TempGMT = 1;
    // Clear the field (Delete five times) before typing; after a refusal the
    // field is asked again, and Escape leaves the editor there.
    fresh.platform.Enter();
    for (int i = 0; i < 5; ++i) fresh.platform.Ext(83);
    fresh.platform.Type(c.typed).Enter().Esc();
    ASSERT_TRUE(RunEditor());
    EXPECT_EQ(state.GMT, c.gmt);
    EXPECT_EQ(fresh.platform.bells, c.bells);
  }
}

TEST_F(HomeEditorTest, EnterAtEastWestOfAWesternStationKeepsWest) {
  state.LOS = 'W';
  Enters(11);
  keys.Esc();  // leave without saving
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(state.LOS, 'W');
  EXPECT_NEAR(state.E1, -(145 + 5 / 60.0) * kDR, 1e-12);
  EXPECT_EQ(state.E, state.E1);
  EXPECT_FALSE(std::filesystem::exists("EME0.DAT"));
}

TEST_F(HomeEditorTest, EscapeRightAfterTheCallSignKeepsTheNewCallSign) {
  keys.Type("ZZ1A").Enter().Esc();
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(state.CALL, "ZZ1A");
  EXPECT_EQ(state.DXCALL, "ZZ5B");
  EXPECT_EQ(state.DXSelected, 1);
  EXPECT_EQ(ScreenRow(10), std::string(80, ' ')) << "the editor ends with a cleared screen";
}

TEST_F(HomeEditorTest, AnAcceptedTextIsShownWithoutFillMarks) {
  keys.Type("K1J").Ext(83).Enter();  // overwrite ABC, delete the D
  ASSERT_FALSE(RunEditor());         // waits in the UTC field
  EXPECT_EQ(ScreenText(32, 10, 8), "K1J     ");
  EXPECT_EQ(state.CALL, "K1J");
}

TEST_F(HomeEditorTest, ANewLatitudeMovesTheHomePositionWithoutSaving) {
  Enters(3);
  keys.Type("40").Enter().Esc();
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(state.LAD, 40);
  EXPECT_NEAR(state.N1, -(40.5) * kDR, 1e-12);
  EXPECT_EQ(state.N, state.N1);
  EXPECT_FALSE(std::filesystem::exists("EME0.DAT"));
}

TEST_F(HomeEditorTest, HemisphereKeys) {
  Enters(6);
  keys.Type("x").Type("n");  // x is refused, n accepted as N
  Enters(3);
  keys.Ext(72).Type("w");  // an arrow is refused too
  keys.Esc();
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(keys.bells, 2);
  EXPECT_EQ(state.LAS, 'N');
  EXPECT_EQ(state.LOS, 'W');
  EXPECT_GT(state.N1, 0);
  EXPECT_LT(state.E1, 0);
}

TEST_F(HomeEditorTest, ALowerCaseSouthFromTheFileStaysSouth) {
  state.LAS = 's';
  Enters(11);
  keys.Esc();
  ASSERT_TRUE(RunEditor());
  EXPECT_NEAR(state.N1, -0.654498469, 1e-9);
}

TEST_F(HomeEditorTest, MinutesAndSecondsBelowSixtyLongitudeBelow180) {
  Enters(4);
  keys.Type("60").Enter().Esc();  // latitude minutes 60: refused
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(state.LAM, 30);
  EXPECT_EQ(keys.bells, 1);

  HeadlessConsole fresh;
  for (int i = 0; i < 7; ++i) fresh.platform.Enter();
  fresh.platform.Type("180").Enter().Type("179").Enter().Esc();
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(state.LOD, 179);
  EXPECT_EQ(fresh.platform.bells, 1);
}

TEST_F(HomeEditorTest, YSavesEverySetting) {
  state.B = 4;
  keys.Type("ZZ1A").Enter();
  Enters(10);
  keys.Type("q").Type("y");  // other keys are ignored at the prompt
  ASSERT_TRUE(RunEditor());
  EXPECT_EQ(keys.bells, 0);
  state = SharedState{};
  Set_Values();
  ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
  EXPECT_EQ(state.CALL, "ZZ1A");
  EXPECT_EQ(state.B, 4);
}

TEST_F(HomeEditorTest, TheSavePrompt) {
  Enters(11);
  ASSERT_FALSE(RunEditor());
  EXPECT_EQ(ScreenText(20, 15, 39), " [Escape] Menu      [Y] Save Home Data ");
  EXPECT_EQ(ScreenAttr(21, 15), Attr(Yellow, Black));
  EXPECT_EQ(ScreenAttr(30, 15), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(40, 15), Attr(Yellow, Black));
  EXPECT_EQ(ScreenAttr(44, 15), Attr(White, Black));
  EXPECT_EQ(CurrentCursor(), CursorShape::Hidden);
}

}  // namespace
