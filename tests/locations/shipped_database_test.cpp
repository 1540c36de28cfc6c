// The shipped EME2.DAT is exactly what its text source makes, and the source
// carries the country file's facts with the signs turned east-positive.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/atomic_file.h"
#include "locations/member_record.h"
#include "locations/station_source.h"

namespace {

const std::string kSource = std::string(SELV_SOURCE_DIR) + "/data/src/stations.txt";
const std::string kShipped = std::string(SELV_SOURCE_DIR) + "/data/EME2.DAT";

struct Parsed {
  std::unique_ptr<MemberArray> members = std::make_unique<MemberArray>();
  int16_t count = 0;
};

Parsed ParseShippedSource() {
  Parsed p;
  std::string text, error;
  EXPECT_TRUE(ReadWholeFile(kSource, text));
  EXPECT_TRUE(ParseStationSource(text, *p.members, p.count, error)) << error;
  return p;
}

const Member* Find(const Parsed& p, const char* call) {
  for (int i = 1; i <= p.count; ++i)
    if ((*p.members)[i].DXCALL == call) return &(*p.members)[i];
  return nullptr;
}

TEST(ShippedDatabase, RegeneratedFileMatchesTheCommittedOne) {
  const Parsed p = ParseShippedSource();
  std::string shipped;
  ASSERT_TRUE(ReadWholeFile(kShipped, shipped));
  EXPECT_TRUE(BuildStationFile(*p.members, p.count) == shipped);
}

TEST(ShippedDatabase, MainPartHoldsExactly420EntriesUnderContinentHeadings) {
  const Parsed p = ParseShippedSource();
  ASSERT_EQ(p.count, 420);
  EXPECT_TRUE(IsHeading((*p.members)[1]));
  EXPECT_EQ((*p.members)[1].DXQTH, "EUROPE");
  std::set<std::string> headings, calls;
  for (int i = 1; i <= p.count; ++i) {
    const Member& m = (*p.members)[i];
    if (IsHeading(m)) {
      headings.insert(m.DXQTH.str());
    } else {
      EXPECT_TRUE(calls.insert(m.DXCALL.str()).second) << "twice: " << m.DXCALL.str();
    }
  }
  EXPECT_EQ(headings, (std::set<std::string>{"EUROPE", "ASIA", "AFRICA", "NORTH AMERICA", "SOUTH AMERICA", "OCEANIA"}));
  EXPECT_EQ(calls.size(), 414u);
}

TEST(ShippedDatabase, CountryFileSignsAreTurnedRound) {
  // cty.csv: "VK,Australia,...,-23.70,-132.33,-10.0" and
  // "K,United States,...,37.60,91.87,5.0" (west-positive, inverted offset).
  const Parsed p = ParseShippedSource();
  const Member* vk = Find(p, "VK");
  ASSERT_NE(vk, nullptr);
  EXPECT_EQ(vk->DXQTH, "Australia");
  EXPECT_DOUBLE_EQ(vk->DXGMT, 10.0);
  EXPECT_EQ(vk->DXLAD, 23);
  EXPECT_EQ(vk->DXLAM, 42);
  EXPECT_EQ(vk->DXLAS, 'S');
  EXPECT_EQ(vk->DXLOD, 132);
  EXPECT_EQ(vk->DXLOM, 19);
  EXPECT_EQ(vk->DXLose, 48);
  EXPECT_EQ(vk->DXLOS, 'E');
  const Member* k = Find(p, "K");
  ASSERT_NE(k, nullptr);
  EXPECT_DOUBLE_EQ(k->DXGMT, -5.0);
  EXPECT_EQ(k->DXLOD, 91);
  EXPECT_EQ(k->DXLOM, 52);
  EXPECT_EQ(k->DXLose, 12);
  EXPECT_EQ(k->DXLOS, 'W');
  const Member* w6 = Find(p, "W6");
  ASSERT_NE(w6, nullptr);
  EXPECT_EQ(w6->DXLOS, 'W');
  EXPECT_DOUBLE_EQ(w6->DXGMT, -8.0);
}

TEST(StationSource, RefusesBadLinesWithTheirNumber) {
  struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"A | B | 0 | 00 00 00 N\n", "line 1: five fields separated by | expected"},
      {"# c\nTOOLONGCALL | x | 0 | 00 00 00 N | 000 00 00 E\n", "line 2: call sign of 1 to 8 characters expected"},
      {"A | x | y | 00 00 00 N | 000 00 00 E\n", "line 1: UTC offset expected"},
      {"A | x | 1 | 00 60 00 N | 000 00 00 E\n", "line 1: latitude dd mm ss N/S expected"},
      {"A | x | 1 | 00 00 00 N | 000 00 00 N\n", "line 1: longitude ddd mm ss E/W expected"},
  };
  for (const auto& c : cases) {
    auto members = std::make_unique<MemberArray>();
    int16_t count = 0;
    std::string error;
    EXPECT_FALSE(ParseStationSource(c.text, *members, count, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
