// A week unattended, measured: selvcore follow --speed 3600 against hamlib's
// dummy daemons (rotctld -m 1, rigctld -m 1), both killed and started again
// every 3 simulated hours (while follow is stopped, so that each restart falls
// between two of its seconds). Reports the real time, the CPU seconds and
// the resident memory of each simulated day, and how long the links took to
// come back after a restart on the program's clock.
//
// The simulated span is SELV_BENCH_HOURS (default 6, a short run for CI's
// smoke run); the whole week:
//   SELV_BENCH_HOURS=168 build/bench/cli_follow_week_bench
#include <benchmark/benchmark.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr const char* kStart = "2024-03-18T00:00:00";
constexpr int64_t kCycle = 3 * 3600;  // simulated seconds between restarts

int64_t StampSeconds(const std::string& line) {
  std::tm t{};
  if (line.size() < 20 || !::strptime(line.substr(0, 19).c_str(), "%Y-%m-%dT%H:%M:%S", &t)) return -1;
  return ::timegm(&t);
}

bool Listening(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

pid_t Spawn(const std::vector<std::string>& args, int out = -1) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(out >= 0 ? out : null, 1);
    ::dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

class Daemon {
 public:
  explicit Daemon(std::string program) : program_(std::move(program)) {
    for (int i = 0; i < 10 && pid_ < 0; ++i) {
      port_ = FreePort();
      if (!Start()) pid_ = -1;
    }
  }
  ~Daemon() { Kill(); }
  bool Start() {
    pid_ = Spawn({program_, "-m", "1", "-T", "127.0.0.1", "-t", std::to_string(port_)});
    while (!Listening(port_)) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
      ::usleep(2000);
    }
    return true;
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  int port() const { return port_; }

 private:
  std::string program_;
  pid_t pid_ = -1;
  int port_ = 0;
};

struct Figures {
  long rssKiB = 0;
  double cpuSeconds = 0;
};

Figures FiguresOf(pid_t pid) {
  Figures f;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) f.rssKiB = std::stol(line.substr(6));
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::vector<std::string> fields;
  size_t at = all.rfind(')') + 2;
  for (size_t next; (next = all.find(' ', at)) != std::string::npos; at = next + 1) fields.push_back(all.substr(at, next - at));
  if (fields.size() > 12) f.cpuSeconds = (std::stod(fields[11]) + std::stod(fields[12])) / ::sysconf(_SC_CLK_TCK);
  return f;
}

// follow's lines as they come.
class Lines {
 public:
  explicit Lines(int fd) : fd_(fd) {}
  bool Read(int waitMs) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return false;
    char buf[65536];
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) return false;
    partial_.append(buf, static_cast<size_t>(n));
    for (size_t nl; (nl = partial_.find('\n')) != std::string::npos; partial_.erase(0, nl + 1))
      all.push_back(partial_.substr(0, nl));
    return true;
  }
  std::vector<std::string> all;

 private:
  int fd_;
  std::string partial_;
};

void Stop(pid_t pid, Lines& lines) {
  ::kill(pid, SIGSTOP);
  ::waitpid(pid, nullptr, WUNTRACED);
  while (lines.Read(0)) {
  }
}

