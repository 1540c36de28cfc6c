// The track loop on the headless console for one simulated hour: how many
// moment calculations it makes per second of virtual time, how often the
// grid changes (presents), and what the hour costs in real time.
#include <benchmark/benchmark.h>

#include "console/crt.h"
#include "console/headless.h"
#include "core/startup.h"
#include "live/live.h"
#include "live/track_screen.h"
#include "shared/state.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

void SetUpStation() {
  state = SharedState{};
  Set_Values();
  state.CALL = "G4ABC";
  state.QTH = "Cambridge";
  state.N1 = 52.2 * kPi / 180;
  state.E1 = 0.12 * kPi / 180;
  state.LOS = 'E';
  state.DXQTH = "Boston";
  state.DXSelected = 1;
  state.N2 = 42.3 * kPi / 180;
  state.E2 = -71.1 * kPi / 180;
  state.ComputerTime = 'U';
  state.TIME = "Winter";
  state.Period = 1;
  state.Tx = 1;
  state.SoundKey = 1;
  state.AntennaeMount = 1;
  state.BAND = -144000000;
}

void BM_TrackOneHour(benchmark::State& bs) {
  constexpr int kHourMs = 3600 * 1000;
  long long moments = 0, presents = 0, passes = 0;
  for (auto _ : bs) {
    HeadlessConsole console;
    SetUpStation();
    console.platform.SetNowUtc(2001, 12, 5, 10, 0, 0);
    const int64_t start = console.platform.Now();
    const long long before = TrackMomentCount();
    console.platform.Wait(kHourMs).Esc();
    Track();
    moments += TrackMomentCount() - before;
    presents += console.platform.presents;
    passes += (console.platform.Now() - start) / console.platform.pollStepMicros;
  }
  const double virtualSeconds = 3600.0 * static_cast<double>(bs.iterations());
  bs.counters["moments_per_virtual_s"] = static_cast<double>(moments) / virtualSeconds;
  bs.counters["presents_per_virtual_s"] = static_cast<double>(presents) / virtualSeconds;
  bs.counters["passes_per_virtual_s"] = static_cast<double>(passes) / virtualSeconds;
}
BENCHMARK(BM_TrackOneHour)->Unit(benchmark::kMillisecond)->Iterations(2);
}  // namespace
