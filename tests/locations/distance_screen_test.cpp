// The grid and distance calculator screen, driven by keys.
#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "locations/locations.h"
#include "locations_test_support.h"
#include "shared/state.h"

namespace {

class DistanceScreenTest : public LocationsTest {
 protected:
  void Home(int lad, int lam, int lase, char las, int lod, int lom, int lose, char los) {
    auto& s = state;
    s.CALL = "G0HOM";
    s.QTH = "Home";
    s.LAD = static_cast<int16_t>(lad), s.LAM = static_cast<int16_t>(lam), s.Lase = static_cast<int16_t>(lase);
    s.LAS = las;
    s.LOD = static_cast<int16_t>(lod), s.LOM = static_cast<int16_t>(lom), s.Lose = static_cast<int16_t>(lose);
    s.LOS = los;
  }
  // Runs the screen until the script ends (no Escape) and keeps the screen.
  void RunUntilKeysEnd() { EXPECT_THROW(Distance(), ScriptEnded); }
};

TEST_F(DistanceScreenTest, NoDxStationShowsPlaceholdersAndTheHomeGrid) {
  Home(51, 31, 15, 'N', 0, 7, 30, 'W');
  RunUntilKeysEnd();
  EXPECT_EQ(ScreenText(56, 8, 6), "IO91wm");
  EXPECT_EQ(ScreenText(17, 8, 2), "51");
  EXPECT_EQ(ScreenText(39, 3, 5), "G0HOM");
  EXPECT_EQ(ScreenText(56, 23, 6), "xxxxxx");
  EXPECT_EQ(ScreenText(45, 12, 7), "xxxxx.x");
  EXPECT_EQ(ScreenText(39, 19, 13), "Not Selected ");
  EXPECT_EQ(ScreenText(28, 12, 15), "Distance in Kms");
  EXPECT_EQ(ScreenText(5, 25, 13), "[Esc] to Exit");
  EXPECT_EQ(keys().cursorX, 56);  // the grid field
  EXPECT_EQ(keys().cursorY, 23);
}

TEST_F(DistanceScreenTest, GridSquareForTheDxEnd) {
  Home(51, 31, 15, 'N', 0, 7, 30, 'W');
  keys().Enter().Type("fn20xr").Enter();
  RunUntilKeysEnd();
  EXPECT_EQ(ScreenText(17, 23, 2), "40");
  EXPECT_EQ(ScreenText(22, 23, 2), "43");
  EXPECT_EQ(ScreenText(27, 23, 2), "45");
  EXPECT_EQ(ScreenText(32, 23, 1), "N");
  EXPECT_EQ(ScreenText(36, 23, 3), " 74");
  EXPECT_EQ(ScreenText(42, 23, 2), " 2");
  EXPECT_EQ(ScreenText(47, 23, 2), "30");
  EXPECT_EQ(ScreenText(52, 23, 1), "W");
  EXPECT_EQ(ScreenText(56, 23, 6), "FN20xr");
  EXPECT_EQ(ScreenText(45, 12, 6), "5586.2");
  EXPECT_EQ(ScreenText(45, 13, 5), "288.3");
  EXPECT_EQ(ScreenText(39, 19, 9), "Test Data");
}

TEST_F(DistanceScreenTest, TypedPositionOneDegreeEast) {
  Home(0, 0, 0, 'N', 0, 0, 0, 'E');
  keys().Ext(scan::Left).Enter();
  keys().Enter().Enter().Enter().Type("n");              // 0 0 0 N
  keys().Type("1").Enter().Enter().Enter().Type("e");    // 1 0 0 E
  RunUntilKeysEnd();
  EXPECT_EQ(ScreenText(45, 12, 5), "111.3");
  EXPECT_EQ(ScreenText(45, 13, 4), "90.0");
  EXPECT_EQ(ScreenText(56, 23, 6), "JJ00ma");  // 1 E on the equator begins sub-square M
}

TEST_F(DistanceScreenTest, EqualPositionsShowNoBearing) {
  Home(48, 8, 45, 'N', 11, 37, 30, 'E');
  state.DXSelected = 1;
  state.DXCALL = "DL1ABC";
  state.DXQTH = "Munich";
  state.DXLAD = 48, state.DXLAM = 8, state.DXLase = 45, state.DXLAS = 'N';
  state.DXLOD = 11, state.DXLOM = 37, state.DXLose = 30, state.DXLOS = 'E';
  RunUntilKeysEnd();
  EXPECT_EQ(ScreenText(45, 12, 5), "  0.0");
  EXPECT_EQ(ScreenText(45, 13, 6), "  --- ");
  EXPECT_EQ(keys().cursorX, 17);  // the latitude field
  EXPECT_EQ(ScreenText(39, 18, 6), "DL1ABC");
}

TEST_F(DistanceScreenTest, OneCharacterIsAnErrorAndTheTextIsKept) {
  Home(0, 0, 0, 'N', 0, 0, 0, 'E');
  keys().Enter().Type("j").Enter();
  const int64_t before = keys().Now();
  keys().Type("jn").Enter();  // typed over the kept "j"
  RunUntilKeysEnd();
  EXPECT_GE(keys().Now() - before, 1000000);  // the error stood for a second
  EXPECT_EQ(ScreenText(56, 23, 6), "JN55ll");
}

TEST_F(DistanceScreenTest, IncompleteGridsAreCompleted) {
  Home(0, 0, 0, 'N', 0, 0, 0, 'E');
  keys().Enter().Type("as00aa").Enter();  // fails the full check: empty field again
  keys().Type("jn").Enter();
  RunUntilKeysEnd();
  EXPECT_EQ(ScreenText(56, 23, 6), "JN55ll");
  EXPECT_EQ(ScreenText(17, 23, 2), "45");
}

TEST_F(DistanceScreenTest, SixtyMinutesIsRefused) {
  Home(0, 0, 0, 'N', 0, 0, 0, 'E');
  keys().Ext(scan::Left).Enter().Type("10").Type("60");
  RunUntilKeysEnd();
  EXPECT_EQ(keys().bells, 1);
}

TEST_F(DistanceScreenTest, LeavingGivesTheDxStationBack) {
  Home(0, 0, 0, 'N', 0, 0, 0, 'E');
  keys().Enter().Type("fn20xr").Enter().Esc();
  Distance();
  EXPECT_EQ(state.DXSelected, 0);
  EXPECT_EQ(state.DXQTH, "");
  EXPECT_EQ(state.DXGrid, "");
}

}  // namespace
