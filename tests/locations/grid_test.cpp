// Grid squares against positions worked out by hand from the definition of
// the locator (20 x 10 degree fields, 2 x 1 degree squares, 5 x 2.5 minute
// sub-squares, counted from 180 W and 90 S), and the checks and completion.
#include "locations/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct GridCase {
  const char* grid;  // six characters as GridToQTH takes them
  Dms lon, lat;      // centre of the sub-square
};

// Centre = corner + half a sub-square (2'30" of longitude, 1'15" of latitude).
const GridCase kCentres[] = {
    {"JO01LL", {0, 57, 30, 'E'}, {51, 28, 45, 'N'}},      // 0 + 11 x 5' + 2.5'; 50 + 1 + 11 x 2.5' + 1.25'
    {"JN58TD", {11, 37, 30, 'E'}, {48, 8, 45, 'N'}},      // 10 + 19 x 5' + 2.5'; 48 + 3 x 2.5' + 1.25'
    {"FN31PR", {72, 42, 30, 'W'}, {41, 43, 45, 'N'}},     // -74 + 15 x 5' + 2.5'; 41 + 17 x 2.5' + 1.25'
    {"QF56OD", {151, 12, 30, 'E'}, {33, 51, 15, 'S'}},    // 150 + 14 x 5' + 2.5'; -34 + 3 x 2.5' + 1.25'
    {"RE78IR", {174, 42, 30, 'E'}, {41, 16, 15, 'S'}},    // 174 + 8 x 5' + 2.5'; -42 + 17 x 2.5' + 1.25'
    {"AA00AA", {179, 57, 30, 'W'}, {89, 58, 45, 'S'}},
    {"RR99XX", {179, 57, 30, 'E'}, {89, 58, 45, 'N'}},
    {"QF22LB", {144, 57, 30, 'E'}, {37, 56, 15, 'S'}},
    {"JN47LL", {8, 57, 30, 'E'}, {47, 28, 45, 'N'}},
    {"JN55LL", {10, 57, 30, 'E'}, {45, 28, 45, 'N'}},
    {"JJ00AA", {0, 2, 30, 'E'}, {0, 1, 15, 'N'}},
    {"II99XX", {0, 2, 30, 'W'}, {0, 1, 15, 'S'}},
    {"IO91WM", {0, 7, 30, 'W'}, {51, 31, 15, 'N'}},
    {"FN20XR", {74, 2, 30, 'W'}, {40, 43, 45, 'N'}},
};

void ExpectDms(const Dms& got, const Dms& want, const char* what) {
  EXPECT_EQ(got.deg, want.deg) << what;
  EXPECT_EQ(got.min, want.min) << what;
  EXPECT_EQ(got.sec, want.sec) << what;
  EXPECT_EQ(got.hemi, want.hemi) << what;
}

TEST(GridToQTH, CentresOfKnownSquares) {
  for (const auto& c : kCentres) {
    SCOPED_TRACE(c.grid);
    const GridPosition p = GridToQTH(c.grid);
    ExpectDms(p.lon, c.lon, "longitude");
    ExpectDms(p.lat, c.lat, "latitude");
  }
}

TEST(QTHToGrid, CentresGiveTheirSquare) {
  for (const auto& c : kCentres) EXPECT_EQ(QTHToGrid(c.lon, c.lat), c.grid);
}

