// The whole `windows` command (one DX station) and the whole `moon` command
// for 31 days at 1-minute steps to CSV (the program started, its rows
// written to /dev/null, its end awaited), each against the same command run
// inside this process and the same table's sweep inside the program. The
// command line should add little more than the writing of its rows; a
// month of windows should take at most 25 ms, of the Moon at most 60 ms, on
// the machine those limits were set on (where the windows sweep took 22 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "command_runs.h"
#include "shared/state.h"
#include "tables/table_specs.h"

namespace {

using namespace bench_runs;

constexpr int kSteps = 31 * 24 * 60;

// The month both commands run, and its steps.
const std::vector<std::string> kMonth = {"--from", "2024-03-01", "--days", "31", "--step", "1", "--format", "csv"};

std::vector<std::string> Command(const std::string& program, std::vector<std::string> table) {
  std::vector<std::string> args = {program, "-C", WorkDir()};
  args.insert(args.end(), table.begin(), table.end());
  args.insert(args.end(), kMonth.begin(), kMonth.end());
  return args;
}

const std::vector<std::string> kWindows = {"windows", "--dx", "FN42"};
const std::vector<std::string> kMoon = {"moon"};

void StepsPerSecond(benchmark::State& bench) {
  bench.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(kSteps) * static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void CommandToCsv(benchmark::State& bench, const std::vector<std::string>& table) {
  const std::vector<std::string> args = Command(Selvcore(), table);
  for (auto _ : bench) {
    if (Spawn(args) != 0) bench.SkipWithError("the command failed");
  }
  StepsPerSecond(bench);
}

// The same command run inside this process (its output to /dev/null): the
// command line's own work without the start of a program.
void CommandInProcess(benchmark::State& bench, const std::vector<std::string>& table) {
  const std::vector<std::string> args = Command("selvcore", table);
  RunInProcess(bench, args);
  StepsPerSecond(bench);
}

// The table's own sweep of the month with the working folder's settings.
void TableInProcess(benchmark::State& bench, const TableSpec& table) {
  UseWorkFolderSettings(bench, "FN42");
  long rows = 0;
  for (auto _ : bench) {
    auto& s = state;
    s.YR = 2024, s.MN = 3, s.DY = 1, s.EMN = 3, s.NDY = 31;
    s.GM = 1E-13;
    s.DT = 1;
    s.DT1 = 1 / 60.0;
    rows = SweepTable(table);
    benchmark::DoNotOptimize(rows);
  }
  bench.counters["rows"] = static_cast<double>(rows);
  StepsPerSecond(bench);
}

void BM_WindowsCommandMonthToCsv(benchmark::State& bench) { CommandToCsv(bench, kWindows); }
void BM_WindowsCommandMonthInProcess(benchmark::State& bench) { CommandInProcess(bench, kWindows); }
void BM_WindowsTableMonthInProcess(benchmark::State& bench) { TableInProcess(bench, CommonWindowsTable()); }
void BM_MoonCommandMonthToCsv(benchmark::State& bench) { CommandToCsv(bench, kMoon); }
void BM_MoonCommandMonthInProcess(benchmark::State& bench) { CommandInProcess(bench, kMoon); }
void BM_MoonTableMonthInProcess(benchmark::State& bench) { TableInProcess(bench, MoonTable()); }

}  // namespace

BENCHMARK(BM_WindowsCommandMonthToCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowsCommandMonthInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowsTableMonthInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonCommandMonthToCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MoonCommandMonthInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTableMonthInProcess)->Unit(benchmark::kMillisecond);
