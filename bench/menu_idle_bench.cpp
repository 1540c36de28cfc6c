// What screens cost while nobody touches the keyboard, on the real terminal
// backend through a pseudo-terminal: the real-time track, an open pull-down
// menu, the date entry, the computer clock setting and the current source
// positions, each left alone for a few seconds and then ended with Escape. Reports the processor time as a share of one core and the
// wake-ups (voluntary context switches of the screen's thread) per second.
// These are figures to read, not a test: nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "console/crt.h"
#include "core/startup.h"
#include "live/live.h"
#include "menu/menus.h"
#include "pseudo_terminal.h"
#include "shared/state.h"
#include "tables/date_entry.h"

namespace {

void SetUpStations() {
  state = SharedState{};
  Set_Values();
  auto& s = state;
  s.CALL = "G4ABC";
  s.QTH = "Cambridge";
  s.N1 = 52.2 * s.DR;
  s.E1 = 0.12 * s.DR;
  s.LOS = 'E';
  s.DXQTH = "Boston";
  s.DXCALL = "W1XYZ";
  s.DXSelected = 1;
  s.N2 = 42.3 * s.DR;
  s.E2 = -71.1 * s.DR;
  s.ComputerTime = 'U';
  s.TIME = "Winter";
  s.Period = 1;
  s.Tx = 1;
  s.SoundKey = 0;
  s.AntennaeMount = 1;
  s.BAND = -144000000;
}

struct Usage {
  double cpuSeconds = 0;
  long wakeups = 0;
};

// Processor time and voluntary context switches of one thread of this
// process, read from another thread.
Usage ThreadUsage(pthread_t thread, pid_t tid) {
  Usage u;
  clockid_t clock{};
  timespec t{};
  if (pthread_getcpuclockid(thread, &clock) == 0 && clock_gettime(clock, &t) == 0)
    u.cpuSeconds = static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  std::ifstream status("/proc/self/task/" + std::to_string(tid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) u.wakeups = std::stol(line.substr(24));
  return u;
}

// Runs the screen on this thread on the terminal; another thread lets it
// settle for a second, measures the given number of seconds and then types
// Escape, which ends the screen.
void Idle(benchmark::State& bench, void (*screen)()) {
  PseudoTerminal pty;
  if (!pty.Open()) return bench.SkipWithError("no pseudo-terminal on this machine");
  const int seconds = static_cast<int>(bench.range(0));
  const pthread_t self = pthread_self();
  const auto tid = static_cast<pid_t>(syscall(SYS_gettid));
  double cpu = 0, wall = 0;
  long wakeups = 0;
  for (auto _ : bench) {
    auto backend = pty.Backend("tmux-256color", true);
    ResetConsole();
    UsePlatform(*backend);
    SetUpStations();
    std::thread user([&] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const Usage before = ThreadUsage(self, tid);
      const auto start = std::chrono::steady_clock::now();
      std::this_thread::sleep_for(std::chrono::seconds(seconds));
      const Usage after = ThreadUsage(self, tid);
      const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      pty.Type("\x1b");
      cpu += after.cpuSeconds - before.cpuSeconds;
      wakeups += after.wakeups - before.wakeups;
      wall += elapsed;
      bench.SetIterationTime(elapsed);
    });
    screen();
    user.join();
  }
  bench.counters["cpu_percent"] = 100 * cpu / wall;
  bench.counters["wakeups_per_s"] = static_cast<double>(wakeups) / wall;
}

void OpenCalculationMenu() {
  DefineCalculationMenu();
  GeneralMenuProc(CalculationMenu);
}

void BM_TrackScreenAtRest(benchmark::State& b) { Idle(b, Track); }
void BM_OpenMenuAtRest(benchmark::State& b) { Idle(b, OpenCalculationMenu); }
void BM_DateEntryAtRest(benchmark::State& b) { Idle(b, Day_Data); }
void BM_ComputerClockAtRest(benchmark::State& b) { Idle(b, TimeAdjust); }
void BM_SourcePositionsAtRest(benchmark::State& b) { Idle(b, SourceCalc); }

BENCHMARK(BM_TrackScreenAtRest)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_OpenMenuAtRest)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_DateEntryAtRest)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ComputerClockAtRest)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SourcePositionsAtRest)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
