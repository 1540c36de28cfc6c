// What the user waits for when a planning table runs: the whole table over a
// month at 1-minute steps (44,640 steps) on the headless console, once on
// the screen in continuous scroll and once with the printer on (a real file
// in a temporary folder), each beside the bare sweep of the same month,
// timed in the same iteration. run_per_sweep is the table's time over the
// sweep's: the screen table should stay within 1.5, the printed one within 2.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/headless.h"
#include "printer/printer_file.h"
#include "core/station_setup.h"
#include "month_tables.h"
#include "tables/table_specs.h"

namespace {

double SecondsOf(void (*f)(const TableSpec&), const TableSpec& t) {
  const auto start = std::chrono::steady_clock::now();
  f(t);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Sweep(const TableSpec& t) {
  StartOfMonth();
  benchmark::DoNotOptimize(SweepTable(t));
}

// The table as the user runs it: 'S' at the first pause (on the screen) and
// Escape at the completion prompt.
void OnScreen(const TableSpec& t) {
  HeadlessConsole console;
  StartOfMonth();
  state.PP = 0;
  console.platform.Type("s").Esc();
  RunTable(t);
}

void Printed(const TableSpec& t) {
  HeadlessConsole console;
  StartOfMonth();
  state.PP = 1;  // 11-inch paper
  ApplyPrinterLayout();
  std::remove(PrinterPath().c_str());
  console.platform.Esc();
  RunTable(t);
}

// A printer file in a folder of its own, removed afterwards.
class TempPrinter {
 public:
  TempPrinter() {
    char dir[] = "/tmp/selv-bench-XXXXXX";
    if (mkdtemp(dir)) dir_ = dir;
    SetPrinterPath(dir_ + "/PRINTER.TXT");
  }
  ~TempPrinter() {
    std::remove(PrinterPath().c_str());
    rmdir(dir_.c_str());
    SetPrinterPath("PRINTER.TXT");
  }
  long Bytes() const {
    std::FILE* f = std::fopen(PrinterPath().c_str(), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fclose(f);
    return n;
  }

 private:
  std::string dir_ = "/tmp";
};

void TableRun(benchmark::State& bench, const TableSpec& table, void (*run)(const TableSpec&)) {
  TempPrinter printer;
  SetUpMonthStations();
  double sweep = 0, whole = 0;
  for (auto _ : bench) {
    sweep += SecondsOf(Sweep, table);
    const double t = SecondsOf(run, table);
    whole += t;
    bench.SetIterationTime(t);
  }
  const double n = static_cast<double>(bench.iterations());
  bench.counters["sweep_ms"] = 1000 * sweep / n;
  bench.counters["run_per_sweep"] = whole / sweep;
  if (run == Printed) bench.counters["printed_bytes"] = static_cast<double>(printer.Bytes());
}

void BM_CommonWindowsMonthOnScreen(benchmark::State& b) { TableRun(b, CommonWindowsTable(), OnScreen); }
void BM_CommonWindowsMonthPrinted(benchmark::State& b) { TableRun(b, CommonWindowsTable(), Printed); }
void BM_MoonTableMonthOnScreen(benchmark::State& b) { TableRun(b, MoonTable(), OnScreen); }
void BM_MoonTableMonthPrinted(benchmark::State& b) { TableRun(b, MoonTable(), Printed); }

BENCHMARK(BM_CommonWindowsMonthOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommonWindowsMonthPrinted)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTableMonthOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTableMonthPrinted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
