// The stations a ranking takes by default: the station list's line for the
// band in use, the operator's own database entries, each with its position
// or why it has none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/startup.h"
#include "shared/state.h"
#include "skeds/station_list.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class SkedStationListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = SharedState{};
    Set_Values();
  }
};

const SkedStation* Find(const std::vector<SkedStation>& list, const std::string& call) {
  for (const SkedStation& st : list)
    if (st.call == call) return &st;
  return nullptr;
}

const char* kList =
    "Band;Call;Grid;Name;Name;Address;Address;Address;Phone;Antenna;Power;QRV;\n"
    "432;K1ABC;FN42;Alex;;;;;;8 x 28 el;500 W;Weekends;\n"
    "144;K1ABC;FN42ch;Alex;;;;;;4 x 12 el;1 kW;Weekends;\r\n"
    "1296;DL1ONE;JO62;Only;;;;;;3 m dish;;;\n"
    "10368 MHz;OK1TEN;JN79fx;Ten;;;;;;2 m dish;;;\n"
    "2m;G3ANY;IO91wm;Any;;;;;;;;;\n"
    "144;sm5bad;ZZ99;Bad;;;;;;;;;\n"
    "144;VK2NOG;;No grid;;;;;;;;;\n";

TEST_F(SkedStationListTest, TheCallListsLineForTheBandInUse) {
  struct Case {
    int band;
    std::vector<std::string> calls;  // in the order of the file
  };
  const Case cases[] = {
      {144, {"K1ABC", "G3ANY", "SM5BAD", "VK2NOG"}},
      {432, {"K1ABC", "G3ANY"}},
      {1296, {"DL1ONE", "G3ANY"}},
      {10000, {"OK1TEN", "G3ANY"}},  // 10368 MHz is the 10 GHz band
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    std::vector<std::string> calls;
    for (const SkedStation& st : CallListStations(kList, c.band)) calls.push_back(st.call);
    EXPECT_EQ(calls, c.calls);
  }
  // K1ABC's grid is its 2 m line's on 144 MHz and its 70 cm line's on 432.
  EXPECT_EQ(Find(CallListStations(kList, 144), "K1ABC")->grid, "FN42ch");
  EXPECT_EQ(Find(CallListStations(kList, 432), "K1ABC")->grid, "FN42ll");
}

TEST_F(SkedStationListTest, APositionFromTheGridOrWhyThereIsNone) {
  const auto list = CallListStations(kList, 144);
  // FN42ch: 72 W + 2 x 5' - 2.5', 42 N + 7 x 2.5' + 1.25'.
  const SkedStation* k1abc = Find(list, "K1ABC");
  ASSERT_TRUE(k1abc);
  EXPECT_TRUE(k1abc->Usable());
  EXPECT_NEAR(k1abc->where.lat, (42 + 18.75 / 60) * kPi / 180, 1e-12);
  EXPECT_NEAR(k1abc->where.lon, -(71 + 47.5 / 60) * kPi / 180, 1e-12);
  EXPECT_EQ(k1abc->source, "call list");
  EXPECT_FALSE(k1abc->zoneHours);
  EXPECT_EQ(Find(list, "SM5BAD")->unusable, "EMEDUBUS.TXT grid square ZZ99 is not a locator");
  EXPECT_EQ(Find(list, "VK2NOG")->unusable, "EMEDUBUS.TXT gives no grid square");
}

Member Station(const char* call, const char* qth, int lad, int lam, int las, char ns, int lod, int lom, int los,
               char ew, double gmt) {
  Member m;
  m.RecKind = Active;
  m.DXCALL = call;
  m.DXQTH = qth;
  m.DXLAD = static_cast<int16_t>(lad), m.DXLAM = static_cast<int16_t>(lam), m.DXLase = static_cast<int16_t>(las);
  m.DXLAS = ns;
  m.DXLOD = static_cast<int16_t>(lod), m.DXLOM = static_cast<int16_t>(lom), m.DXLose = static_cast<int16_t>(los);
  m.DXLOS = ew;
  m.DXGMT = gmt;
  return m;
}

TEST_F(SkedStationListTest, TheOperatorsOwnDatabaseEntries) {
  MemberArray members{};
  members[1] = Station("G", "England", 52, 0, 0, 'N', 1, 0, 0, 'W', 0);  // the shipped part: not a sked station
  members[421] = Station("W1XYZ", "Boston", 42, 21, 0, 'N', 71, 4, 0, 'W', -5);
  members[422] = Station("**", "EUROPE", 0, 0, 0, ' ', 0, 0, 0, ' ', 0);
  members[423] = Station("ZZ0ZZ", "Nowhere", 10, 0, 0, '?', 10, 0, 0, 'E', 0);
  members[424] = Station("K1ABC", "Again", 42, 0, 0, 'N', 71, 0, 0, 'W', -5);
  const auto own = UserDatabaseStations(members, 424);
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[0].call, "W1XYZ");
  EXPECT_EQ(own[0].location, "Boston");
  EXPECT_EQ(own[0].source, "database #421");
  EXPECT_NEAR(own[0].where.lat, (42 + 21 / 60.0) * kPi / 180, 1e-12);
  EXPECT_NEAR(own[0].where.lon, -(71 + 4 / 60.0) * kPi / 180, 1e-12);
  EXPECT_EQ(own[0].zoneHours, -5);
  EXPECT_EQ(own[0].grid, "FN42li");
  EXPECT_EQ(own[1].call, "ZZ0ZZ");
  EXPECT_EQ(own[1].unusable, "no hemisphere letters (N/S, E/W) in its position");

  // With the call list: its K1ABC only, the database's other entries after it.
  std::vector<std::string> calls;
  for (const SkedStation& st : DefaultSkedStations(std::string(kList), 144, members, 424)) calls.push_back(st.call);
  EXPECT_EQ(calls, (std::vector<std::string>{"K1ABC", "G3ANY", "SM5BAD", "VK2NOG", "W1XYZ", "ZZ0ZZ"}));
  // No call list: the database's alone.
  EXPECT_EQ(DefaultSkedStations(std::nullopt, 144, members, 424).size(), 3u);
}

}  // namespace
