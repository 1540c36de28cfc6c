// The planner's page: 20 days at one-minute resolution for two stations
// (28,800 minutes), with its columns, sun marks and the figures of each day's
// best moment, with either ephemeris model; and the classic page again with a
// 360-point horizon profile in force (alone, and with refraction and the
// limits too), which should cost at most 1.3 times the page without. A page
// should appear at once on a key: well under 20 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "astro/ephemeris_model.h"
#include "month_tables.h"
#include "shared/state.h"
#include "planner/planner_day.h"
#include "planner/planner_layout.h"

namespace {

// The table benchmarks' month stations, with a receiver for the degradation figure.
void SetUpStations() {
  SetUpMonthStations();
  state.Rx_NF = 0.5;
}

enum class Sky { None, Profile, Everything };

// A point a degree round the sky: open fields at 1 to 3 degrees, trees to
// the south rising to 12, a house of 20 degrees to the west.
std::shared_ptr<const OperatorSky> OperatorSkyOf(Sky kind) {
  if (kind == Sky::None) return nullptr;
  auto sky = std::make_shared<OperatorSky>();
  std::vector<HorizonPoint> points;
  for (int az = 0; az < 360; ++az) {
    double el = 2 + std::sin(az * 0.3);
    if (az >= 140 && az <= 220) el = 12 - 0.1 * std::abs(az - 180);
    if (az >= 255 && az <= 285) el = 20;
    points.push_back({static_cast<double>(az), el});
  }
  sky->profile.emplace(std::move(points));
  if (kind == Sky::Everything) {
    sky->refraction.emplace(SurfaceWeather{});
    sky->antennaMaxEl = 80;
    sky->dxMinEl = 3;
  }
  return sky;
}

void Page(benchmark::State& bench, EphemerisKind model, Sky kind = Sky::None) {
  SetUpStations();
  UseEphemeris(model);
  const PlannerSettings settings{.minElDeg = 0, .sunLimitDeg = 30, .sky = OperatorSkyOf(kind)};
  const double firstDn = 8000;  // 26 November 2001
  int minutes = 0;
  for (auto _ : bench) {
    const auto days = PlanDays(firstDn, kDaysPerPage, settings);
    minutes = 0;
    for (const auto& d : days) minutes += d.windowMinutes;
    benchmark::DoNotOptimize(minutes);
  }
  bench.counters["window minutes"] = minutes;
  UseEphemeris(EphemerisKind::Classic);
}

void BM_PlannerPageOf20Days(benchmark::State& bench) { Page(bench, EphemerisKind::Classic); }
void BM_PlannerPageOf20DaysPrecise(benchmark::State& bench) { Page(bench, EphemerisKind::Precise); }
void BM_PlannerPageOf20DaysProfile360(benchmark::State& bench) {
  Page(bench, EphemerisKind::Classic, Sky::Profile);
}
void BM_PlannerPageOf20DaysProfile360Refraction(benchmark::State& bench) {
  Page(bench, EphemerisKind::Classic, Sky::Everything);
}
void BM_PlannerPageOf20DaysPreciseProfile360(benchmark::State& bench) {
  Page(bench, EphemerisKind::Precise, Sky::Profile);
}

BENCHMARK(BM_PlannerPageOf20Days)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerPageOf20DaysPrecise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerPageOf20DaysProfile360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerPageOf20DaysProfile360Refraction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerPageOf20DaysPreciseProfile360)->Unit(benchmark::kMillisecond);

}  // namespace