TEST(QTHToGrid, PositionsOnEdgesBelongToTheSquareThatBeginsThere) {
  struct {
    Dms lon, lat;
    const char* grid;
  } cases[] = {
      {{0, 0, 0, 'E'}, {0, 0, 0, 'N'}, "JJ00AA"},
      {{0, 0, 0, 'W'}, {0, 0, 0, 'S'}, "JJ00AA"},   // zero is zero whatever the letter
      {{2, 0, 0, 'E'}, {1, 0, 0, 'N'}, "JJ11AA"},
      {{2, 0, 0, 'W'}, {1, 0, 0, 'S'}, "II99AA"},  // -2 and -1 are the west and south edges of squares 9
      {{20, 0, 0, 'E'}, {10, 0, 0, 'N'}, "KK00AA"},
      {{0, 5, 0, 'E'}, {0, 2, 30, 'N'}, "JJ00BB"},
      {{0, 4, 59, 'E'}, {0, 2, 29, 'N'}, "JJ00AA"},
      {{180, 0, 0, 'E'}, {0, 0, 0, 'N'}, "AJ00AA"},  // 180 E is 180 W, the start of field A
      {{180, 0, 0, 'W'}, {0, 0, 0, 'N'}, "AJ00AA"},
      {{179, 59, 59, 'E'}, {89, 59, 59, 'N'}, "RR99XX"},
      {{0, 0, 0, 'E'}, {90, 0, 0, 'N'}, "JR09AX"},   // the pole lies in the top row
      {{0, 0, 0, 'E'}, {90, 0, 0, 'S'}, "JA00AA"},
      {{190, 0, 0, 'E'}, {95, 0, 0, 'N'}, "AR59AX"},  // out of range: wrapped and clamped, never past R
  };
  for (const auto& c : cases) EXPECT_EQ(QTHToGrid(c.lon, c.lat), c.grid) << c.grid;
}

TEST(QTHToGrid, RoundTripOverTheWholeMap) {
  const char subs[] = {'A', 'B', 'L', 'M', 'W', 'X'};
  for (char f1 = 'A'; f1 <= 'R'; ++f1)
    for (char f2 = 'A'; f2 <= 'R'; ++f2)
      for (char d1 = '0'; d1 <= '9'; ++d1)
        for (char d2 = '0'; d2 <= '9'; ++d2)
          for (char s : subs) {
            const std::string g{f1, f2, d1, d2, s, subs[(s * 7) % 6]};
            const GridPosition p = GridToQTH(g);
            ASSERT_EQ(QTHToGrid(p.lon, p.lat), g);
          }
}

TEST(GridChecks, FirstCheckByLength) {
  struct {
    const char* text;
    bool ok;
  } cases[] = {{"JN", true},   {"SA", false}, {"J1", false},  {"JN47", true}, {"JNA7", false},
               {"JN4a", false}, {"JN47LL", true}, {"JN47LZ", false}, {"", true}, {"J", true},
               {"JN4", true},  {"JN47A", true}, {"1N47LL", true} /* first check sees only 5 and 6 */};
  for (const auto& c : cases) EXPECT_EQ(GridFirstCheck(c.text), c.ok) << c.text;
}

TEST(GridChecks, FullCheckAndCompletion) {
  EXPECT_TRUE(GridFullCheck("JN47LL"));
  EXPECT_FALSE(GridFullCheck("AS00AA"));
  EXPECT_FALSE(GridFullCheck("1N47LL"));
  EXPECT_FALSE(GridFullCheck("JNa7LL"));
  EXPECT_FALSE(GridFullCheck("JN47"));
  EXPECT_EQ(CompleteGrid("JN47"), "JN47LL");
  EXPECT_EQ(CompleteGrid("JN47A"), "JN47LL");
  EXPECT_EQ(CompleteGrid("JN"), "JN55LL");
  EXPECT_EQ(CompleteGrid("JN4"), "JN55LL");
  EXPECT_EQ(CompleteGrid("J"), "");
  EXPECT_EQ(CompleteGrid(""), "");
  EXPECT_EQ(RaiseGrid("qf22lb"), "QF22LB");
  EXPECT_EQ(RaiseGrid("jnab"), "JNab");  // positions 3 and 4 stay as typed
  EXPECT_EQ(GridDisplayForm("QF22LB"), "QF22lb");
}

TEST(DmsToRadians, SignsByHemisphere) {
  EXPECT_NEAR(DmsToRadians(45, 30, 0, 'N', 'S'), 45.5 * M_PI / 180, 1e-12);
  EXPECT_NEAR(DmsToRadians(45, 30, 0, 's', 'S'), -45.5 * M_PI / 180, 1e-12);
  EXPECT_NEAR(DmsToRadians(0, 0, 36, 'W', 'W'), -0.01 * M_PI / 180, 1e-12);
}

}  // namespace
