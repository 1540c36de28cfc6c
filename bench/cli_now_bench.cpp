// The `now` command with a DX station: the whole program started and ended,
// the same command inside this process, and the one moment's figures with
// and without what the live figures add (the echo's spread and delay, the
// degradation, the Sun's distance and the window now or next), in either
// model. The additions should cost `now` at most a fifth of its time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "cli/moon_figures.h"
#include "command_runs.h"
#include "planner/moment_outlook.h"
#include "planner/window_ahead.h"

namespace {

using namespace bench_runs;

// Outside a window: the next one is looked for.
constexpr const char* kMoment = "2024-03-20T20:00:00Z";
const char* ModelOption(const benchmark::State& bench) { return bench.range(0) ? "--precise" : "--classic"; }

void BM_NowCommand(benchmark::State& bench) {
  const std::vector<std::string> args = {Selvcore(), "-C", WorkDir(), ModelOption(bench), "now", "--at", kMoment,
                                         "--dx", "FN42", "--format", "csv"};
  for (auto _ : bench)
    if (Spawn(args) != 0) bench.SkipWithError("the command failed");
}

void BM_NowCommandInProcess(benchmark::State& bench) {
  const std::vector<std::string> args = {"selvcore", "-C", WorkDir(), ModelOption(bench), "now", "--at", kMoment,
                                         "--dx", "FN42", "--format", "csv"};
  RunInProcess(bench, args);
}

// The moment's figures alone: range(1) 0 as `now` had them, 1 with the live
// figures, 2 with them but without the window.
void BM_NowFigures(benchmark::State& bench) {
  UseWorkFolderSettings(bench, "FN42");
  UseEphemeris(bench.range(0) ? EphemerisKind::Precise : EphemerisKind::Classic);
  const bool live = bench.range(1) != 0, window = bench.range(1) == 1;
  const UtcDateTime at = *ParseUtcMoment(kMoment, true);
  for (auto _ : bench) {
    const TargetFigures f = TargetAt(1, at, true, live);
    benchmark::DoNotOptimize(f);
    if (window) {
      const DayMinute m = MinuteOf(MomentOf(2024, 3, 20, 20, 0, 0));
      const WindowAhead w = FindWindowAhead(m.dn, m.minute, CurrentPlannerSettings());
      benchmark::DoNotOptimize(w);
    }
  }
  UseEphemeris(EphemerisKind::Classic);
}

}  // namespace

BENCHMARK(BM_NowCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NowCommandInProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NowFigures)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMicrosecond);
