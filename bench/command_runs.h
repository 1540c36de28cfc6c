#pragma once
// What the command-line benchmarks share: the program next to them, a
// working folder made by `selvcore init` for the whole run, the command run
// as a program or inside this process with its output to /dev/null, and the
// working folder's settings with a DX station put in force.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command_line.h"
#include "cli/station_arg.h"
#include "cli/working_files.h"

extern char** environ;

namespace bench_runs {

namespace fs = std::filesystem;

// build/bench/<name> -> build/menu/selvcore.
inline std::string Selvcore() {
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "menu" / "selvcore").string();
}

// Runs the program with its output to `out`; its exit code, or -1.
inline int Spawn(const std::vector<std::string>& args, const char* out = "/dev/null") {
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

// A working directory made by `selvcore init`, removed as the program ends.
// The folder owns its name, so the removal never reads a name already
// destroyed.
class WorkFolder {
 public:
  WorkFolder() {
    std::string tmpl = (fs::temp_directory_path() / "selv-bench-cli-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    path_ = tmpl;
    if (Spawn({Selvcore(), "init", path_}) != 0) {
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

// The one working folder of the run, made when first asked for.
inline const std::string& WorkDir() {
  static const WorkFolder folder;
  return folder.path();
}

// The whole command line run inside this process, once an iteration, with
// its output to /dev/null: the command line's own work without the start of
// a program.
inline void RunInProcess(benchmark::State& bench, const std::vector<std::string>& args) {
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
}

// The working folder's settings and sky table, with the station `dx` as the
// DX station.
inline void UseWorkFolderSettings(benchmark::State& bench, const std::string& dx) {
  const fs::path old = fs::current_path();
  fs::current_path(WorkDir());
  NamedStation station;
  if (LoadSettings() || LoadSkyTable() || ResolveStation(dx, station)) bench.SkipWithError("no working files");
  fs::current_path(old);
  UseAsDX(station);
}

}  // namespace bench_runs