void BM_FollowUnattended(benchmark::State& bench) {
  const char* hoursText = std::getenv("SELV_BENCH_HOURS");
  const int64_t hours = std::clamp<int64_t>(hoursText ? std::atoll(hoursText) : 6, 1, 24 * 31);
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path selvcore = self.parent_path().parent_path() / "menu" / "selvcore";
  const fs::path source = fs::path(SELV_SOURCE_DIR) / "data";
  if (!fs::exists("/usr/bin/rotctld") || !fs::exists("/usr/bin/rigctld") || !fs::exists(selvcore)) {
    bench.SkipWithError("needs rotctld, rigctld and the built selvcore");
    return;
  }
  for (auto _ : bench) {
    const fs::path work = fs::temp_directory_path() / ("selv-week-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);
    for (const char* name : {"EME0.DAT", "EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT"})
      fs::copy_file(source / name, work / name, fs::copy_options::overwrite_existing);
    Daemon rot("rotctld"), rig("rigctld");
    std::ofstream(work / "SELVCORE.CFG") << "rotator = 127.0.0.1:" << rot.port()
                                         << "\nrotator_tolerance = 1\nrig = 127.0.0.1:" << rig.port()
                                         << "\nrig_frequency = 432100000\n";
    int out[2];
    if (::pipe(out) != 0) return;
    const auto began = std::chrono::steady_clock::now();
    const pid_t follow = Spawn({selvcore.string(), "-C", work.string(), "follow", "--at", kStart, "--speed", "3600"}, out[1]);
    ::close(out[1]);
    Lines lines(out[0]);
    const int64_t t0 = StampSeconds(std::string(kStart) + "Z"), end = t0 + hours * 3600;
    const int64_t span = std::min<int64_t>(86400, hours * 3600);  // a day, or the whole of a shorter run
    std::vector<Figures> marks;
    int64_t nextMark = t0 + span, nextRestart = t0 + kCycle;
    std::vector<size_t> restartsAt;
    size_t seen = 0;
    for (;;) {
      lines.Read(50);
      for (; seen < lines.all.size(); ++seen) {
        if (StampSeconds(lines.all[seen]) >= nextMark) {
          marks.push_back(FiguresOf(follow));
          nextMark += span;
        }
      }
      if (lines.all.empty()) continue;
      const int64_t now = StampSeconds(lines.all.back());
      if (now >= end || ::waitpid(follow, nullptr, WNOHANG) == follow) break;
      if (now < nextRestart) continue;
      nextRestart += kCycle;
      Stop(follow, lines);
      rot.Kill();
      rig.Kill();
      rot.Start();
      rig.Start();
      restartsAt.push_back(lines.all.size());
      ::kill(follow, SIGCONT);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ::kill(follow, SIGTERM);
    while (lines.Read(10000)) {
    }
    ::waitpid(follow, nullptr, 0);
    ::close(out[0]);
    fs::remove_all(work);

    // How long after a restart (the first line saying a link is gone) both were back.
    int64_t worst = 0;
    for (const size_t at : restartsAt) {
      std::optional<int64_t> gone;
      std::map<std::string, int64_t> up;
      for (size_t i = at; i < lines.all.size() && up.size() < 2; ++i) {
        const std::string what = lines.all[i].size() > 21 ? lines.all[i].substr(21) : "";
        if (!gone && what.find(" link down: ") != std::string::npos) gone = StampSeconds(lines.all[i]);
        if (what.rfind("ROT link up", 0) == 0 || what.rfind("RIG link up", 0) == 0) up.emplace(what.substr(0, 3), StampSeconds(lines.all[i]));
      }
      for (const auto& [device, at] : up)
        if (gone) worst = std::max(worst, at - *gone);
    }
    bench.SetIterationTime(wall);
    bench.counters["simulated_days"] = static_cast<double>(hours) / 24;
    bench.counters["real_s"] = wall;
    bench.counters["restarts"] = static_cast<double>(restartsAt.size());
    bench.counters["slowest_recovery_s"] = static_cast<double>(worst);
    if (!marks.empty()) {
      double lastCpu = 0, most = 0;
      std::printf("\n| simulated day | resident memory KiB | CPU s |\n");
      for (size_t i = 0; i < marks.size(); ++i) {
        const double cpu = marks[i].cpuSeconds - lastCpu;
        lastCpu = marks[i].cpuSeconds;
        most = std::max(most, cpu);
        std::printf("| %.2f | %ld | %.2f |\n", static_cast<double>((i + 1) * span) / 86400, marks[i].rssKiB, cpu);
        if (i == 0) bench.counters["cpu_s_first_span"] = cpu;
      }
      bench.counters["cpu_s_last_span"] = marks.back().cpuSeconds - (marks.size() > 1 ? marks[marks.size() - 2].cpuSeconds : 0);
      bench.counters["cpu_s_most_span"] = most;
      bench.counters["rss_kib_first"] = static_cast<double>(marks.front().rssKiB);
      bench.counters["rss_kib_last"] = static_cast<double>(marks.back().rssKiB);
    }
  }
}
BENCHMARK(BM_FollowUnattended)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}  // namespace
