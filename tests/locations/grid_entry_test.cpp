// GridSquareCalc in each of its contexts: the Locations menu (DX and home),
// after a call-sign lookup, the live track's box and the add-station form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/colors.h"
#include "console/headless.h"
#include "locations/locations.h"
#include "locations_test_support.h"
#include "shared/state.h"

namespace {

class GridEntryTest : public LocationsTest {
 protected:
  void Menu(int editSelect) {
    state.ChoiceQTH = 2;
    state.EditSelect = static_cast<int16_t>(editSelect);
    state.GridSquare = 1;
    state.TrackFlag = 3;
    state.TrakDXSelect = 1;
  }
};

TEST_F(GridEntryTest, DxGridFromTheMenu) {
  Menu(6);
  keys().Type("qf22lb").Enter();
  GridSquareCalc();
  const auto& s = state;
  EXPECT_EQ(s.DXLOD, 144);
  EXPECT_EQ(s.DXLOM, 57);
  EXPECT_EQ(s.DXLose, 30);
  EXPECT_EQ(s.DXLOS, 'E');
  EXPECT_EQ(s.DXLAD, 37);
  EXPECT_EQ(s.DXLAM, 56);
  EXPECT_EQ(s.DXLase, 15);
  EXPECT_EQ(s.DXLAS, 'S');
  EXPECT_EQ(s.DXGrid, "QF22lb");
  EXPECT_EQ(s.Grid, "QF22LB");
  EXPECT_EQ(s.DXQTH, "Grid Square");
  EXPECT_EQ(s.DXSelected, 1);
  EXPECT_EQ(s.TempDXLOD, 144);
  EXPECT_EQ(s.TempDXLAS, 'S');
  EXPECT_NEAR(s.N2, -(37 + 56 / 60.0 + 15 / 3600.0) * M_PI / 180, 1e-12);
  EXPECT_NEAR(s.E2, (144 + 57 / 60.0 + 30 / 3600.0) * M_PI / 180, 1e-12);
  EXPECT_EQ(s.GridSquare, 0);
  EXPECT_EQ(ScreenText(20, 10, 12), " Grid Square");
  EXPECT_EQ(ScreenText(33, 10, 6), "QF22LB");
}

TEST_F(GridEntryTest, HomeGridFromTheMenu) {
  Menu(7);
  state.DXLAD = 5;
  keys().Type("jn47").Enter();
  GridSquareCalc();
  const auto& s = state;
  EXPECT_EQ(s.LOD, 8);
  EXPECT_EQ(s.LOM, 57);
  EXPECT_EQ(s.Lose, 30);
  EXPECT_EQ(s.LOS, 'E');
  EXPECT_EQ(s.LAD, 47);
  EXPECT_EQ(s.LAM, 28);
  EXPECT_EQ(s.Lase, 45);
  EXPECT_EQ(s.LAS, 'N');
  EXPECT_EQ(s.Grid, "JN47LL");
  EXPECT_NEAR(s.N1, (47 + 28 / 60.0 + 45 / 3600.0) * M_PI / 180, 1e-12);
  EXPECT_EQ(s.DXLAD, 5);  // the DX station is left alone
  EXPECT_EQ(ScreenText(20, 11, 12), " Grid Square");
}

TEST_F(GridEntryTest, FailedChecksAskAgain) {
  Menu(6);
  state.DXLAD = 5;
  // SA: " Error"; AS00AA: silently again; jNa7: position 3 is no digit; J: again.
  keys().Type("sa").Enter().Wait(1000).Type("as00aa").Enter().Type("jNa7").Enter().Wait(1000);
  keys().Type("j").Enter().Type("jn4").Enter();
  GridSquareCalc();
  EXPECT_EQ(state.Grid, "JN55LL");
  EXPECT_EQ(state.DXLOD, 10);
  EXPECT_EQ(state.DXLAD, 45);
}

TEST_F(GridEntryTest, ErrorMessageAtTheInputField) {
  Menu(6);
  keys().Type("sa").Enter();
  EXPECT_THROW(GridSquareCalc(), ScriptEnded);
  EXPECT_EQ(ScreenText(33, 10, 6), std::string(6, static_cast<char>(176)));  // the prompt again, empty
  EXPECT_GE(keys().Now(), 1000000);
}

TEST_F(GridEntryTest, EscapeConvertsNothing) {
  Menu(6);
  state.DXQTH = "Before";
  keys().Esc();
  GridSquareCalc();
  EXPECT_EQ(state.DXQTH, "Before");
  EXPECT_EQ(state.DXSelected, 0);
  EXPECT_EQ(state.Grid, "");
  EXPECT_EQ(state.GridSquare, 0);
}

TEST_F(GridEntryTest, AbandonedLookupConvertsNothingButCloses) {
  state.TrackFlag = 99;
  state.EditSelect = 2;
  state.GridSquare = 1;
  state.Grid = "JN47LL";
  GridSquareCalc();
  EXPECT_EQ(state.DXSelected, 0);
  EXPECT_EQ(state.TempDXCALL, "JN47LL");
  EXPECT_EQ(state.TempDXQTH, "Grid Square");
  EXPECT_EQ(state.GridSquare, 0);
}

TEST_F(GridEntryTest, HomeLookupConvertsAtOnce) {
  struct {
    const char* grid;
    bool converts;
    int lad;
  } cases[] = {{"IO91", true, 51}, {"IO", true, 55}, {"", false, 0}, {"I!", false, 0}, {"IO9", true, 55}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grid);
    state.LAD = 0;
    state.TrackFlag = 4;
    state.EditSelect = 2;
    state.GridSquare = 1;
    state.TrakDXSelect = 1;
    state.Grid = c.grid;
    GridSquareCalc();
    EXPECT_EQ(state.LAD, c.lad);
    EXPECT_EQ(state.DXSelected, 0);
  }
}

