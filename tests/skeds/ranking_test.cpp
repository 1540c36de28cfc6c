// The ranking against the planner's own days: for each station the windows'
// minutes, best moments and degradations of every day are those of the
// planner's page for that DX station, whichever model and under the same
// operator's sky; and the order of a small list is the one the planner's
// figures give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "horizon/operator_sky.h"
#include "planner/minute_sweep.h"
#include "planner/planner_day.h"
#include "shared/state.h"
#include "skeds/ranking.h"
#include "tests/planner/planner_fixture.h"

namespace {

SkedStation At(const std::string& call, double latDeg, double lonDeg) {
  SkedStation st;
  st.call = call;
  st.where = {latDeg * kDR, lonDeg * kDR, 0};
  return st;
}

class SkedRankingTest : public PlannerTest {
 protected:
  // The planner's days for a DX station, as its page plans them.
  std::vector<PlannerDay> PlannerDays(const SkedStation& st, double firstDn, int days, double minEl = 0,
                                      std::shared_ptr<const OperatorSky> sky = nullptr) {
    auto& s = state;
    const double n2 = s.N2, e2 = s.E2;
    s.N2 = st.where.lat, s.E2 = st.where.lon;
    const auto out = PlanDays(firstDn, days, {.minElDeg = minEl, .sunLimitDeg = 30, .sky = std::move(sky)});
    s.N2 = n2, s.E2 = e2;
    return out;
  }

