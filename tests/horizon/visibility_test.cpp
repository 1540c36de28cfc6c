// The operator's sky for one minute: the profile, the antenna's reach, the DX
// station's need and refraction, over the tables' own rule; and the sky that
// SELVCORE.CFG puts in force.
#include "horizon/visibility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/config.h"
#include "tests/core/temp_dir.h"

namespace {

OperatorSky WithProfile(std::vector<HorizonPoint> points) {
  OperatorSky sky;
  sky.profile.emplace(std::move(points));
  return sky;
}

TEST(Visibility, TheDefaultsLetEveryMinuteCount) {
  const OperatorSky sky;
  for (double el : {-3.0, -0.5, 0.0, 0.2, 45.0, 90.0})
    for (double dx : {-0.9, 0.0, 12.0}) {
      EXPECT_TRUE(VisibilityOf(sky, el, 123, dx).Both()) << el << " " << dx;
    }
  EXPECT_TRUE(std::isnan(HorizonElevationDeg(sky, 10)));
  EXPECT_EQ(HomeElevationDeg(sky, 3.25), 3.25);
}

TEST(Visibility, TheHomeStationClearsItsProfile) {
  // Trees of 10 degrees from 90 to 180, open (2 degrees) elsewhere.
  const OperatorSky sky = WithProfile({{0, 2}, {80, 2}, {90, 10}, {180, 10}, {190, 2}});
  const struct {
    double el, az;
    bool home;
  } cases[] = {
      {9.99, 135, false}, {10, 135, true},    // on the line counts
      {5, 85, false},     {6, 85, true},      // halfway up the slope: 6
      {2.5, 300, true},   {1.9, 300, false},  // round north: the open side
      {1.9, 5, false},    {2, 360, true},
  };
  for (const auto& c : cases) {
    const MinuteVisibility v = VisibilityOf(sky, c.el, c.az, 0);
    EXPECT_EQ(v.home, c.home) << c.el << " at " << c.az;
    EXPECT_TRUE(v.dx);
  }
  EXPECT_DOUBLE_EQ(HorizonElevationDeg(sky, 85), 6);
}

TEST(Visibility, TheAntennasReachAndTheDxStationsNeed) {
  OperatorSky sky;
  sky.antennaMaxEl = 60;
  sky.dxMinEl = 5;
  EXPECT_TRUE(VisibilityOf(sky, 60, 0, 5).Both());
  EXPECT_FALSE(VisibilityOf(sky, 60.01, 0, 5).home);
  EXPECT_TRUE(VisibilityOf(sky, 60.01, 0, 5).dx);
  EXPECT_FALSE(VisibilityOf(sky, 30, 0, 4.99).dx);
  EXPECT_TRUE(VisibilityOf(sky, 30, 0, 4.99).home);
  EXPECT_FALSE(VisibilityOf(sky, 30, 0, 4.99).Both());
}

TEST(Visibility, RefractionLiftsTheHomeStationOverItsHorizon) {
  // A Moon 0.3 degree below a flat horizon at 0 is behind it in an airless
  // sky and over it with the air's half a degree and more of lift.
  OperatorSky sky = WithProfile({{0, 0}});
  EXPECT_FALSE(VisibilityOf(sky, -0.3, 100, 10).home);
  sky.refraction.emplace(SurfaceWeather{});
  EXPECT_TRUE(VisibilityOf(sky, -0.3, 100, 10).home);
  EXPECT_GT(HomeElevationDeg(sky, -0.3), 0.2);
  // The antenna's limit is on the apparent elevation too.
  sky.antennaMaxEl = 5;
  EXPECT_FALSE(VisibilityOf(sky, 4.9, 100, 10).home);
  // The DX station's elevation stays as given: its air is not known here.
  sky.dxMinEl = 1;
  EXPECT_FALSE(VisibilityOf(sky, 3, 100, 0.9).dx);
}

TEST(Visibility, ItsHalvesAndWhetherTheSkyChangesAnything) {
  OperatorSky sky;
  EXPECT_FALSE(ChangesAnything(sky));
  const struct {
    const char* what;
    void (*set)(OperatorSky&);
  } parts[] = {
      {"profile", [](OperatorSky& s) { s.profile.emplace(std::vector<HorizonPoint>{{0, 0}}); }},
      {"refraction", [](OperatorSky& s) { s.refraction.emplace(SurfaceWeather{}); }},
      {"antenna", [](OperatorSky& s) { s.antennaMaxEl = 89.5; }},
      {"dx", [](OperatorSky& s) { s.dxMinEl = 0.5; }},
  };
  for (const auto& p : parts) {
    OperatorSky one;
    p.set(one);
    EXPECT_TRUE(ChangesAnything(one)) << p.what;
  }
  // The halves are the rule's; the home one takes the apparent elevation as given.
  sky = WithProfile({{0, 4}});
  sky.refraction.emplace(SurfaceWeather{});
  sky.dxMinEl = 2;
  for (double el : {3.0, 3.9, 4.0, 12.0})
    for (double dx : {1.0, 2.0, 5.0}) {
      const MinuteVisibility v = VisibilityOf(sky, el, 77, dx);
      EXPECT_EQ(HomeVisible(sky, el, 77), v.home);
      EXPECT_EQ(HomeVisibleAt(sky, HomeElevationDeg(sky, el), 77), v.home);
      EXPECT_EQ(DxVisible(sky, dx), v.dx);
    }
  EXPECT_TRUE(HomeVisible(sky, 3.9, 77)) << "lifted over the line";
  EXPECT_FALSE(HomeVisibleAt(sky, 3.9, 77)) << "already apparent";
}

TEST(Visibility, TheAntennaIsNeverSentAboveItsReach) {
  OperatorSky sky;
  sky.antennaMaxEl = 70;
  EXPECT_EQ(PointingElevationDeg(sky, 85), 70);
  EXPECT_EQ(PointingElevationDeg(sky, 30), 30);
  sky.refraction.emplace(SurfaceWeather{});
  EXPECT_EQ(PointingElevationDeg(sky, 75), 70);
  EXPECT_GT(PointingElevationDeg(sky, 1), 1.2);  // pointed where the Moon is seen
}

TEST(OperatorSky, SelvcoreCfgPutsTheSkyInForce) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG",
               "horizon = TREES.TXT\nantenna_max_el = 80\ndx_min_el = 3\nrefraction = on\ntemperature_c = 25\n");
  TempDir::Put("TREES.TXT", "# the wood\n0 4\n180 8\n");
  ASSERT_TRUE(LoadConfig().empty());
  std::vector<std::string> reports;
  const OperatorSky sky = MakeOperatorSky(LoadHorizonSettings(reports), reports);
  EXPECT_TRUE(reports.empty()) << reports.front();
  ASSERT_TRUE(sky.profile);
  EXPECT_EQ(sky.profileFile, "TREES.TXT");
  EXPECT_DOUBLE_EQ(HorizonElevationDeg(sky, 90), 6);
  EXPECT_EQ(sky.antennaMaxEl, 80);
  EXPECT_EQ(sky.dxMinEl, 3);
  ASSERT_TRUE(sky.refraction);
  EXPECT_GT(HomeElevationDeg(sky, 5), 5.1);
}

