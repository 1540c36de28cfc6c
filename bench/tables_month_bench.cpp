// The planning tables' computation over a month at 1-minute steps (44,640
// steps), without drawing or printing: the common-window table for two
// stations and the Moon table for the home station. Reported as steps per
// second; a month should take well under 0.1 s.
#include <benchmark/benchmark.h>

#include "core/startup.h"
#include "core/state.h"
#include "tables/table_specs.h"

namespace {

constexpr int kSteps = 31 * 24 * 60;

void SetUpMonth() {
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
  for (int j = 1; j <= 50; ++j) {
    s.H[j] = j - 1;
    s.H1[j] = 200 + 10 * j;
    s.H2[j] = 20 + j;
  }
}

void StartOfMonth() {
  auto& s = state;
  s.YR = 2001;
  s.MN = s.EMN = 12;
  s.DY = 1;
  s.NDY = 31;
  s.GM = 1E-13;
  s.DT = 1;
  s.DT1 = 1 / 60.0;
}

void Month(benchmark::State& bench, const TableSpec& table) {
  SetUpMonth();
  long rows = 0;
  for (auto _ : bench) {
    StartOfMonth();
    rows = SweepTable(table);
    benchmark::DoNotOptimize(rows);
  }
  bench.counters["rows"] = static_cast<double>(rows);
  bench.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(kSteps) * static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_CommonWindowsMonthAtOneMinute(benchmark::State& bench) { Month(bench, CommonWindowsTable()); }
void BM_MoonTableMonthAtOneMinute(benchmark::State& bench) { Month(bench, MoonTable()); }

BENCHMARK(BM_CommonWindowsMonthAtOneMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTableMonthAtOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace
