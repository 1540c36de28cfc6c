// The world spatial offset table through the whole program: every reference
// location is where its name says, so the Moon shown for it is the Moon seen
// from that place.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "astro/angles.h"
#include "console/screen.h"
#include "live/moment_positions.h"
#include "live/world_locations.h"
#include "tests/menu/selvcore_harness.h"

namespace {

// A main city of each place (gazetteer city-centre figures, decimal
// degrees, east and north positive), in the table's order from entry 2.
struct City {
  const char* text;  // as the screen shows it
  const char* city;
  double lat, lon;
};
const City kCities[] = {
    {"W2  New York", "Albany", 42.65, -73.76},          {"LU  Argentina", "Buenos Aires", -34.60, -58.38},
    {"W4  Florida", "Tallahassee", 30.44, -84.28},      {"YV  Venezuela", "Caracas", 10.49, -66.88},
    {"W5  Texas", "Austin", 30.27, -97.74},             {"PY  Brazil", "Brasilia", -15.79, -47.88},
    {"W9  Illinois", "Springfield", 39.80, -89.65},     {"HC  Ecuador", "Quito", -0.22, -78.51},
    {"W0  Colorado", "Denver", 39.74, -104.99},         {"CO  Cuba", "Havana", 23.13, -82.38},
    {"W6  California", "Sacramento", 38.58, -121.49},   {"XE  Mexico", "Mexico City", 19.43, -99.13},
    {"W7  Washington", "Seattle", 47.61, -122.33},      {"CE  Chile", "Santiago", -33.45, -70.67},
    {"KL7 Alaska", "Juneau", 58.30, -134.42},           {"ZP  Paraguay", "Asuncion", -25.26, -57.58},
    {"VE2 Montreal", "Montreal", 45.50, -73.57},        {"HR  Honduras", "Tegucigalpa", 14.07, -87.19},
    {"VE5 Regina", "Regina", 50.45, -104.61},           {"KH6 Hawaii", "Honolulu", 21.31, -157.86},
    {"VE7 Vancouver", "Vancouver", 49.28, -123.12},     {"FK8 N Caledonia", "Noumea", -22.27, 166.44},
    {"4X4 Israel", "Jerusalem", 31.77, 35.21},          {"ZL2 Auckland", "Auckland", -36.85, 174.76},
    {"SV  Greece", "Athens", 37.98, 23.73},             {"VK4 Brisbane", "Brisbane", -27.47, 153.03},
    {"I1  Italy", "Rome", 41.90, 12.50},                {"VK3 Melbourne", "Melbourne", -37.81, 144.96},
    {"EA  Spain", "Madrid", 40.42, -3.70},              {"VK8 Darwin", "Darwin", -12.46, 130.84},
    {"F1  France", "Paris", 48.86, 2.35},               {"VK6 Perth", "Perth", -31.95, 115.86},
    {"G3  London", "London", 51.51, -0.13},             {"DU  Philippines", "Manila", 14.60, 120.98},
    {"GM  Glasgow", "Glasgow", 55.86, -4.25},           {"JA1 Tokyo", "Tokyo", 35.68, 139.69},
    {"DL  Berlin", "Berlin", 52.52, 13.40},             {"JA8 Sapporo", "Sapporo", 43.06, 141.35},
    {"SM4 Sweden", "Stockholm", 59.33, 18.07},          {"9M2 Singapore", "Singapore", 1.29, 103.85},
    {"UR5 Ukraine", "Kyiv", 50.45, 30.52},              {"VS6 Hong Kong", "Hong Kong", 22.32, 114.17},
    {"UA3 Moscow", "Moscow", 55.76, 37.62},             {"ZS6 S.Africa", "Johannesburg", -26.20, 28.05},
    {"TF  Iceland", "Reykjavik", 64.15, -21.94},        {"A22 Botswana", "Francistown", -21.17, 27.51},
};
static_assert(std::size(kCities) == 46);

constexpr double kDegree = M_PI / 180;

TEST(WorldOffsets, EveryLocationIsWhereItsNameSays) {
  SelvcoreRun run;
  run.keys.Type("c").Type("w");  // World Spatial Offsets, until the script's idle limit
  ASSERT_FALSE(run.Run().ended);
  ASSERT_EQ(ScreenText(2, 1, 17), " SPATIAL OFF-SET ") << ScreenDump();
  // The moment of the cycle shown: " UTC hhmm:ss " on the bottom line.
  ClockReading utc{2001, 12, 5, std::stoi(ScreenText(45, 25, 2)), std::stoi(ScreenText(47, 25, 2)),
                   std::stoi(ScreenText(50, 25, 2))};
  for (int k = 2; k <= 47; ++k) {
    const City& c = kCities[k - 2];
    SCOPED_TRACE(std::string(c.text) + " at " + c.city);
    const int x = WorldLocationColumn(k), y = WorldLocationRow(k);
    const std::string text = c.text;
    EXPECT_EQ(ScreenText(x, y, static_cast<int>(text.size())), text);
    std::istringstream shown(ScreenText(k % 2 == 0 ? 18 : 58, y, 20));
    double az = 0, el = 0;
    ASSERT_TRUE(shown >> az >> el) << ScreenText(1, y, 80);
    // The Moon from the city itself, at the same moment.
    state.Source = 1;
    state.N2 = c.lat * kDegree;
    state.E2 = c.lon * kDegree;
    double homeEL = 0, homeAZ = 0;
    Moment_Positions(utc, homeEL, homeAZ);
    // A few kilometres from the city centre move the Moon by a few hundredths.
    EXPECT_NEAR(el, FNA(state.DXEL), 0.35);
    if (std::fabs(el) < 75) {
      EXPECT_NEAR(az, FNA(state.DXAZ), 0.35 / std::cos(el * kDegree) + 0.05);
    }
  }
}

}  // namespace
