// The planning tables' computation over a month at 1-minute steps (44,640
// steps), without drawing or printing: the common-window table for two
// stations and the Moon table for the home station. Reported as steps per
// second; a month should take well under 0.1 s.
#include <benchmark/benchmark.h>

#include "month_tables.h"
#include "tables/table_specs.h"

namespace {

void Month(benchmark::State& bench, const TableSpec& table) {
  SetUpMonthStations();
  long rows = 0;
  for (auto _ : bench) {
    StartOfMonth();
    rows = SweepTable(table);
    benchmark::DoNotOptimize(rows);
  }
  bench.counters["rows"] = static_cast<double>(rows);
  bench.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(kMonthSteps) * static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_CommonWindowsMonthAtOneMinute(benchmark::State& bench) { Month(bench, CommonWindowsTable()); }
void BM_MoonTableMonthAtOneMinute(benchmark::State& bench) { Month(bench, MoonTable()); }

BENCHMARK(BM_CommonWindowsMonthAtOneMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTableMonthAtOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace
