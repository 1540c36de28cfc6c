// EME2.DAT: a fixture built by hand from the record layout (offsets 0 to
// 45), faithful write-back, the defensive checks of a damaged file, deletion
// and the behaviour of a failed write.
#include "locations/station_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "console/colors.h"
#include "console/headless.h"
#include "locations_test_support.h"
#include "shared/state.h"

namespace {

using Six = std::array<uint8_t, 6>;
const Six kTen = {0x84, 0, 0, 0, 0, 0x20};      // 10.0 = 1.25 x 2^3
const Six kOne = {0x81, 0, 0, 0, 0, 0};         // 1.0
const Six kMinusFive = {0x83, 0, 0, 0, 0, 0xA0};  // -5.0 = -1.25 x 2^2

void Put16(std::string& r, size_t at, int v) {
  r[at] = static_cast<char>(v & 0xFF);
  r[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// One station record; unused string positions hold 0xEE so that a faithful
// write-back can be told from a re-encoding.
std::string Station(const std::string& qth, const std::string& call, const Six& gmt, int lad, int lam, int lase,
                    char las, int lod, int lom, int lose, char los) {
  std::string r(46, '\xEE');
  r[0] = 1;
  r[1] = static_cast<char>(qth.size());
  r.replace(2, qth.size(), qth);
  r[17] = static_cast<char>(call.size());
  r.replace(18, call.size(), call);
  for (size_t i = 0; i < 6; ++i) r[26 + i] = static_cast<char>(gmt[i]);
  Put16(r, 32, lad);
  Put16(r, 34, lam);
  Put16(r, 36, lod);
  Put16(r, 38, lom);
  Put16(r, 40, lase);
  Put16(r, 42, lose);
  r[44] = las;
  r[45] = los;
  return r;
}

std::string Header(int count) {
  std::string r(46, '\x5A');  // spare bytes are kept as read
  r[0] = 0;
  Put16(r, 1, count);
  return r;
}

std::string Numbered(int count) {
  std::string f = Header(count);
  for (int i = 1; i <= count; ++i) f += Station("Place " + std::to_string(i), "S" + std::to_string(i), kOne, i % 90, 0, 0, 'N', i % 180, 0, 0, 'E');
  return f;
}

using StationFileTest = LocationsTest;

TEST_F(StationFileTest, LoadsAHandBuiltFile) {
  WriteFile("EME2.DAT", Header(2) + Station("Sydney", "VK2", kTen, 33, 52, 4, 'S', 151, 12, 36, 'E') +
                            Station("Boston", "W1", kMinusFive, 42, 21, 36, 'N', 71, 3, 36, 'W'));
  ReadMembers();
  ASSERT_EQ(state.Membership, 2);
  const Member& a = state.Members[1];
  EXPECT_EQ(a.DXQTH, "Sydney");
  EXPECT_EQ(a.DXCALL, "VK2");
  EXPECT_DOUBLE_EQ(a.DXGMT, 10.0);
  EXPECT_EQ(a.DXLAD, 33);
  EXPECT_EQ(a.DXLAM, 52);
  EXPECT_EQ(a.DXLase, 4);
  EXPECT_EQ(a.DXLAS, 'S');
  EXPECT_EQ(a.DXLOD, 151);
  EXPECT_EQ(a.DXLOM, 12);
  EXPECT_EQ(a.DXLose, 36);
  EXPECT_EQ(a.DXLOS, 'E');
  EXPECT_DOUBLE_EQ(state.Members[2].DXGMT, -5.0);
  EXPECT_EQ(state.Members[2].DXLOS, 'W');
  EXPECT_EQ(state.DXCALL, "..Nil");  // no DX station chosen yet
}

TEST_F(StationFileTest, WriteBackIsByteForByte) {
  const std::string file = Header(2) + Station("Sydney", "VK2", kTen, 33, 52, 4, 'S', 151, 12, 36, 'E') +
                           Station("Boston", "W1", kMinusFive, 42, 21, 36, 'N', 71, 3, 36, 'W');
  WriteFile("EME2.DAT", file);
  ReadMembers();
  ASSERT_TRUE(WriteMembers());
  EXPECT_EQ(ReadFile("EME2.DAT"), file);
}

TEST_F(StationFileTest, AddedStationIsWrittenInTheFileEncodings) {
  WriteFile("EME2.DAT", Header(0));
  ReadMembers();
  Member m;
  m.DXQTH = "Boston";
  m.DXCALL = "W1";
  m.DXGMT = -5;
  m.DXLAD = 42, m.DXLAM = 21, m.DXLase = 36, m.DXLAS = 'N';
  m.DXLOD = 71, m.DXLOM = 3, m.DXLose = 36, m.DXLOS = 'W';
  state.Members[1] = m;
  state.Membership = 1;
  ASSERT_TRUE(WriteMembers());
  std::string want = Station("Boston", "W1", kMinusFive, 42, 21, 36, 'N', 71, 3, 36, 'W');
  want[0] = 0;                                         // RecKind of an added station
  for (size_t i = 2 + 6; i < 17; ++i) want[i] = 0;     // unused positions zero
  for (size_t i = 18 + 2; i < 26; ++i) want[i] = 0;
  const std::string got = ReadFile("EME2.DAT");
  ASSERT_EQ(got.size(), 2u * 46);
  EXPECT_EQ(got.substr(0, 3), std::string("\0\1\0", 3));
  EXPECT_EQ(got.substr(3, 43), Header(0).substr(3, 43));  // spare bytes as read
  EXPECT_EQ(got.substr(46), want);
}

TEST_F(StationFileTest, HeaderOnlyMeansNoStations) {
  WriteFile("EME2.DAT", Header(0));
  ReadMembers();
  EXPECT_EQ(state.Membership, 0);
}

TEST_F(StationFileTest, ExtraRecordsBeyondTheCountAreIgnored) {
  WriteFile("EME2.DAT", Numbered(3).replace(1, 2, std::string("\2\0", 2)));
  ReadMembers();
  EXPECT_EQ(state.Membership, 2);
}

TEST_F(StationFileTest, DamagedFilesEndTheProgramWithTheFaultyReport) {
  struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"shorter than a header", Header(0).substr(0, 45)},
      {"not a whole number of records", Numbered(2) + "x"},
      {"count above 500", Numbered(2).replace(1, 2, std::string("\xF5\x01", 2))},
      {"count negative", Numbered(2).replace(1, 2, std::string("\xFF\xFF", 2))},
      {"fewer records than promised", Numbered(3).substr(0, 46 * 3)},
      {"binary junk", std::string(46 * 4, '\xFF')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("EME2.DAT", c.bytes);
    try {
      ReadMembers();
      ADD_FAILURE() << "no exit";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(ScreenText(1, 1, 26), "  Data File is Faulty !   ");
    EXPECT_EQ(state.ErrorNum, FileFaulty);
  }
}

TEST_F(StationFileTest, MissingFileEndsTheProgram) {
  try {
    ReadMembers();
    ADD_FAILURE() << "no exit";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(ScreenText(1, 1, 26), "Data File was Not Found !!");
}

TEST_F(StationFileTest, Delete425Of430) {
  const std::string before = Numbered(430);
  WriteFile("EME2.DAT", before);
  ReadMembers();
  ASSERT_TRUE(DeleteMember(425));
  const std::string after = ReadFile("EME2.DAT");
  ASSERT_EQ(after.size(), 430u * 46);
  EXPECT_EQ(after.substr(46, 424 * 46), before.substr(46, 424 * 46));      // 1 to 424 untouched
  EXPECT_EQ(after.substr(425 * 46), before.substr(426 * 46));             // 426 to 430 moved down
  EXPECT_EQ(after.substr(3, 43), before.substr(3, 43));
  EXPECT_EQ(state.Membership, 429);
  EXPECT_EQ(state.Members[425].DXCALL, "S426");
  ReadMembers();
  EXPECT_EQ(state.Membership, 429);
  EXPECT_EQ(state.Members[425].DXCALL, "S426");
  EXPECT_EQ(state.Members[429].DXCALL, "S430");
}

TEST_F(StationFileTest, Delete421Of425RenumbersTheRest) {
  WriteFile("EME2.DAT", Numbered(425));
  ReadMembers();
  ASSERT_TRUE(DeleteMember(421));
  ReadMembers();
  ASSERT_EQ(state.Membership, 424);
  for (int n = 421; n <= 424; ++n) EXPECT_EQ(state.Members[n].DXCALL.str(), "S" + std::to_string(n + 1));
  EXPECT_EQ(state.Members[420].DXCALL, "S420");
}

TEST_F(StationFileTest, UpdateRewritesOneRecord) {
  const std::string before = Numbered(3);
  WriteFile("EME2.DAT", before);
  ReadMembers();
  Member m = state.Members[2];
  m.DXQTH = "Changed";
  ASSERT_TRUE(UpdateMember(2, m));
  const std::string after = ReadFile("EME2.DAT");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 2 * 46), before.substr(0, 2 * 46));
  EXPECT_EQ(after.substr(3 * 46), before.substr(3 * 46));
  EXPECT_EQ(after.substr(2 * 46 + 1, 8), std::string("\7Changed"));
  EXPECT_EQ(after.substr(2 * 46 + 17, 29), before.substr(2 * 46 + 17, 29));  // the other fields as they were
}

TEST_F(StationFileTest, FailedWriteReportsAndKeepsEverything) {
  WriteFile("EME2.DAT", Numbered(425));
  ReadMembers();
  // A directory in the file's place makes every replacement fail.
  std::filesystem::rename("EME2.DAT", "saved.DAT");
  std::filesystem::create_directory("EME2.DAT");
  WriteFile("EME2.DAT/keep", "x");
  keys().Enter().Esc();  // retry once, then give up
  EXPECT_FALSE(DeleteMember(423));
  EXPECT_EQ(state.Membership, 425);
  EXPECT_EQ(state.Members[423].DXCALL, "S423");
  EXPECT_TRUE(std::filesystem::is_directory("EME2.DAT"));
  EXPECT_EQ(ReadFile("EME2.DAT/keep"), "x");
  EXPECT_TRUE(keys().ScriptDone());
  EXPECT_EQ(state.ErrorNum, FileNotReady);
  Member m = state.Members[422];
  m.DXQTH = "Changed";
  keys().Esc();
  EXPECT_FALSE(UpdateMember(422, m));
  EXPECT_EQ(state.Members[422].DXQTH, "Place 422");
}

TEST_F(StationFileTest, WriteFailureShowsTheReportAndTheChoice) {
  WriteFile("EME2.DAT", Numbered(1));
  ReadMembers();
  std::filesystem::remove("EME2.DAT");
  std::filesystem::create_directory("EME2.DAT");
  WriteFile("EME2.DAT/keep", "x");
  // No key scripted: the report is still on screen when it asks for one.
  EXPECT_THROW(WriteMembers(), ScriptEnded);
  EXPECT_EQ(ScreenText(27, 19, 26), "  Drive is Not Ready !    ");
  EXPECT_EQ(ScreenText(25, 21, 5), "[Esc]");
  EXPECT_EQ(ScreenAttr(27, 19) & 0x0F, Yellow);
}

}  // namespace