TEST(OperatorSky, ABadOrMissingProfileIsToldAndLeftOff) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG", "horizon = TREES.TXT\n");
  ASSERT_TRUE(LoadConfig().empty());
  std::vector<std::string> reports;
  OperatorSky sky = MakeOperatorSky(LoadHorizonSettings(reports), reports);
  EXPECT_FALSE(sky.profile);
  EXPECT_EQ(reports, (std::vector<std::string>{"TREES.TXT: not found",
                                               "TREES.TXT: horizon profile left off, the horizon is flat"}));
  TempDir::Put("TREES.TXT", "0 4\n180 95\n");
  reports.clear();
  sky = MakeOperatorSky(LoadHorizonSettings(reports), reports);
  EXPECT_FALSE(sky.profile);
  EXPECT_EQ(reports.front(), "TREES.TXT line 2: elevation must be from -5 to 90 degrees");
  EXPECT_TRUE(VisibilityOf(sky, -0.5, 10, 0).Both());  // no half a horizon: the tables' rule alone
}

TEST(OperatorSky, TheShippedFilesPutNoProfileInForce) {
  TempDir dir;
  TempDir::Put("SELVCORE.CFG", TempDir::Get(std::string(SELV_SOURCE_DIR) + "/data/SELVCORE.CFG"));
  TempDir::Put("HORIZON.TXT", TempDir::Get(std::string(SELV_SOURCE_DIR) + "/data/HORIZON.TXT"));
  ASSERT_TRUE(LoadConfig().empty());
  std::vector<std::string> reports;
  const OperatorSky sky = MakeOperatorSky(LoadHorizonSettings(reports), reports);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(sky.profile);
  EXPECT_FALSE(sky.refraction);
}

}  // namespace
