// The operator's sky rule for one minute, as the planner's sweep will ask it
// for every minute of a page: without a profile, with a 360-point profile,
// and with refraction on as well; and building the refraction model once.
// Reported in nanoseconds per minute.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "horizon/visibility.h"

namespace {

OperatorSky Sky(bool profile, bool refraction) {
  OperatorSky sky;
  if (profile) {
    std::vector<HorizonPoint> points;
    for (int az = 0; az < 360; ++az) points.push_back({double(az), 3 + 2 * std::sin(az * 0.1)});
    sky.profile.emplace(std::move(points));
  }
  if (refraction) sky.refraction.emplace(SurfaceWeather{});
  return sky;
}

void Rule(benchmark::State& bench, bool profile, bool refraction) {
  const OperatorSky sky = Sky(profile, refraction);
  double el = -2, az = 0;
  for (auto _ : bench) {
    el = el > 40 ? -2 : el + 0.013;  // the Moon low and high, round the sky
    az = az > 359 ? 0 : az + 0.37;
    benchmark::DoNotOptimize(VisibilityOf(sky, el, az, el + 1));
  }
}

void BM_RuleFlat(benchmark::State& bench) { Rule(bench, false, false); }
void BM_RuleProfile360(benchmark::State& bench) { Rule(bench, true, false); }
void BM_RuleProfile360Refraction(benchmark::State& bench) { Rule(bench, true, true); }

void BM_RefractionModel(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(RadioRefraction(SurfaceWeather{}));
}

}  // namespace

BENCHMARK(BM_RuleFlat);
BENCHMARK(BM_RuleProfile360);
BENCHMARK(BM_RuleProfile360Refraction);
BENCHMARK(BM_RefractionModel)->Unit(benchmark::kMillisecond);