TEST_F(GridEntryTest, AfterALookupTheFoundGridIsConverted) {
  state.EditSelect = 2;
  state.GridSquare = 1;
  state.TrakDXSelect = 1;
  state.TrackFlag = 0;
  state.LocationSelected = true;
  state.DXGrid = "FN42";
  GridSquareCalc();
  EXPECT_EQ(state.Grid, "FN42LL");
  EXPECT_EQ(state.DXGrid, "FN42ll");
  EXPECT_EQ(state.DXLAD, 42);
  EXPECT_EQ(state.DXLOS, 'W');
}

TEST_F(GridEntryTest, AnUnusableLookedUpGridEndsWithoutAHang) {
  for (const char* g : {"J1", "", "ZZ99ZZ"}) {
    state.EditSelect = 2;
    state.GridSquare = 1;
    state.TrakDXSelect = 1;
    state.LocationSelected = true;
    state.DXGrid = g;
    GridSquareCalc();
    EXPECT_EQ(state.DXSelected, 0) << g;
  }
}

TEST_F(GridEntryTest, LiveTrackBox) {
  state.EditSelect = 2;
  state.GridSquare = 1;
  state.TrakDXSelect = 1;
  keys().Type("re78ir").Enter();
  GridSquareCalc();
  EXPECT_EQ(ScreenText(2, 7, 12), "  Enter a   ");
  EXPECT_EQ(ScreenText(2, 8, 12), "Grid Square ");
  EXPECT_EQ(ScreenText(5, 9, 6), "RE78IR");
  EXPECT_EQ(ScreenAttr(1, 6) & 0x0F, Green);
  EXPECT_EQ(state.DXGrid, "RE78ir");
  EXPECT_EQ(state.TempDXCALL, "RE78IR");
}

TEST_F(GridEntryTest, AddFormEscapeEmptiesTheCallSign) {
  state.TrackFlag = 88;
  state.EditSelect = 2;
  state.GridSquare = 1;
  state.TrakDXSelect = 3;
  state.TempDXCALL = "OLD";
  keys().Esc();
  GridSquareCalc();
  EXPECT_EQ(ScreenText(20, 10, 11), "Grid Square");
  EXPECT_EQ(ScreenAttr(20, 10) & 0x0F, LightRed);
  EXPECT_EQ(state.TempDXCALL, "");
  EXPECT_EQ(state.TempDXQTH, "Grid Square");
}

TEST_F(GridEntryTest, AddFormShowsTheGridWhereTheCallSignWas) {
  state.TrackFlag = 88;
  state.EditSelect = 2;
  state.GridSquare = 1;
  state.TrakDXSelect = 3;
  keys().Type("jn58td").Enter();
  GridSquareCalc();
  EXPECT_EQ(ScreenText(32, 10, 6), "JN58td");
  EXPECT_EQ(state.TempDXCALL, "JN58TD");
  EXPECT_EQ(state.TempDXLOD, 11);
  EXPECT_EQ(state.TempDXLOM, 37);
  EXPECT_EQ(state.TempDXLAD, 48);
}

}  // namespace
