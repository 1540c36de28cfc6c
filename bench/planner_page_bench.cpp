// The planner's page: 20 days at one-minute resolution for two stations
// (28,800 minutes), with its columns, sun marks and the figures of each day's
// best moment, with either ephemeris model. A page should appear at once on
// a key: well under 20 ms.
#include <benchmark/benchmark.h>

#include "astro/ephemeris_model.h"
#include "core/startup.h"
#include "core/state.h"
#include "planner/planner_day.h"
#include "planner/planner_layout.h"

namespace {

void SetUpStations() {
  state = SharedState{};
  Set_Values();
  auto& s = state;
  s.N1 = 52.2 * s.DR;
  s.E1 = 0.12 * s.DR;
  s.N2 = 42.35 * s.DR;
  s.E2 = -71.07 * s.DR;
  s.GMT = 0;
  s.DXGMT = -5;
  s.B = 2;
  s.BAND = -144000000;
  s.BW = 10;
  s.Rx_NF = 0.5;
  for (int j = 1; j <= 50; ++j) {
    s.H[j] = j - 1;
    s.H1[j] = 200 + 10 * j;
    s.H2[j] = 20 + j;
  }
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
