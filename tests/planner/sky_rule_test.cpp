// The window rule under the operator's own sky, against an independent
// count: for two station pairs and a month, the planner's window minutes
// (worked out here, and drawn by `selvcore chart`) are those of the 1-minute
// rows of `selvcore windows` whose home elevation clears the horizon profile
// at their azimuth, by this test's own reading and interpolation of the
// profile; with the limits and refraction of the second pair as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "astro/time_scales.h"
#include "config/config.h"
#include "core/startup.h"
#include "shared/state.h"
#include "planner/planner_day.h"
#include "tests/core/temp_dir.h"
#include "tests/planner/window_rows.h"

namespace {

using namespace window_rows;

struct Point {
  double az, el;
};

// The profile file's points in the order given.
std::vector<Point> PointsOf(const std::string& text) {
  std::vector<Point> points;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    Point p{};
    if (words >> p.az >> p.el) points.push_back(p);
  }
  return points;
}

// The horizon at an azimuth: straight between the nearest points before and
// after it round the circle; on a point's azimuth (north being 0 and 360)
// the highest point there.
double HorizonAt(std::vector<Point> points, double az) {
  if (points.size() == 1) return points.front().el;
  std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.az < b.az; });
  az = std::fmod(std::fmod(az, 360) + 360, 360);
  double on = -1e9;
  for (const Point& p : points)
    if (p.az == az || (az == 0 && p.az == 360)) on = std::max(on, p.el);
  if (on > -1e9) return on;
  // The last point before it and the first after it; past either end, the
  // other end's point a turn away.
  Point before = points.back(), after = points.front();
  before.az -= 360;
  after.az += 360;
  bool found = false;
  for (const Point& p : points) {
    if (p.az < az) before = p;
    if (p.az > az && !found) after = p, found = true;
  }
  return before.el + (az - before.az) / (after.az - before.az) * (after.el - before.el);
}

struct Pair {
  const char* what;
  double homeLat, homeLon, dxLat, dxLon;
  const char* profile;   // the file's text; empty: the example HORIZON.TXT of init
  const char* settings;  // SELVCORE.CFG besides the horizon line
  std::vector<std::string> options;  // of the commands, over the settings
  double antennaMaxEl, dxMinEl;      // what the rule then has
};

void PrintTo(const Pair& pair, std::ostream* os) { *os << pair.what; }

std::string Degrees(double lat, double lon) {
  std::ostringstream s;
  s.precision(10);
  s << lat << "," << lon;
  return s.str();
}

class SkyRule : public ::testing::TestWithParam<Pair> {};

TEST_P(SkyRule, TheWindowMinutesAreTheRowsThatClearTheProfile) {
  const Pair& pair = GetParam();
  const CliWorkDir dir;
  const std::string profile = *pair.profile ? std::string(pair.profile) : dir.Get("HORIZON.TXT");
  const std::string settings = std::string("horizon = TREES.TXT\n") + pair.settings;
  dir.Put("TREES.TXT", profile);
  dir.Put("SELVCORE.CFG", settings);
  const std::vector<Point> points = PointsOf(profile);
  ASSERT_GE(points.size(), 1u);

  const std::string first = "2027-01-01";
  const int days = 31;
  const std::vector<std::string> stations = {"--home", Degrees(pair.homeLat, pair.homeLon), "--dx",
                                             Degrees(pair.dxLat, pair.dxLon)};
  // The rows from the day before to a few days after, and those that count.
  const std::vector<Row> rows = ReadRows(dir, stations, DateBefore(first), days + 3, pair.options);
  ASSERT_GT(rows.size(), 1000u);
  int cleared = 0;
  const CommonMinutes common = CommonOf(rows, DateBefore(first), days + 3, [&](const Row& r) {
    const bool counts = r.homeEl >= HorizonAt(points, r.homeAz) && r.homeEl <= pair.antennaMaxEl &&
                        (pair.dxMinEl <= 0 || r.dxEl >= pair.dxMinEl);
    cleared += counts;
    return counts;
  });
  // The sky takes a good share of the minutes, not all.
  EXPECT_LT(cleared, static_cast<int>(rows.size()) * 95 / 100);
  EXPECT_GT(cleared, static_cast<int>(rows.size()) * 20 / 100);

  // selvcore chart, with the same files and options.
  std::vector<std::string> args = {"chart"};
  args.insert(args.end(), stations.begin(), stations.end());
  for (const char* a : {"--from", "2027-01-01", "--days", "31", "--at", "2040-06-01T12:00"}) args.emplace_back(a);
  args.insert(args.end(), pair.options.begin(), pair.options.end());
  const CliResult r = dir.Run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> chart;
  for (const std::string& line : Lines(r.out)) chart.push_back(Cells(line));
  ASSERT_GE(chart.size(), 2u);
  EXPECT_NE(chart[1].find("Horizon"), std::string::npos) << Cp437ToUtf8(chart[1]);
  std::vector<DayExpected> expected;
  CheckChartDays(chart, common, CivilDays(first), days, &expected);

  // The planner itself, for the stations and the settings (the options
  // written into them): the same minutes and highest elevations.
  TempDir here;
  TempDir::Put("TREES.TXT", profile);
  std::string cfg = settings;
  for (size_t i = 0; i + 1 < pair.options.size(); i += 2) {
    std::string key = pair.options[i].substr(2);
    std::replace(key.begin(), key.end(), '-', '_');
    cfg += key + " = " + pair.options[i + 1] + "\n";
  }
  TempDir::Put("SELVCORE.CFG", cfg);
  ASSERT_TRUE(LoadConfig().empty());
  state = SharedState{};
  Set_Values();
  state.N1 = pair.homeLat * state.DR;
  state.E1 = pair.homeLon * state.DR;
  state.N2 = pair.dxLat * state.DR;
  state.E2 = pair.dxLon * state.DR;
  const PlannerSettings planner = CurrentPlannerSettings();
  ASSERT_TRUE(planner.HasProfile());
  const std::vector<PlannerDay> planned = PlanDays(Day_Number_of_Date(2027, 1, 1), days, planner);
  int total = 0;
  for (int d = 0; d < days; ++d) {
    SCOPED_TRACE("day " + std::to_string(d + 1));
    const DayExpected& e = expected.at(static_cast<size_t>(d));
    EXPECT_EQ(planned[static_cast<size_t>(d)].windowMinutes, e.totalMinutes);
    if (e.totalMinutes > 0) {
      EXPECT_DOUBLE_EQ(planned[static_cast<size_t>(d)].highestEl, e.highest);
    }
    total += e.totalMinutes;
  }
  EXPECT_GT(total, 31 * 60) << "windows most days";
  LoadConfig(here.File("none"));
}

INSTANTIATE_TEST_SUITE_P(
    TwoPairsInJanuary2027, SkyRule,
    ::testing::Values(
        // The shipped example: open fields, trees, a wall at 260 degrees
        // and its end at 300, round north.
        Pair{"Cambridge-Boston", 52.2, 0.12, 42.35, -71.07, "", "", {}, 90, 0},
        // Trees to the north and east of a southern station, refraction on,
        // an antenna that stops at 45 degrees and a DX station that needs 3.
        Pair{"CapeTown-Frankfurt", -33.9, 18.4, 50.1, 8.7,
             "# trees\n350 14\n20 6\n60 9.5\n100 3\n180 1\n270 2\n330 11\n", "antenna_max_el = 45\n",
             {"--refraction", "on", "--dx-min-el", "3"}, 45, 3}),
    [](const ::testing::TestParamInfo<Pair>& info) {
      std::string name = info.param.what;
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return name;
    });

}  // namespace
