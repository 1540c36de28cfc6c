// The two ephemeris models side by side, in one run:
//  - one moment as the track screen needs it: the Moon for the home and the
//    DX station (distance, Doppler, polarisation offset) and the Sun for the
//    home station, one second after the moment before (goal for the precise
//    model: within 5 us);
//  - the common-window table over 31 days at 1-minute steps (44,640 steps)
//    without drawing (goal: the precise model within twice the classic).
#include <benchmark/benchmark.h>

#include "astro/ephemeris_model.h"
#include "month_tables.h"
#include "shared/state.h"
#include "tables/table_specs.h"

namespace {

// The table benchmarks' month stations, on 10 GHz with a 3 m dish's beam.
void SetUpStations() {
  SetUpMonthStations();
  auto& s = state;
  s.B = 8;
  s.BAND = -10368000000;
  s.BW = 0.7;
}

EphemerisKind KindOf(const benchmark::State& bench) {
  return bench.range(0) == 0 ? EphemerisKind::Classic : EphemerisKind::Precise;
}

void BM_Moment(benchmark::State& bench) {
  SetUpStations();
  UseEphemeris(KindOf(bench), 0);
  const Station home{state.N1, state.E1, 0}, dx{state.N2, state.E2, 0};
  UtcMoment t = MomentOf(2024, 9, 21, 2, 27, 0);
  for (auto _ : bench) {
    t.hours += 1 / 3600.0;
    const MoonView m = Ephemeris().Moon(t, home, &dx, state.BAND);
    const BodyView sun = Ephemeris().Sun(t, home);
    benchmark::DoNotOptimize(m);
    benchmark::DoNotOptimize(sun);
  }
  UseEphemeris(EphemerisKind::Classic);
  bench.SetLabel(bench.range(0) == 0 ? "classic" : "precise");
}
BENCHMARK(BM_Moment)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_CommonWindowsMonth(benchmark::State& bench) {
  SetUpStations();
  UseEphemeris(KindOf(bench), 0);
  long rows = 0;
  for (auto _ : bench) {
    auto& s = state;
    s.YR = 2024;
    s.MN = s.EMN = 12;
    s.DY = 1;
    s.NDY = 31;
    s.GM = 1E-13;
    s.DT = 1;
    s.DT1 = 1 / 60.0;
    rows = SweepTable(CommonWindowsTable());
    benchmark::DoNotOptimize(rows);
  }
  UseEphemeris(EphemerisKind::Classic);
  bench.counters["rows"] = static_cast<double>(rows);
  bench.SetLabel(bench.range(0) == 0 ? "classic" : "precise");
}
BENCHMARK(BM_CommonWindowsMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