  // Every day of the ranking as the planner has it: minutes, the highest
  // lower elevation and its moment, the degradation there.
  void ExpectPlannerDays(const SkedRanking& r, const std::vector<SkedStation>& stations, double minEl = 0) {
    for (const StationRank& row : r.rows) {
      const SkedStation& st = stations[row.station];
      SCOPED_TRACE(st.call);
      const auto planned = PlannerDays(st, r.firstDn, r.days, minEl, r.rules.sky);
      ASSERT_EQ(row.days.size(), planned.size());
      int total = 0;
      for (size_t d = 0; d < planned.size(); ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const PlannerDay& p = planned[d];
        const SkedDay& k = row.days[d];
        total += p.windowMinutes;
        EXPECT_EQ(k.minutes, p.windowMinutes);
        ASSERT_EQ(k.best >= 0, p.bestMinute >= 0);
        if (p.bestMinute < 0) continue;
        const SkedWindow& w = row.windows[static_cast<size_t>(k.best)];
        EXPECT_EQ(w.bestEl, p.highestEl);
        EXPECT_EQ(DayNumberOf(r, w.best), p.bestDn);
        EXPECT_EQ(MinuteOfDay(w.best), p.bestMinute);
        EXPECT_DOUBLE_EQ(k.degradationDb, p.degradationDb);
      }
      EXPECT_EQ(row.totalMinutes, total);
    }
  }
};

TEST_F(SkedRankingTest, AMonthOfTwoStationsIsThePlannersMonth) {
  // Boston; and Tromso, where the Moon stays up for days, so that windows
  // run on past midnight and one is open as the month begins.
  const std::vector<SkedStation> stations = {At("W1XYZ", 42.35, -71.0667), At("LA1TR", 69.65, 18.96)};
  const double firstDn = ref::DayNumber(2001, 12, 1);
  const SkedRanking r = RankStations(stations, Home_Station(), firstDn, 31, {});
  ASSERT_EQ(r.rows.size(), 2u);
  ExpectPlannerDays(r, stations);
  // Some window crossed midnight: the days' minutes are not the minutes of
  // each day from 00:00 to 24:00.
  const SkedStation& polar = stations[1];
  HomeMinutes home(Home_Station(), firstDn, 0, nullptr);
  CommonMinutes common(home, polar.where);
  int ownMinutes = 0;
  for (SkedMinute g = 0; g < 31 * kMinutesPerDay; ++g) ownMinutes += common.Common(g);
  const auto& row = r.rows[0].station == 1 ? r.rows[0] : r.rows[1];
  EXPECT_NE(row.totalMinutes, ownMinutes);
}

TEST_F(SkedRankingTest, AStationsOwnElevationLimitAndThePreciseModel) {
  const std::vector<SkedStation> stations = {At("W1XYZ", 42.35, -71.0667), At("VK2ZZ", -33.87, 151.21)};
  const double firstDn = ref::DayNumber(2001, 12, 10);
  ExpectPlannerDays(RankStations(stations, Home_Station(), firstDn, 5, {.minElDeg = 7.5}), stations, 7.5);
  UseEphemeris(EphemerisKind::Precise);
  ExpectPlannerDays(RankStations(stations, Home_Station(), firstDn, 4, {}), stations);
  UseEphemeris(EphemerisKind::Classic);
}

// The operator's sky: the home station's trees, its antenna's reach, the
// elevation the DX station needs and refraction.
struct SkyCase {
  const char* what;
  std::vector<HorizonPoint> profile;  // none when empty
  double antennaMaxEl = 90, dxMinEl = 0;
  bool refraction = false;
};

std::shared_ptr<const OperatorSky> SkyOf(const SkyCase& c) {
  OperatorSky sky;
  if (!c.profile.empty()) {
    sky.profile.emplace(c.profile);
    sky.profileFile = "TREES.TXT";
  }
  sky.antennaMaxEl = c.antennaMaxEl;
  sky.dxMinEl = c.dxMinEl;
  if (c.refraction) sky.refraction.emplace(SurfaceWeather{});
  return std::make_shared<const OperatorSky>(std::move(sky));
}

// Trees rising from 2 degrees in the north to 20 in the south.
const std::vector<HorizonPoint> kTrees = {{0, 2}, {90, 8}, {180, 20}, {270, 8}};

long TotalMinutes(const SkedRanking& r) {
  long total = 0;
  for (const StationRank& row : r.rows) total += row.totalMinutes;
  return total;
}

TEST_F(SkedRankingTest, AMonthUnderTheOperatorsSkyIsThePlannersMonth) {
  const std::vector<SkedStation> stations = {At("W1XYZ", 42.35, -71.0667), At("LA1TR", 69.65, 18.96)};
  const double firstDn = ref::DayNumber(2001, 12, 1);
  const long open = TotalMinutes(RankStations(stations, Home_Station(), firstDn, 31, {}));
  const SkyCase cases[] = {
      {"trees", kTrees},
      {"trees, limits and refraction", kTrees, 40, 3, true},
      {"a wall in the south-west", {{200, 0}, {200, 35}, {250, 35}, {250, 0}}},
  };
  for (const SkyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SkedRanking r = RankStations(stations, Home_Station(), firstDn, 31, {.sky = SkyOf(c)});
    ASSERT_EQ(r.rows.size(), 2u);
    ExpectPlannerDays(r, stations);
    // The sky takes some of the minutes, not all.
    EXPECT_LT(TotalMinutes(r), open);
    EXPECT_GT(TotalMinutes(r), open / 4);
  }
}

TEST_F(SkedRankingTest, ASkyThatChangesNothingLeavesTheRankingAsItWas) {
  const std::vector<SkedStation> stations = {At("W1XYZ", 42.35, -71.0667), At("LA1TR", 69.65, 18.96),
                                             At("VK2ZZ", -33.87, 151.21)};
  const double firstDn = ref::DayNumber(2001, 12, 3);
  const SkedRanking plain = RankStations(stations, Home_Station(), firstDn, 7, {.minElDeg = 2});
  const SkyCase cases[] = {
      {"the defaults", {}},
      // The Moon up by the tables' rule is never 5 degrees below the horizon.
      {"a flat profile at -5 degrees", {{0, -5}}},
  };
  for (const SkyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SkedRanking r = RankStations(stations, Home_Station(), firstDn, 7, {.minElDeg = 2, .sky = SkyOf(c)});
    ASSERT_EQ(r.rows.size(), plain.rows.size());
    for (size_t i = 0; i < r.rows.size(); ++i) {
      const StationRank &a = r.rows[i], &b = plain.rows[i];
      EXPECT_EQ(a.station, b.station);
      EXPECT_EQ(a.totalMinutes, b.totalMinutes);
      EXPECT_EQ(a.bestDay, b.bestDay);
      ASSERT_EQ(a.windows.size(), b.windows.size());
      for (size_t w = 0; w < a.windows.size(); ++w) {
        EXPECT_EQ(a.windows[w].start, b.windows[w].start);
        EXPECT_EQ(a.windows[w].length, b.windows[w].length);
        EXPECT_EQ(a.windows[w].best, b.windows[w].best);
        EXPECT_EQ(a.windows[w].bestEl, b.windows[w].bestEl);
      }
      for (size_t d = 0; d < a.days.size(); ++d) EXPECT_EQ(a.days[d].degradationDb, b.days[d].degradationDb);
    }
  }
}

TEST_F(SkedRankingTest, TheOrderOfASmallListIsThePlannersFigures) {
  std::vector<SkedStation> stations = {
      At("W1XYZ", 42.35, -71.0667), At("VK2ZZ", -33.87, 151.21), At("ZS6AA", -26.2, 28.05),
      At("JA1AA", 35.68, 139.69),
      // Cambridge's antipode: the Moon is never up at both.
      At("ANTI", -52.2083, 0.1208 - 180),
      At("PY2AA", -23.55, -46.63),
  };
  SkedStation unusable = At("XX9XX", 0, 0);
  unusable.unusable = "EMEDUBUS.TXT grid square ZZ99 is not a locator";
  stations.insert(stations.begin() + 2, unusable);
  const double firstDn = ref::DayNumber(2001, 12, 3);
  const int days = 7;
  const SkedRanking r = RankStations(stations, Home_Station(), firstDn, days, {});

  // The planner's totals and the degradation of its best day (the least of
  // its days' degradations): the order they give.
  struct Expected {
    std::string call;
    int total;
    double degradation;
    double bestDn;
  };
  std::vector<Expected> expected;
  for (const SkedStation& st : stations) {
    if (!st.Usable() || st.call == "ANTI") continue;
    const auto planned = PlannerDays(st, firstDn, days);
    Expected e{st.call, 0, 1e9, 0};
    for (const PlannerDay& d : planned) {
      e.total += d.windowMinutes;
      if (d.bestMinute >= 0 && d.degradationDb < e.degradation) {
        e.degradation = d.degradationDb;
        e.bestDn = d.dn;
      }
    }
    expected.push_back(e);
  }
  std::stable_sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
    return a.total != b.total ? a.total > b.total : a.degradation < b.degradation;
  });
  ASSERT_EQ(r.rows.size(), stations.size());
  // The list is not given in its order already.
  EXPECT_NE(expected.front().call, "W1XYZ");
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].call);
    const StationRank& row = r.rows[i];
    EXPECT_EQ(stations[row.station].call, expected[i].call);
    EXPECT_EQ(row.totalMinutes, expected[i].total);
    ASSERT_TRUE(row.HasWindow());
    EXPECT_EQ(r.firstDn + row.bestDay, expected[i].bestDn);
    EXPECT_DOUBLE_EQ(row.BestDegradationDb(), expected[i].degradation);
  }
  // Then the station without a window, then the one without a position.
  EXPECT_EQ(stations[r.rows[expected.size()].station].call, "ANTI");
  EXPECT_FALSE(r.rows[expected.size()].HasWindow());
  EXPECT_EQ(r.rows[expected.size()].totalMinutes, 0);
  EXPECT_EQ(stations[r.rows.back().station].call, "XX9XX");
}

