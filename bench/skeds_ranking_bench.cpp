// Sked planning over many stations: 200 DX stations round the world over 30
// days at one-minute resolution with the classic model, ranked against one
// home station, beside the planner's own month for one DX station; both also
// under an operator's sky (a 360-point horizon profile, the antenna and DX
// limits, refraction on). The home station's Moon is worked out once for all
// of them, so the ranking should cost well under 200 planner months: at most
// 1.5 s on one core, with the sky too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "horizon/operator_sky.h"
#include "month_tables.h"
#include "planner/planner_day.h"
#include "shared/state.h"
#include "skeds/ranking.h"

namespace {

constexpr int kStations = 200;
constexpr int kDays = 30;
constexpr double kFirstDn = 8001;  // 1 December 2001

void SetUpStations() {
  SetUpMonthStations();
  state.Rx_NF = 0.5;
  UseEphemeris(EphemerisKind::Classic);
}

// Stations spread evenly over the globe (a Fibonacci lattice): every kind of
// window, from none to the Moon up for days.
std::vector<SkedStation> WorldStations() {
  std::vector<SkedStation> out;
  const double golden = M_PI * (3 - std::sqrt(5.0));
  for (int i = 0; i < kStations; ++i) {
    SkedStation st;
    st.call = "DX" + std::to_string(i);
    const double z = 1 - (i + 0.5) * 2 / kStations;
    st.where.lat = std::asin(z);
    st.where.lon = std::remainder(i * golden, 2 * M_PI);
    out.push_back(st);
  }
  return out;
}

// Trees and roofs at every degree of azimuth, 1 to 9 degrees high; an
// antenna that stops at 60 degrees, a DX station that needs 3; refraction on.
std::shared_ptr<const OperatorSky> OwnSky() {
  OperatorSky sky;
  std::vector<HorizonPoint> points;
  for (int az = 0; az < 360; ++az) points.push_back({double(az), 5 + 4 * std::sin(az * 0.1)});
  sky.profile.emplace(std::move(points));
  sky.antennaMaxEl = 60;
  sky.dxMinEl = 3;
  sky.refraction.emplace(SurfaceWeather{});
  return std::make_shared<const OperatorSky>(std::move(sky));
}

std::shared_ptr<const OperatorSky> SkyOf(const benchmark::State& bench) {
  return bench.range(0) ? OwnSky() : nullptr;
}

void BM_PlannerMonthOneStation(benchmark::State& bench) {
  SetUpStations();
  const PlannerSettings settings{.minElDeg = 0, .sunLimitDeg = 30, .sky = SkyOf(bench)};
  int minutes = 0;
  for (auto _ : bench) {
    minutes = 0;
    for (const PlannerDay& d : PlanDays(kFirstDn, kDays, settings)) minutes += d.windowMinutes;
    benchmark::DoNotOptimize(minutes);
  }
  bench.counters["window minutes"] = minutes;
}

void BM_SkedRanking200Stations(benchmark::State& bench) {
  SetUpStations();
  const std::vector<SkedStation> stations = WorldStations();
  const Station home = Home_Station();
  const SkedRules rules{.sky = SkyOf(bench)};
  long minutes = 0;
  for (auto _ : bench) {
    const SkedRanking r = RankStations(stations, home, kFirstDn, kDays, rules);
    minutes = 0;
    for (const StationRank& row : r.rows) minutes += row.totalMinutes;
    benchmark::DoNotOptimize(minutes);
  }
  bench.counters["window minutes"] = static_cast<double>(minutes);
}

// Argument 0: the tables' rule alone; 1: under the operator's sky.
BENCHMARK(BM_PlannerMonthOneStation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkedRanking200Stations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
