// planner_min_el in SELVCORE.CFG: 0 to 30 degrees, 0 when missing; a bad
// value is reported and the default kept. The beam width sets the sun mark.
#include <gtest/gtest.h>

#include "config/config.h"
#include "planner/planner_day.h"
#include "planner/sun_mark.h"
#include "shared/state.h"
#include "tests/core/temp_dir.h"

namespace {

TEST(PlannerSettings, MinimumElevationFromTheConfigFile) {
  struct Case {
    const char* line;
    bool accepted;
    double degrees;
  };
  const Case cases[] = {
      {"planner_min_el = 0", true, 0},    {"planner_min_el = 12.5", true, 12.5}, {"PLANNER_MIN_EL=30", true, 30},
      {"planner_min_el = 30.1", false, 0}, {"planner_min_el = -1", false, 0},    {"planner_min_el = ten", false, 0},
      {"planner_min_el = 5 deg", false, 0}, {"planner_min_el =", false, 0},      {"planner_min_el = nan", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    TempDir::Put("SELVCORE.CFG", std::string(c.line) + "\n");
    const auto reports = LoadConfig();
    EXPECT_EQ(reports.empty(), c.accepted);
    if (!c.accepted) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_NE(reports[0].find("planner_min_el"), std::string::npos) << reports[0];
    }
    EXPECT_DOUBLE_EQ(AppConfig().planner_min_el, c.degrees);
    EXPECT_DOUBLE_EQ(CurrentPlannerSettings().minElDeg, c.degrees);
  }
  TempDir none;
  EXPECT_TRUE(LoadConfig().empty());
  EXPECT_DOUBLE_EQ(AppConfig().planner_min_el, 0);
}

TEST(PlannerSettings, SunMarkDistanceFollowsTheBeamWidth) {
  state = SharedState{};
  state.BW = 7.5;
  EXPECT_DOUBLE_EQ(CurrentPlannerSettings().sunLimitDeg, kSunBeamWidths * 7.5);
}

}  // namespace
