// One full moment as the track screen computes it: the Moon for the home and
// the DX station (distance, parallax, Doppler, polarisation offset) and the
// Sun for the home station. Reported in nanoseconds per moment.
#include <benchmark/benchmark.h>

#include "astro/moment.h"
#include "core/state.h"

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
  ClockReading utc{2024, 9, 21, 2, 27, 0};
  double hmel = 0, hmaz = 0, sel = 0, saz = 0;
  for (auto _ : bench) {
    utc.second = (utc.second + 1) % 60;
    state.Source = 1;
    Moment_Calculation(utc, hmel, hmaz);
    state.Source = 2;
    Moment_Calculation(utc, sel, saz);
    benchmark::DoNotOptimize(hmel);
    benchmark::DoNotOptimize(sel);
    benchmark::DoNotOptimize(state.D1);
    benchmark::DoNotOptimize(state.D2);
    benchmark::DoNotOptimize(state.PO);
  }
  bench.SetLabel("ns per moment");
}
BENCHMARK(BM_Moment)->Unit(benchmark::kNanosecond);

}  // namespace
