// One full moment as the track screen computes it: the Moon for the home and
// the DX station (distance, parallax, Doppler, polarisation offset) and the
// Sun for the home station. Reported in nanoseconds per moment. Then the
// echo figures of a moment (spread and delay, both paths) on top of its view
// of the Moon: for one moment alone, as `now` works them out, and for each
// moment of a sweep at 1-minute steps, as a table's rows do, in either model.
#include <benchmark/benchmark.h>

#include "astro/echo_figures.h"
#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "shared/state.h"

namespace {

void SetUpStations() {
  state.TP = 6.283185307;
  state.PT = 1.570796327;
  state.RD = 57.29577951;
  state.DR = 0.01745329252;
  state.S1 = 0.397818675;
  state.C1 = 0.91746406;
  state.N1 = 52 * state.DR;
  state.E1 = 0;
  state.N2 = 40.7 * state.DR;
  state.E2 = -74 * state.DR;
  state.BAND = -144000000;
}

void BM_Moment(benchmark::State& bench) {
  SetUpStations();
  const Station home = Home_Station(), dx = DX_Station();
  int second = 0;
  for (auto _ : bench) {
    second = (second + 1) % 60;
    const UtcMoment utc = MomentOf(2024, 9, 21, 2, 27, second);
    const MoonView moon = Ephemeris().Moon(utc, home, &dx, state.BAND);
    const BodyView sun = Ephemeris().Sun(utc, home);
    benchmark::DoNotOptimize(moon);
    benchmark::DoNotOptimize(sun);
  }
  bench.SetLabel("ns per moment");
}
BENCHMARK(BM_Moment)->Unit(benchmark::kNanosecond);

// range(0): the model (0 classic, 1 precise); range(1): 1 in a sweep.
void BM_EchoFigures(benchmark::State& bench) {
  SetUpStations();
  UseEphemeris(bench.range(0) ? EphemerisKind::Precise : EphemerisKind::Classic);
  const bool swept = bench.range(1) != 0;
  const Station home = Home_Station(), dx = DX_Station();
  EchoSweep sweep;
  UtcMoment utc = MomentOf(2024, 9, 21, 0, 0, 0);
  utc.siderealYear = 2024;
  for (auto _ : bench) {
    utc.hours += 1 / 60.0;
    if (utc.hours >= 24) {
      utc.hours -= 24;
      utc.day += 1;
    }
    const MoonView moon = Ephemeris().Moon(utc, home, &dx, state.BAND);
    const EchoFigures f = EchoFiguresAt(Ephemeris(), utc, home, &dx, state.BAND, moon, swept ? &sweep : nullptr);
    benchmark::DoNotOptimize(f);
  }
  UseEphemeris(EphemerisKind::Classic);
  bench.SetLabel("ns per moment, its view of the Moon included");
}
BENCHMARK(BM_EchoFigures)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kNanosecond);

}  // namespace
