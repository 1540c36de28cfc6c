// The station database screens: the list, choosing by number and by prefix,
// and the add, change and delete jobs as the Locations menu runs them.
#include "locations/station_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/config.h"
#include "console/colors.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "locations/locations.h"
#include "locations/station_file.h"
#include "locations_test_support.h"
#include "shared/state.h"

namespace {

class StationScreensTest : public LocationsTest {
 protected:
  // As the Locations menu runs a choice.
  void Choose(int choiceQTH) {
    state.ChoiceQTH = static_cast<int16_t>(choiceQTH);
    ReadMembers();
    state.DXSelected = 1;
    do {
      state.ExitOut = 0;
      PageSelect();
    } while (state.ExitOut == 1);
  }
  // As the Locations menu runs an editing job.
  void Job(int editSelect, void (*records)()) {
    ReadMembers();
    state.EditSelect = static_cast<int16_t>(editSelect);
    PageSelect();
    records();
    state.EditSelect = 0;
  }
};

TEST_F(StationScreensTest, ListPageShowsHeadingsNumbersCallsAndPlaces) {
  WriteFile("EME2.DAT", Database(70, {{1, "**"}}));
  ReadMembers();
  state.Page = 1;
  state.ChoiceQTH = 2;
  ListRecords();
  EXPECT_EQ(ScreenText(3, 2, 4), "    ");  // a heading shows no number
  EXPECT_EQ(ScreenText(7, 2, 2), "**");
  EXPECT_EQ(ScreenAttr(7, 2) & 0x0F, LightRed);
  EXPECT_EQ(ScreenText(3, 3, 1), "2");
  EXPECT_EQ(ScreenText(7, 3, 2), "S2");
  EXPECT_EQ(ScreenAttr(7, 3) & 0x0F, LightGreen);
  EXPECT_EQ(ScreenText(13, 3, 7), "Place 2");
  EXPECT_EQ(ScreenAttr(13, 3) & 0x0F, LightCyan);
  EXPECT_EQ(ScreenText(29, 2, 2), "21");  // second column
  EXPECT_EQ(ScreenText(55, 21, 2), "60");
  EXPECT_EQ(ScreenText(70, 1, 8), " Page 1 ");
  EXPECT_EQ(ScreenText(26, 24, 35), "Enter Prefix or Number        as DX");
  EXPECT_EQ(ScreenText(1, 25, 13), "[Esc] to Exit");
  EXPECT_EQ(ScreenText(67, 25, 11), "[PgUp/PgDn]");
}

TEST_F(StationScreensTest, UserPagesHaveTwoColumns) {
  WriteFile("EME2.DAT", Database(470));
  ReadMembers();
  state.Page = 9;
  state.ChoiceQTH = 1;
  ListRecords();
  EXPECT_EQ(ScreenText(4, 1, 16), " User Data Base ");
  EXPECT_EQ(ScreenText(6, 2, 3), "461");
  EXPECT_EQ(ScreenText(12, 2, 4), "S461");
  EXPECT_EQ(ScreenText(24, 2, 9), "Place 461");
  EXPECT_EQ(ScreenText(6, 11, 3), "470");
  EXPECT_EQ(ScreenText(6, 12, 3), "   ");
  EXPECT_EQ(ScreenText(1, 24, 14), "[F4] Home Data");
}

TEST_F(StationScreensTest, ChooseDxByNumberSoundsAndTakesTheStation) {
  WriteFile("EME2.DAT", Database(30));
  keys().Type("7").Enter();
  Choose(2);
  EXPECT_EQ(state.DXCALL, "S7");
  EXPECT_EQ(state.DXQTH, "Place 7");
  EXPECT_EQ(state.DXLAD, 7);
  EXPECT_NEAR(state.N2, 7 * M_PI / 180, 1e-12);
  EXPECT_NEAR(state.E2, 7 * M_PI / 180, 1e-12);
  EXPECT_FALSE(state.LocationSelected);
  ASSERT_GE(keys().tones.size(), 2u);
  EXPECT_EQ(keys().tones[0].hz, 800);
  EXPECT_EQ(keys().tones[1].hz, 0);
  EXPECT_EQ(keys().tones[1].atMicros - keys().tones[0].atMicros, 20000);
}

TEST_F(StationScreensTest, ChooseDxByPrefixTakesTheFirstMatch) {
  WriteFile("EME2.DAT", Database(30, {{12, "DL"}, {20, "DL"}}));
  keys().Type("dl").Enter();
  Choose(2);
  EXPECT_EQ(state.DXQTH, "Place 12");
  EXPECT_TRUE(keys().tones.empty());
}

TEST_F(StationScreensTest, Choose500Of500) {
  WriteFile("EME2.DAT", Database(500));
  keys().Type("500").Enter();
  Choose(2);
  EXPECT_EQ(state.DXCALL, "S500");
}

TEST_F(StationScreensTest, FailedSearchShowsTheMessageThenAFreshList) {
  WriteFile("EME2.DAT", Database(30, {{1, "**"}}));
  keys().Type("zz9").Enter();
  keys().Wait(2500).Type("**").Enter();  // a heading is no station either
  keys().Wait(2500).Type("s3").Enter();
  Choose(2);
  EXPECT_EQ(state.DXCALL, "S3");
}

TEST_F(StationScreensTest, FailedSearchMessage) {
  WriteFile("EME2.DAT", Database(30));
  keys().Type("zz9").Enter();
  state.ChoiceQTH = 2;
  ReadMembers();
  state.DXSelected = 1;
  state.ExitOut = 0;
  PageSelect();
  EXPECT_EQ(state.ExitOut, 1);
  EXPECT_EQ(ScreenText(26, 24, 35), "Enter Prefix or Number      as DX  ");
  EXPECT_EQ(state.EntryText, "");
}

TEST_F(StationScreensTest, ChooseHomeKeepsTheDxStation) {
  WriteFile("EME2.DAT", Database(30));
  state.DXSelected = 1;
  state.DXCALL = "DXKEEP";
  state.TempDXCALL = "BUF";
  keys().Type("s9").Enter();
  Choose(1);
  EXPECT_EQ(state.CALL, "S9");
  EXPECT_EQ(state.QTH, "Place 9");
  EXPECT_DOUBLE_EQ(state.GMT, 1.0);
  EXPECT_EQ(state.LAD, 9);
  EXPECT_NEAR(state.N1, 9 * M_PI / 180, 1e-12);
  EXPECT_EQ(state.HomeSelected, 1);
  EXPECT_EQ(state.DXCALL, "DXKEEP");
  EXPECT_EQ(state.TempDXCALL, "BUF");
}

TEST_F(StationScreensTest, PageKeysWrapAround) {
  WriteFile("EME2.DAT", Database(30));
  keys().Ext(scan::PgUp);
  keys().Esc();
  state.Page = 1;
  Choose(2);
  EXPECT_EQ(state.Page, 9);
  EXPECT_EQ(ScreenText(70, 1, 8), " Page 9 ");
}

TEST_F(StationScreensTest, ChangeIsRefusedBelow421UntilUnlocked) {
  WriteFile("EME2.DAT", Database(430));
  keys().Type("100").Enter();
  Job(1, ChangeRecords);
  EXPECT_EQ(ScreenText(26, 24, 28), " You can not Edit Data Base.");
  keys().Type("357").Enter();
  Job(1, ChangeRecords);
  EXPECT_EQ(state.TrapNumber, 0);
  // Now station 100: a new location typed over the old, Escape at the next field.
  keys().Type("100").Enter().Enter().Enter().Type("Elsewhere").Enter().Esc();
  Job(1, ChangeRecords);
  EXPECT_EQ(state.Members[100].DXQTH, "Elsewhere");
  EXPECT_EQ(state.Members[100].DXCALL, "S100");
  EXPECT_EQ(state.Membership, 430);
  // Unlocked, the unlock number is a station like any other.
  keys().Type("357").Enter().Type("NEW357").Enter().Esc();
  Job(1, ChangeRecords);
  EXPECT_EQ(state.Members[357].DXCALL, "NEW357");
}

TEST_F(StationScreensTest, UnlockNumberComesFromTheSettingsFile) {
  WriteFile("SELVCORE.CFG", "unlock = 4242\n");
  LoadConfig("SELVCORE.CFG");
  WriteFile("EME2.DAT", Database(430));
  keys().Type("357").Enter();
  Job(1, ChangeRecords);
  EXPECT_EQ(state.TrapNumber, 421);
  EXPECT_EQ(ScreenText(26, 24, 28), " You can not Edit Data Base.");
  keys().Type("4242").Enter();
  Job(1, ChangeRecords);
  EXPECT_EQ(state.TrapNumber, 0);
  LoadConfig("no such file");  // back to the defaults for the other tests
  EXPECT_EQ(AppConfig().unlock, 357);
}

TEST_F(StationScreensTest, ChangeEveryFieldOfAUserStation) {
  WriteFile("EME2.DAT", Database(425));
  keys().Type("423").Enter();
  // Each field starts from its value in overwrite mode: type full widths.
  keys().Type("W1XX").Enter().Type("-5.0").Enter().Type("Boston MA").Enter();
  keys().Type("42").Enter().Type("21").Enter().Type("36").Enter().Type("n").Enter();
  keys().Type("071").Enter().Type("03").Enter().Type("36").Enter().Type("w").Enter();
  Job(1, ChangeRecords);
  const Member& m = state.Members[423];
  EXPECT_EQ(m.DXCALL, "W1XX");
  EXPECT_DOUBLE_EQ(m.DXGMT, -5);
  EXPECT_EQ(m.DXQTH, "Boston MA");
  EXPECT_EQ(m.DXLAD, 42);
  EXPECT_EQ(m.DXLAM, 21);
  EXPECT_EQ(m.DXLase, 36);
  EXPECT_EQ(m.DXLAS, 'N');
  EXPECT_EQ(m.DXLOD, 71);
  EXPECT_EQ(m.DXLOM, 3);
  EXPECT_EQ(m.DXLose, 36);
  EXPECT_EQ(m.DXLOS, 'W');
  EXPECT_EQ(state.Number, 0);
}

TEST_F(StationScreensTest, ChangeRefusesOutOfRangeValues) {
  WriteFile("EME2.DAT", Database(425));
  keys().Type("421").Enter().Enter();               // call kept
  keys().Type("24").Enter();                        // refused: beeps, field cleared
  keys().Type("2").Enter().Enter();                 // zone 2, location kept
  keys().Type("90").Enter().Type("45").Enter();     // 90 refused, 45 taken
  keys().Type("60").Enter().Type("0").Enter();      // 60 refused
  keys().Esc();
  Job(1, ChangeRecords);
  EXPECT_EQ(keys().bells, 3);
  EXPECT_DOUBLE_EQ(state.Members[421].DXGMT, 2);
  EXPECT_EQ(state.Members[421].DXLAD, 45);
  EXPECT_EQ(state.Members[421].DXLAM, 0);
}

TEST_F(StationScreensTest, ChangeOfAStationNotThere) {
  WriteFile("EME2.DAT", Database(425));
  keys().Type("440").Enter();
  Job(1, ChangeRecords);
  EXPECT_EQ(ScreenText(26, 24, 27), "440 Not found in Data Base.");
}

TEST_F(StationScreensTest, DeleteProtectsTheWholeMainDatabase) {
  for (const char* n : {"1", "46", "300", "420"}) {
    SCOPED_TRACE(n);
    WriteFile("EME2.DAT", Database(425));
    keys().Type(n).Enter();
    Job(3, DeleteRecords);
    EXPECT_EQ(ScreenText(26, 24, 35), " You can not Delete Main Data Base.");
    ReadMembers();
    EXPECT_EQ(state.Membership, 425);
  }
}

TEST_F(StationScreensTest, Delete421Of425) {
  WriteFile("EME2.DAT", Database(425));
  keys().Type("421").Enter().Type("y");
  Job(3, DeleteRecords);
  ReadMembers();
  ASSERT_EQ(state.Membership, 424);
  EXPECT_EQ(state.Members[421].DXCALL, "S422");
  EXPECT_EQ(state.Members[424].DXCALL, "S425");
}

TEST_F(StationScreensTest, EscapeFromTheDeleteListDeletesNothing) {
  WriteFile("EME2.DAT", Database(425));
  keys().Type("425").Enter().Type("y");
  Job(3, DeleteRecords);
  keys().Esc();
  state.Number = 424;  // as an earlier job might leave it
  Job(3, DeleteRecords);
  ReadMembers();
  EXPECT_EQ(state.Membership, 424);
}

TEST_F(StationScreensTest, AddWhenFull) {
  WriteFile("EME2.DAT", Database(500));
  const std::string before = ReadFile("EME2.DAT");
  Job(2, AddRecords);
  EXPECT_EQ(ScreenText(26, 24, 14), "Data Base Full");
  EXPECT_EQ(ReadFile("EME2.DAT"), before);
}

TEST_F(StationScreensTest, AddANewStation) {
  WriteFile("EME2.DAT", Database(420));
  keys().Type("vk2zz").Enter().Type("24").Enter().Type("10").Enter().Type("Sydney").Enter();
  keys().Type("33").Enter().Type("52").Enter().Type("4").Enter().Type("s").Enter();
  keys().Type("151").Enter().Type("12").Enter().Type("36").Enter().Type("e").Enter();
  keys().Type("xY");
  Job(2, AddRecords);
  EXPECT_EQ(keys().bells, 1);  // zone 24 refused
  ReadMembers();
  ASSERT_EQ(state.Membership, 421);
  const Member& m = state.Members[421];
  EXPECT_EQ(m.DXCALL, "vk2zz");
  EXPECT_DOUBLE_EQ(m.DXGMT, 10);
  EXPECT_EQ(m.DXQTH, "Sydney");
  EXPECT_EQ(m.DXLAD, 33);
  EXPECT_EQ(m.DXLase, 4);
  EXPECT_EQ(m.DXLAS, 'S');
  EXPECT_EQ(m.DXLOD, 151);
  EXPECT_EQ(m.DXLOS, 'E');
  EXPECT_EQ(m.RecKind, 0);
  EXPECT_EQ(ReadFile("EME2.DAT").size(), 422u * 46);
}

TEST_F(StationScreensTest, AddFormLayout) {
  WriteFile("EME2.DAT", Database(420));
  keys().Type("A1").Enter().Type("-5").Enter();
  EXPECT_THROW(Job(2, AddRecords), ScriptEnded);
  EXPECT_EQ(ScreenText(28, 8, 19), " ADD A NEW LOCATION");
  EXPECT_EQ(ScreenText(20, 10, 9), "Call Sign");
  EXPECT_EQ(ScreenText(41, 10, 8), "UTC Zone");
  EXPECT_EQ(ScreenText(50, 10, 4), "-5.0");
  EXPECT_EQ(ScreenText(36, 12, 3), "deg");
  EXPECT_EQ(ScreenText(56, 13, 3), "E/W");
  EXPECT_EQ(ScreenText(30, 14, 17), std::string(17, ' '));  // F3 works on the call sign only
  EXPECT_EQ(ScreenText(25, 15, 29), "Complete each entry with a CR");
}

TEST_F(StationScreensTest, AddFormOffersTheGridSquareOnTheCallSignOnly) {
  WriteFile("EME2.DAT", Database(420));
  keys().Type("A1");
  EXPECT_THROW(Job(2, AddRecords), ScriptEnded);
  EXPECT_EQ(ScreenText(30, 14, 17), "[F3]  Grid Square");
  EXPECT_EQ(ScreenAttr(30, 14) & 0x0F, White);
  EXPECT_EQ(ScreenAttr(36, 14) & 0x0F, Yellow);
}

TEST_F(StationScreensTest, AddByGridSquareLeavesTheDxStationAlone) {
  WriteFile("EME2.DAT", Database(420));
  state.DXSelected = 1;
  state.DXCALL = "DXKEEP";
  state.DXQTH = "Keep";
  state.DXLAD = 12;
  state.TrackFlag = 3;
  keys().Ext(scan::F(3)).Type("qf22lb").Enter().Wait(600);
  keys().Type("10").Enter().Enter().Type("y");
  Job(2, AddRecords);
  ReadMembers();
  ASSERT_EQ(state.Membership, 421);
  const Member& m = state.Members[421];
  EXPECT_EQ(m.DXCALL, "QF22LB");
  EXPECT_EQ(m.DXQTH, "Grid Square");
  EXPECT_EQ(m.DXLOD, 144);
  EXPECT_EQ(m.DXLOM, 57);
  EXPECT_EQ(m.DXLose, 30);
  EXPECT_EQ(m.DXLOS, 'E');
  EXPECT_EQ(m.DXLAD, 37);
  EXPECT_EQ(m.DXLAM, 56);
  EXPECT_EQ(m.DXLase, 15);
  EXPECT_EQ(m.DXLAS, 'S');
  EXPECT_EQ(state.DXCALL, "DXKEEP");
  EXPECT_EQ(state.DXQTH, "Keep");
  EXPECT_EQ(state.DXLAD, 12);
  EXPECT_EQ(state.TrackFlag, 3);
}

TEST_F(StationScreensTest, EscapeAtTheSaveQuestionSavesNothing) {
  WriteFile("EME2.DAT", Database(420));
  const std::string before = ReadFile("EME2.DAT");
  keys().Ext(scan::F(3)).Esc();                        // grid entry abandoned: back to the call sign
  keys().Type("Q1").Enter().Enter().Enter();           // call, zone, location
  for (int i = 0; i < 8; ++i) keys().Type(i == 3 ? "N" : (i == 7 ? "E" : "1")).Enter();
  keys().Esc();
  Job(2, AddRecords);
  EXPECT_EQ(ReadFile("EME2.DAT"), before);
}

TEST(EntryNumber, WholeNumbersOnly) {
  EXPECT_EQ(EntryNumber("7"), 7);
  EXPECT_EQ(EntryNumber("500"), 500);
  EXPECT_EQ(EntryNumber("DL"), 0);
  EXPECT_EQ(EntryNumber("12A"), 0);
  EXPECT_EQ(EntryNumber(""), 0);
  EXPECT_EQ(EntryNumber("-4"), 0);
}

}  // namespace
