// The whole `windows` command (one DX station) and the whole `moon` command
// for 31 days at 1-minute steps to CSV (the program started, its rows
// written to /dev/null, its end awaited), each against the same command run
// inside this process and the same table's sweep inside the program. The
// command line should add little more than the writing of its rows; a
// month of windows should take at most 25 ms, of the Moon at most 60 ms, on
// the machine those limits were set on (where the windows sweep took 22 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/station_arg.h"
#include "cli/working_files.h"
#include "shared/state.h"
#include "tables/table_specs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 31 * 24 * 60;

// build/bench/cli_windows_bench -> build/menu/selvcore.
std::string Selvcore() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "menu" / "selvcore").string(); }

int Spawn(const std::vector<std::string>& args, const char* out) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out, O_WRONLY, 0);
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

// A working directory made by `selvcore init`, for the whole run, removed
// as the program ends. The folder owns its name, so the removal never reads
// a name already destroyed.
class WorkFolder {
 public:
  WorkFolder() {
    std::string tmpl = (fs::temp_directory_path() / "selv-bench-cli-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    path_ = tmpl;
    if (Spawn({Selvcore(), "init", path_}, "/dev/null") != 0) {
      Remove();
      std::abort();
    }
  }
  ~WorkFolder() { Remove(); }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  void Remove() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string path_;
};

const std::string& WorkDir() {
  static const WorkFolder folder;
  return folder.path();
}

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
    if (Spawn(args, "/dev/null") != 0) bench.SkipWithError("the command failed");
  }
  StepsPerSecond(bench);
}

// The same command run inside this process (its output to /dev/null): the
// command line's own work without the start of a program.
void CommandInProcess(benchmark::State& bench, const std::vector<std::string>& table) {
  const std::vector<std::string> args = Command("selvcore", table);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const fs::path old = fs::current_path();
  const int saved = ::dup(1);
  const int devnull = ::open("/dev/null", O_WRONLY);
  ::dup2(devnull, 1);
  for (auto _ : bench) {
    if (RunCommandLine(static_cast<int>(argv.size()), argv.data(), nullptr) != 0) bench.SkipWithError("failed");
  }
  ::dup2(saved, 1);
  ::close(saved);
  ::close(devnull);
  fs::current_path(old);
  StepsPerSecond(bench);
}

// The table's own sweep of the month with the working folder's settings.
void TableInProcess(benchmark::State& bench, const TableSpec& table) {
  const fs::path old = fs::current_path();
  fs::current_path(WorkDir());
  NamedStation dx;
  if (LoadSettings() || LoadSkyTable() || ResolveStation("FN42", dx)) bench.SkipWithError("no working files");
  fs::current_path(old);
  UseAsDX(dx);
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
