// The Calculations and Locations lines: notices before the tables, the DX
// check, and what the grid-square lines leave in the shared state.
#include <gtest/gtest.h>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "core/startup.h"
#include "menu/menu_actions.h"
#include "shared/state.h"
#include "tests/menu/selvcore_harness.h"

namespace {

struct Text {
  int x, y;
  const char* text;
  uint8_t colour;
};

void ExpectTexts(const std::vector<Text>& texts) {
  for (const auto& t : texts) {
    const std::string s = t.text;
    EXPECT_EQ(ScreenText(t.x, t.y, static_cast<int>(s.size())), s) << t.x << "," << t.y;
    EXPECT_EQ(ScreenAttr(t.x + 1, t.y), Attr(t.colour, Black)) << s;
  }
}

class CalculationActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = SharedState{};
    Set_Values();
    TextColor(Yellow);
  }
  HeadlessConsole console;
};

TEST_F(CalculationActionsTest, HomeTimeZoneNoticeBeforeTheMoonTable) {
  state.InvalidHMTime = true;
  EXPECT_THROW(MoonPositionAction(), ScriptEnded);  // waits for its key
  ExpectTexts({
      {7, 10, "WARNING ....", LightRed},
      {10, 12, "You have selected a Home QTH that does not include Time Zone data.", Yellow},
      {10, 13, "   eg .... from either the Call Sign Data Base or a Grid Square", LightCyan},
      {7, 15, "Accordingly, Local Times for that particular QTH will not be displayed", Yellow},
      {7, 17, "** If you wish Local Time then select a QTH from the ORVEK Data Base **", Yellow},
      {70, 25, "[any Key]", White},
  });
}

TEST_F(CalculationActionsTest, StationsTimeZoneNoticeBeforeTheCommonWindows) {
  state.DXQTH = "Dallas";
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    HeadlessConsole fresh;
    state.InvalidHMTime = which == 0;
    state.InvalidDXTime = which == 1;
    EXPECT_THROW(CommonWindowsAction(), ScriptEnded);
    ExpectTexts({
        {7, 10, "WARNING ....", LightRed},
        {7, 12, "You have selected a HM or DX QTH that does not include Time Zone data.", Yellow},
        {7, 13, "    eg .... from either the Call Sign Data Base or a Grid Square", LightCyan},
        {7, 15, "Accordingly, Local Times for that particular QTH will not be displayed", Yellow},
        {7, 17, "** If you wish Local Time then select a QTH from the ORVEK Data Base **", Yellow},
        {70, 25, "[any Key]", White},
    });
  }
}

TEST_F(CalculationActionsTest, CommonWindowsWithoutADXStationShowsOnlyTheNotice) {
  const int64_t start = console.platform.Now();
  CommonWindowsAction();  // no keys needed: no date is asked
  EXPECT_TRUE(console.platform.ScriptDone());
  EXPECT_EQ(ScreenText(26, 19, 28), "Select a DX Station First !!");
  EXPECT_EQ(ScreenChar(24, 18), 201);
  EXPECT_EQ(ScreenChar(55, 20), 188);
  EXPECT_EQ(ScreenAttr(26, 19), Attr(Yellow, Black));
  EXPECT_GE(console.platform.Now() - start, 3000 * 1000);
}

class LocationsLinesTest : public ::testing::Test {
 protected:
  SelvcoreRun run;
  Recorder& keys = run.keys;
  void ToLine(int line) {
    keys.Type("l");
    for (int i = 1; i < line; ++i) keys.Ext(scan::Down);
    keys.Enter();
  }
};

TEST_F(LocationsLinesTest, AHomeGridSquareBecomesTheHomeStation) {
  ToLine(4);
  keys.Type("QF22LB").Enter().Enter();  // and the zone in force, which is Melbourne's
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(state.CALL, "QF22LB");
  EXPECT_EQ(state.QTH, "Grid Square");
  EXPECT_FALSE(state.InvalidHMTime) << "its zone was asked for";
  EXPECT_EQ(state.GMT, 10);
  EXPECT_EQ(state.TrakDXSelect, 3);
  EXPECT_EQ(ScreenAttr(20, 11), Attr(Yellow, Magenta)) << "line 4 highlighted again";
  EXPECT_NE(ScreenText(21, 19, 36).find("Home ... QF22LB"), std::string::npos);
}

TEST_F(LocationsLinesTest, AnAbandonedHomeGridSquareChangesNothing) {
  ToLine(4);
  keys.Esc();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(state.CALL, "ZZ1EME");
  EXPECT_EQ(state.QTH, "Glenharrow");
  EXPECT_FALSE(state.InvalidHMTime);
}

TEST_F(LocationsLinesTest, ADXGridSquareBecomesTheDXCallSign) {
  ToLine(3);
  keys.Type("EM12KX").Enter();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(state.DXCALL, state.DXGrid.view());
  EXPECT_EQ(state.DXCALL, "EM12kx");
  EXPECT_TRUE(state.InvalidDXTime);
  EXPECT_EQ(ScreenAttr(20, 10), Attr(Yellow, Magenta)) << "line 3 highlighted again";

  SelvcoreRun abandoned;
  abandoned.keys.Type("l").Ext(scan::Down).Ext(scan::Down).Enter().Esc();
  ASSERT_FALSE(abandoned.Run().ended);
  EXPECT_FALSE(state.InvalidDXTime);
}

TEST_F(LocationsLinesTest, ALocationsLineRebuildsGeneralSetupOnLineOne) {
  keys.Type("g").Type("o").Esc();  // General Setup left on line 5
  ToLine(4);
  keys.Type("QF22LB").Enter().Enter().Esc().Type("g");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(41, 8), Attr(Yellow, Magenta));
  EXPECT_EQ(ScreenText(42, 8, 34), "Home Location Change        QF22LB");
}

}  // namespace

namespace {

// A table request abandoned at the date entry: no table, and the flags the
// date entry left are cleared for the next request.
TEST(CalculationFlow, ATableAbandonedAtTheDateEntryClearsTheFlags) {
  for (void (*action)() : {MoonPositionAction, SunPositionAction}) {
    SelvcoreRun run;
    UsePlatform(run.keys);
    ResetConsole();
    state = SharedState{};
    Set_Values();
    ASSERT_EQ(LoadSettingsFile("EME0.DAT"), SettingsLoad::Loaded);
    state.InvalidHMTime = action == MoonPositionAction;
    if (state.InvalidHMTime) run.keys.Type("x");  // the notice's key
    run.keys.Esc();
    action();
    EXPECT_TRUE(run.keys.ScriptDone());
    EXPECT_EQ(state.ExitOut, 0);
    EXPECT_EQ(state.FinishCalcFlag, 0);
  }
}

}  // namespace
