// The `now` command with a DX station: the whole program started and ended,
// the same command inside this process, and the one moment's figures with
// and without what the live figures add (the echo's spread and delay, the
// degradation, the Sun's distance and the window now or next), in either
// model. The additions should cost `now` at most a fifth of its time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "cli/command_line.h"
#include "cli/moon_figures.h"
#include "cli/station_arg.h"
#include "cli/working_files.h"
#include "planner/moment_outlook.h"
#include "planner/window_ahead.h"
#include "shared/state.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Selvcore() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "menu" / "selvcore").string(); }

int Spawn(const std::vector<std::string>& args) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int err = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  if (err == 0) waitpid(pid, &status, 0);
  return err == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string& WorkDir() {
  static const std::string dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "selv-bench-now-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    if (Spawn({Selvcore(), "init", tmpl}) != 0) std::abort();
    std::atexit([] { fs::remove_all(WorkDir()); });
    return tmpl;
  }();
  return dir;
}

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
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const fs::path old = fs::current_path();
  const int saved = ::dup(1);
  const int devnull = ::open("/dev/null", O_WRONLY);
  ::dup2(devnull, 1);
  for (auto _ : bench)
    if (RunCommandLine(static_cast<int>(argv.size()), argv.data(), nullptr) != 0) bench.SkipWithError("failed");
  ::dup2(saved, 1);
  ::close(saved);
  ::close(devnull);
  fs::current_path(old);
}

// The moment's figures alone: range(1) 0 as `now` had them, 1 with the live
// figures, 2 with them but without the window.
void BM_NowFigures(benchmark::State& bench) {
  const fs::path old = fs::current_path();
  fs::current_path(WorkDir());
  NamedStation dx;
  if (LoadSettings() || LoadSkyTable() || ResolveStation("FN42", dx)) bench.SkipWithError("no working files");
  fs::current_path(old);
  UseAsDX(dx);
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
