// The planner's page: 20 days at one-minute resolution for two stations
// (28,800 minutes), with its columns, sun marks and the figures of each day's
// best moment, with either ephemeris model. A page should appear at once on
// a key: well under 20 ms.
#include <benchmark/benchmark.h>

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

void Page(benchmark::State& bench, EphemerisKind model) {
  SetUpStations();
  UseEphemeris(model);
  const PlannerSettings settings{.minElDeg = 0, .sunLimitDeg = 30};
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

BENCHMARK(BM_PlannerPageOf20Days)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerPageOf20DaysPrecise)->Unit(benchmark::kMillisecond);

}  // namespace
