// Entry fields through the whole program: Escape leaves each of them back to
// where its screen was entered, without running anything, and impossible
// dates, times and UTC offsets are refused where they are typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/colors.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "locations/station_file.h"
#include "tests/menu/menu_script.h"

namespace {

constexpr uint8_t kSelected = Attr(Yellow, Magenta);
const std::string kOffered = " Start Day  5 End Day  5 Start Month 12 End Month 12 UTC Start 0000 Year 2001 ";

// The Sun table's date entry from the menu bar ("c", then "s").
void SunDateEntry(Recorder& k) { k.Type("c").Type("s"); }
void Change(Recorder& k) { k.Ext(scan::Home); }

TEST(EntryFields, EscapeInAnyFieldOfTheDateChangeLeavesWithoutATable) {
  const struct {
    const char* field;
    const char* before;  // keys typed in the change before Escape
  } cases[] = {
      {"start day", ""},
      {"end day", "\r"},
      {"start month", "\r\r"},
      {"end month", "\r\r\r"},
      {"start time", "\r\r\r\r"},
      {"start time, two digits typed", "\r\r\r\r12"},
      {"year", "\r\r\r\r\r"},
      {"year, two digits typed", "\r\r\r\r\r20"},
      {"end day after a new start day", "07"},
      {"year after new days and a time", "0709\r\r1230"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    SelvcoreRun run;
    SunDateEntry(run.keys);
    Change(run.keys);
    run.keys.Type(c.before).Esc();
    // Back on the Calculations menu: "s" opens the date entry again.
    run.keys.Type("s");
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(2, 17, 78), kOffered) << "the entry as it was, and no table ran\n" << ScreenDump();
  }
  // Without the second "s" the Calculations menu waits, on its line 4.
  SelvcoreRun run;
  SunDateEntry(run.keys);
  Change(run.keys);
  run.keys.Type("\r\r\r\r\r").Esc();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenText(6, 11, 12), "Sun Position");
  EXPECT_EQ(ScreenAttr(6, 11), kSelected);
}

// The day, the start time and the year are checked where they are typed; the
// table then starts on the date entered.
TEST(EntryFields, ImpossibleDatesAndTimesRingTheBellAndAreAskedAgain) {
  const struct {
    const char* name;
    int clockYear;
    const char* keys;  // after Home
    int bells;
    const char* heading;  // the day the Sun table starts on
    double ttt1;  // the start time as entered, hhmm
  } cases[] = {
      {"31 February", 2001, "31310202" "2828\r\r\r2001", 1, "Wednesday 28/ 2/2001", 0},
      {"29 February of a leap year", 2004, "29290202\r\r", 0, "Sunday    29/ 2/2004", 0},
      {"29 February, then a year without it", 2004, "29290202\r2001" "2828\r\r\r\r", 1,
       "Wednesday 28/ 2/2001", 0},
      {"31 April as the end day", 2001, "0131" "0404" "30\r\r\r\r", 1, "Sunday     1/ 4/2001", 0},
      {"day 0", 2001, "00" "05\r\r\r\r\r", 1, "Wednesday  5/12/2001", 0},
      {"start time 2500", 2001, "\r\r\r\r" "25300" "\r", 1, "Wednesday  5/12/2001", 2300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelvcoreRun run;
    run.keys.SetNowUtc(c.clockYear, c.clockYear == 2004 ? 1 : 12, 5, 9, 15, 7);
    SunDateEntry(run.keys);
    Change(run.keys);
    run.keys.Type(c.keys);
    ASSERT_FALSE(run.Run().ended);  // the table waits at its end
    EXPECT_EQ(run.keys.bells, c.bells);
    EXPECT_EQ(ScreenText(48, 2, 20), c.heading) << ScreenDump();
    EXPECT_EQ(state.TTT1, c.ttt1);
  }
}

// Types `text` into the home editor's UTC field after clearing it.
void TypeOffset(Recorder& k, const char* text) {
  for (int i = 0; i < 5; ++i) k.Ext(scan::Delete);
  k.Type(text).Enter();
}

TEST(EntryFields, TheHomeEditorTakesOnlyOffsetsOfRealZones) {
  for (const char* kept : {"5.75", "-3.5", "9.5", "12.75"}) {
    SCOPED_TRACE(kept);
    SelvcoreRun run;
    run.keys.Type("g").Type("h").Enter();  // the call sign as it is
    for (const char* refused : {"abc", "-9999", "-1e30", "23.5", "5.3"}) TypeOffset(run.keys, refused);
    TypeOffset(run.keys, kept);
    run.keys.Esc();
    run.keys.Type("h");  // the editor again shows the offset in force
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(run.keys.bells, 5);
    EXPECT_EQ(state.GMT, std::stod(kept));
    EXPECT_EQ(ScreenText(50, 10, 5), (std::string(kept) + "     ").substr(0, 5));
  }
}

TEST(EntryFields, TheStationFormTakesOnlyOffsetsOfRealZones) {
  SelvcoreRun run;
  Session session(run.keys);
  session.LocationsLine(8);
  run.keys.Type("ZZ9CHT").Enter();
  for (const char* refused : {"abc", "-9999", "15", "12.7"}) run.keys.Type(refused).Enter();
  run.keys.Type("12.75").Enter().Type("Chatham").Enter();
  run.keys.Type("43").Enter().Type("57").Enter().Type("0").Enter().Type("s").Enter();
  run.keys.Type("176").Enter().Type("33").Enter().Type("0").Enter().Type("w").Enter().Type("y");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(run.keys.bells, 4);
  auto members = std::make_unique<MemberArray>();
  int16_t count = 0;
  ASSERT_EQ(ParseStationFile(TempDir::Get("EME2.DAT"), *members, count), FileOk);
  ASSERT_EQ(count, 421);
  EXPECT_EQ((*members)[421].DXCALL, "ZZ9CHT");
  EXPECT_EQ((*members)[421].DXGMT, 12.75);
}

// In the grid and distance calculator Escape in a number field or at a
// hemisphere question leaves the screen, as in the grid field; the DX station
// is as it was.
TEST(EntryFields, EscapeInTheDistanceCalculatorsEntriesLeavesTheScreen) {
  const struct {
    const char* field;
    const char* before;
  } cases[] = {
      {"latitude degrees", ""},
      {"latitude seconds", "4530"},
      {"N/S question", "453000"},
      {"longitude minutes", "453000n010"},
      {"E/W question", "453000n0101500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    SelvcoreRun run;
    Session session(run.keys);
    session.LocationsLine(10);
    run.keys.Ext(scan::Left).Enter();  // to the latitude field, and enter data
    run.keys.Type(c.before).Esc();
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(21, 17, 29), "Grid and Distance Calculator.") << ScreenDump();
    EXPECT_EQ(ScreenAttr(20, 17), kSelected);
    EXPECT_EQ(state.DXSelected, 0);
    EXPECT_EQ(state.DXCALL, "..Nil");
  }
}

}  // namespace
