// The call-sign list: splitting lines into fields, and DxDataFind for the
// Locations menu, the home station and the live track's detailed listing,
// including damaged and hostile files.
#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/headless.h"
#include "locations/call_list.h"
#include "locations/locations.h"
#include "locations_test_support.h"
#include "shared/state.h"

namespace {

TEST(SplitCallLine, FieldsEndedBySemicolons) {
  const CallLine l = SplitCallLine("144;K1ABC;FN42ch;A;B;C;D;E;F;G;H;I;J;K;rest");
  EXPECT_EQ(l[CallLine::Band], "144");
  EXPECT_EQ(l[CallLine::Call], "K1ABC");
  EXPECT_EQ(l[CallLine::Grid], "FN42ch");
  EXPECT_EQ(l[CallLine::Qrv], "I");  // the thirteenth field and later are ignored
}

TEST(SplitCallLine, MissingAndCutFields) {
  EXPECT_EQ(SplitCallLine("144 K1ABC FN42").f, CallLine{}.f);  // no semicolon, no fields
  const CallLine l = SplitCallLine("144;K1ABC;FN42ch;after the last");
  EXPECT_EQ(l[CallLine::Grid], "FN42ch");
  EXPECT_EQ(l[CallLine::Name1], "");
  const CallLine cut = SplitCallLine("12345678901234567890;ABCDEFGHIJKLMNOPQRST;JN47LLXX;");
  EXPECT_EQ(cut[CallLine::Band], "1234567890123456");
  EXPECT_EQ(cut[CallLine::Call], "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(cut[CallLine::Grid], "JN47LL");
  EXPECT_EQ(SplitCallLine(";;").f[CallLine::Band], "");
}

TEST(SplitTextLines, LineEndsAndLengthLimit) {
  const auto lines = SplitTextLines("a\r\nb\nc\rd");
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines(std::string(300, 'x'))[0].size(), 255u);
  EXPECT_TRUE(SplitTextLines("").empty());
}

class CallLookupTest : public LocationsTest {
 protected:
  void SetUp() override {
    WriteFile("EMEDUBUS.TXT",
              "144;K1ABC;fn42ch;Alex;Example;12 Lane;Town;USA;555 0100;4 yagis;1 kW;Weekends;\r\n"
              "144;w1low;FN42;lower;case;;;;;;;;\r\n"
              "432;G4XYZ;IO91;Sam;Sample;;;;;;;;\r\n"
              "144;SM5EXA;;Jo;Prov;;;;;;;;\r\n");
  }
};

TEST_F(CallLookupTest, DxLookupFromTheMenu) {
  state.TrackFlag = 3;
  keys().Type("k1abc").Enter();
  DxDataFind();
  EXPECT_EQ(state.DXGrid, "FN42CH");  // positions 1, 2, 5, 6 raised
  EXPECT_EQ(state.Grid, "FN42CH");
  EXPECT_EQ(state.DXCALL, "K1ABC");
  EXPECT_EQ(state.DXQTH, "FN42CH");
  EXPECT_EQ(state.DataCallSign, "K1ABC");
  EXPECT_TRUE(state.LocationSelected);
  EXPECT_EQ(state.DXSelected, 1);
  EXPECT_EQ(ScreenText(20, 8, 11), " Call Sign?");
}

TEST_F(CallLookupTest, HomeLookupLeavesAFourCharacterGrid) {
  state.TrackFlag = 4;
  state.QTH = "Old home";
  keys().Type("g4xyz").Enter();
  DxDataFind();
  EXPECT_EQ(state.Grid, "IO91");
  EXPECT_EQ(state.CALL, "G4XYZ");
  EXPECT_EQ(state.QTH, "");
  EXPECT_TRUE(state.LocationSelected);
}

TEST_F(CallLookupTest, NotFoundAsksAgainAndEscapeAbandons) {
  state.TrackFlag = 3;
  state.DXCALL = "KEEP";
  keys().Type("w1low").Enter().Wait(500);
  // A lower-case call field is never found; Escape ends the next pass.
  keys().Esc();
  DxDataFind();
  EXPECT_EQ(state.TrackFlag, 99);
  EXPECT_EQ(state.DXCALL, "KEEP");
  EXPECT_FALSE(state.LocationSelected);
}

TEST_F(CallLookupTest, NotFoundMessageAtTheInputPosition) {
  state.TrackFlag = 3;
  keys().Type("nobody").Enter();
  EXPECT_THROW(DxDataFind(), ScriptEnded);  // the next prompt waits for keys
  // After the message the 14 cells are blanked and the prompt is back.
  EXPECT_EQ(ScreenText(20, 8, 11), " Call Sign?");
}

TEST_F(CallLookupTest, MissingFileReturnsWithoutAbandoning) {
  std::remove("EMEDUBUS.TXT");
  state.TrackFlag = 3;
  state.Grid = "JN47LL";  // left by an earlier entry
  state.LocationSelected = true;
  keys().Type("k1abc").Enter();
  DxDataFind();
  EXPECT_EQ(ScreenText(32, 8, 12), "No Data File");
  EXPECT_EQ(state.TrackFlag, 3);
  EXPECT_EQ(state.Grid, "");
  EXPECT_FALSE(state.LocationSelected);
}

TEST_F(CallLookupTest, LiveTrackNoGridThenFound) {
  state.TrackFlag = 0;
  keys().Type("sm5exa").Enter().Wait(2000).Type("k1abc").Enter();
  DxDataFind();
  EXPECT_EQ(state.DataCallSign, "K1ABC");
  EXPECT_EQ(state.DXGrid, "FN42CH");
  EXPECT_TRUE(state.LocationSelected);
}

TEST_F(CallLookupTest, LiveTrackNoGridMessage) {
  state.TrackFlag = 0;
  state.CallDetails = true;
  keys().Type("sm5exa").Enter();
  EXPECT_THROW(DxDataFind(), ScriptEnded);
  EXPECT_FALSE(state.CallDetails);
  EXPECT_EQ(ScreenText(2, 8, 12), " Call Sign  ");  // the prompt is drawn again
}

TEST_F(LocationsTest, DetailedListingWithBandBlocks) {
  std::string file;
  const char* bands[] = {"50", "144", "144", "432", "1296", "2304", "3400", "5760"};
  for (const char* b : bands)
    file += std::string(b) + ";ZL2EXA;re78ir;Pat;Sample;9 Terrace;Town;NZ;555;Ant" + b + ";Pwr" + b + ";Qrv" + b + ";\n";
  file += "144;OTHER;JN47;;;;;;;;;;\n";
  WriteFile("EMEDUBUS.TXT", file);
  state.TrackFlag = 0;
  state.CallDetails = true;
  keys().Type("zl2exa").Enter().Type("x");
  DxDataFind();
  EXPECT_EQ(ScreenText(1, 1, 14), "Call    ZL2EXA");
  EXPECT_EQ(ScreenText(1, 2, 14), "Grid    RE78ir");
  EXPECT_EQ(ScreenText(1, 3, 18), "Name    Pat Sample");
  EXPECT_EQ(ScreenText(1, 4, 25), "Address 9 Terrace Town NZ");
  EXPECT_EQ(ScreenText(1, 5, 11), "Phone   555");
  EXPECT_EQ(ScreenText(1, 8, 10), "Band    50");
  EXPECT_EQ(ScreenText(26, 8, 11), "Band    144");  // the second 144 line adds no block
  EXPECT_EQ(ScreenText(51, 8, 11), "Band    432");
  EXPECT_EQ(ScreenText(51, 9, 14), "Ant     Ant432");
  EXPECT_EQ(ScreenText(51, 10, 14), "Power   Pwr432");
  EXPECT_EQ(ScreenText(51, 11, 14), "QRV     Qrv432");
  EXPECT_EQ(ScreenText(1, 13, 12), "Band    5760");  // the seventh block over the fourth
  EXPECT_EQ(ScreenText(26, 13, 12), "Band    2304");
  EXPECT_EQ(ScreenAttr(9, 8) & 0x0F, LightRed);
  EXPECT_EQ(ScreenAttr(9, 9) & 0x0F, LightGreen);
  EXPECT_EQ(ScreenAttr(1, 9) & 0x0F, Yellow);
  EXPECT_EQ(ScreenText(1, 25, 19), "[Any Key to resume]");
  EXPECT_TRUE(state.LocationSelected);
  EXPECT_FALSE(keys().ScriptDone());  // the key is left for the caller
}

TEST_F(LocationsTest, HostileFilesAreReadSafely) {
  struct {
    const char* what;
    std::string bytes;
    bool found;
  } cases[] = {
      {"empty", "", false},
      {"no semicolons", "144 K1ABC FN42ch\nK1ABC\n", false},
      {"binary junk", std::string("\0\xFF\x01;\x1A\n\xFE;K1ABC", 13) + std::string(5000, '\0'), false},
      {"long line cut at 255", std::string(300, ';') + "144;K1ABC;FN42;\n", false},
      {"long line before", std::string(1000, 'x') + "\n144;K1ABC;FN42;" + std::string(400, 'y') + "\n", true},
      {"over-long fields", "144;" + std::string(40, 'K') + ";FN42;\n144;K1ABC;FN42CHXXXXXXXX;" + std::string(250, 'n') + ";\n",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("EMEDUBUS.TXT", c.bytes);
    state.TrackFlag = 3;
    state.LocationSelected = false;
    keys().Type("k1abc").Enter();
    if (!c.found) keys().Wait(2000).Esc();  // "Not Found", then leave
    DxDataFind();
    EXPECT_TRUE(keys().ScriptDone());
    EXPECT_EQ(state.LocationSelected, c.found);
    if (c.found) {
      EXPECT_EQ(state.DXGrid.str().substr(0, 4), "FN42");
    }
  }
}

}  // namespace