TEST_F(SkedRankingTest, ShortWindowsAreLeftOutWithMinMinutes) {
  const std::vector<SkedStation> stations = {At("JA1AA", 35.68, 139.69), At("W1XYZ", 42.35, -71.0667)};
  const double firstDn = ref::DayNumber(2001, 12, 3);
  const SkedRanking all = RankStations(stations, Home_Station(), firstDn, 7, {});
  const SkedRanking longOnes = RankStations(stations, Home_Station(), firstDn, 7, {.minMinutes = 200});
  size_t leftOut = 0;
  for (const StationRank& row : longOnes.rows) {
    SCOPED_TRACE(stations[row.station].call);
    const auto& every = std::find_if(all.rows.begin(), all.rows.end(), [&](const StationRank& a) {
                          return a.station == row.station;
                        })->windows;
    std::vector<int> kept;
    for (const SkedWindow& w : every)
      if (w.length >= 200) kept.push_back(w.length);
    std::vector<int> got;
    for (const SkedWindow& w : row.windows) got.push_back(w.length);
    EXPECT_EQ(got, kept);
    leftOut += every.size() - kept.size();
    EXPECT_EQ(row.totalMinutes, std::accumulate(kept.begin(), kept.end(), 0));
  }
  EXPECT_GT(leftOut, 0u);
}

}  // namespace
