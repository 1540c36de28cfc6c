// The station database from the Locations menu, through the whole program:
// deleting a user station asks first, and a whole stored call sign can be
// typed at the list prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "console/pckeys.h"
#include "console/screen.h"
#include "locations/station_file.h"
#include "tests/menu/menu_script.h"

namespace {

// The shipped database (420 stations) with user stations 421 and on.
void WithUserStations(std::initializer_list<Member> users) {
  auto members = std::make_unique<MemberArray>();
  int16_t count = 0;
  ASSERT_EQ(ParseStationFile(TempDir::Get("EME2.DAT"), *members, count), FileOk);
  ASSERT_EQ(count, 420);
  for (const Member& m : users) (*members)[++count] = m;
  TempDir::Put("EME2.DAT", BuildStationFile(*members, count));
}

Member Station(const char* call, const char* qth, int latD, char latH, int lonD, char lonH) {
  Member m;
  m.RecKind = Active;
  m.DXCALL = call;
  m.DXQTH = qth;
  m.DXGMT = 10;
  m.DXLAD = static_cast<int16_t>(latD), m.DXLAS = latH;
  m.DXLOD = static_cast<int16_t>(lonD), m.DXLOS = lonH;
  return m;
}

int StationsInFile() {
  auto members = std::make_unique<MemberArray>();
  int16_t count = 0;
  EXPECT_EQ(ParseStationFile(TempDir::Get("EME2.DAT"), *members, count), FileOk);
  return count;
}

class StationDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WithUserStations({Station("ZZ1ABC", "Glenharrow", 37, 'S', 145, 'E'), Station("VK3ABPQR", "Ballarat", 37, 'S', 143, 'E'),
                      Station("VK2ABCDE", "Mount Glenharro", 33, 'S', 151, 'E')});
  }
  void Line(int line) { session.LocationsLine(line); }
  SelvcoreRun run;
  Recorder& keys = run.keys;
  Session session{keys};
};

TEST_F(StationDatabaseTest, DeleteAsksOnceAndOnlyYDeletes) {
  const struct {
    const char* answer;
    int left;
  } answers[] = {{"n", 423}, {"\x1b", 423}, {"x", 423}, {"\r", 423}, {"Y", 422}, {"y", 422}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.answer);
    SelvcoreRun r;
    SetUp();
    Session(r.keys).LocationsLine(9);
    r.keys.Type("421").Enter();
    // The question waits on the prompt line of the list.
    ASSERT_FALSE(r.Run().ended);
    EXPECT_EQ(ScreenText(26, 24, 36), "Delete 421 ZZ1ABC Glenharrow ? (Y/N)");
    EXPECT_EQ(StationsInFile(), 423) << "nothing deleted before the answer";

    SelvcoreRun answered;
    SetUp();
    Session(answered.keys).LocationsLine(9);
    answered.keys.Type("421").Enter().Type(a.answer);
    ASSERT_FALSE(answered.Run().ended);
    EXPECT_EQ(StationsInFile(), a.left);
    EXPECT_EQ(ScreenAttr(20, 16), Attr(Yellow, Magenta)) << "back on the Locations menu, line 9";
  }
}

TEST_F(StationDatabaseTest, ALongNameIsCutToTheQuestionLine) {
  Line(9);
  keys.Type("423").Enter();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenText(26, 24, 36), "Delete 423 VK2ABCDE Mount Gl ? (Y/N)");
  EXPECT_EQ(ScreenChar(62, 24), 186) << "the box is whole";
}

// Deleting the DX station in force says so, and no position of it stays in
// use: the program has no DX station, as at start.
TEST_F(StationDatabaseTest, DeletingTheDXStationInForceSaysSoAndLeavesNone) {
  Line(5);
  keys.Type("421").Enter();  // ZZ1ABC becomes the DX station
  session.BackToBar();
  Line(9);
  keys.Type("421").Enter().Type("y").Esc();
  keys.Type("c").Type("c");  // Common EME Windows
  ASSERT_FALSE(run.Run().ended);
  EXPECT_TRUE(keys.PausedShowing("DX station deleted: choose again"));
  EXPECT_EQ(StationsInFile(), 422);
  EXPECT_TRUE(keys.PausedShowing("Select a DX Station First !!"));
  EXPECT_TRUE(state.DXQTH.empty());
  EXPECT_EQ(state.DXCALL, "..Nil");
  EXPECT_EQ(state.N2, 0);
  EXPECT_EQ(state.E2, 0);
}

TEST_F(StationDatabaseTest, DeletingAnotherStationKeepsTheDXStation) {
  Line(5);
  keys.Type("422").Enter();  // VK3ABPQR becomes the DX station
  session.BackToBar();
  Line(9);
  keys.Type("421").Enter().Type("y").Esc();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_FALSE(keys.PausedShowing("DX station deleted"));
  EXPECT_EQ(StationsInFile(), 422);
  EXPECT_EQ(state.DXCALL, "VK3ABPQR");
  EXPECT_NEAR(state.E2, 143 * M_PI / 180, 1e-12);
}

// A stored call sign of eight characters can be typed whole at the prompt,
// for the DX and for the home station.
TEST_F(StationDatabaseTest, AnEightCharacterCallIsFoundByItsCall) {
  Line(5);
  keys.Type("vk3abpqr").Enter();
  session.BackToBar();
  Line(6);
  keys.Type("vk3abpqr").Enter().Enter();  // and its zone
  ASSERT_FALSE(run.Run().ended);
  EXPECT_FALSE(keys.PausedShowing("Not found in Data Base."));
  EXPECT_EQ(state.DXCALL, "VK3ABPQR");
  EXPECT_EQ(state.DXQTH, "Ballarat");
  EXPECT_EQ(state.CALL, "VK3ABPQR");
  EXPECT_EQ(ScreenText(21, 19, 36), "Home ... VK3ABPQR      DX ... VK3ABP") << "the line is cut to 36";
}

// The prompt's field covers the blanks between the prompt and its "as DX".
TEST_F(StationDatabaseTest, TheEntryFieldLeavesThePromptWhole) {
  Line(5);
  keys.Type("vk3abpqr");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenText(26, 24, 35), "Enter Prefix or Numbervk3abpqras DX");
}

}  // namespace
