// follow against hamlib's dummy daemons: the rotator and the radio told the
// Moon's position and Doppler shift of the pinned moment, a daemon that is
// missing at the start or lost on the way retried until it answers, and a
// clean end on SIGTERM and SIGINT with both links closed; a dry run of an
// hour on a clock of its own; daemons that misbehave, each change of the
// link's state one line whatever the number of attempts.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../station/daemons.h"
#include "../station/hostile_daemon.h"
#include "cli_run.h"

namespace {

// selvcore follow as a child whose output is read line by line as it comes.
class FollowRun {
 public:
  FollowRun(const std::string& dir, const std::vector<std::string>& args) {
    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(outPipe[1], 1);
      ::dup2(errPipe[1], 2);
      ::close(outPipe[0]);
      ::close(errPipe[0]);
      const std::string bin = SelvcoreBinary();
      std::vector<char*> argv{const_cast<char*>(bin.c_str()), const_cast<char*>("-C"), const_cast<char*>(dir.c_str()),
                              const_cast<char*>("follow")};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(bin.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    out_ = outPipe[0];
    err_ = errPipe[0];
  }
  ~FollowRun() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
  }

  // Reads lines until one starts with the text after the time, or the time runs out.
  std::optional<std::string> WaitFor(const std::string& what, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      for (; seen_ < lines.size(); ++seen_) {
        const std::string& l = lines[seen_];
        if (l.size() > 21 && l.compare(21, what.size(), what) == 0) return lines[seen_++];
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return std::nullopt;
    }
  }
  // Reads lines until one is stamped at `unixSeconds` of the program's clock
  // or later (or the time runs out).
  bool WaitForClock(int64_t unixSeconds, int seconds = 120) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      for (; seen_ < lines.size(); ++seen_)
        if (StampSeconds(lines[seen_]) >= unixSeconds) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
    }
  }
  // The program's clock of a line ("2024-03-20T10:00:01Z ..."), in seconds since 1970.
  static int64_t StampSeconds(const std::string& line) {
    std::tm t{};
    if (line.size() < 20 || !::strptime(line.substr(0, 19).c_str(), "%Y-%m-%dT%H:%M:%S", &t)) return -1;
    return ::timegm(&t);
  }
  // Sends the signal and collects the rest of the output and the exit status.
  int Stop(int signal) {
    ::kill(pid_, signal);
    while (ReadSome(10000)) {
    }
    char buf[4096];
    ssize_t n;
    while ((n = ::read(err_, buf, sizeof buf)) > 0) err.append(buf, static_cast<size_t>(n));
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::vector<std::string> lines;
  std::string err;

 private:
  bool ReadSome(int ms) {
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0) return false;
    partial_.append(buf, static_cast<size_t>(n));
    size_t nl;
    while ((nl = partial_.find('\n')) != std::string::npos) {
      lines.push_back(partial_.substr(0, nl));
      partial_.erase(0, nl + 1);
    }
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  bool ended_ = false;
  size_t seen_ = 0;
  std::string partial_;
};

std::map<std::string, std::string> Figures(const std::string& text) {
  std::map<std::string, std::string> out;
  for (const std::string& l : Lines(text)) {
    std::istringstream in(l);
    std::string name, value;
    in >> name >> value;
    out[name] = value;
  }
  return out;
}

constexpr const char* kMoment = "2024-03-20T10:00:00";  // the Moon 26 degrees up at the shipped home station
// At 10 GHz the Doppler shift moves by hertz every second, so the radio is
// told something new each second.
constexpr double kSked = 10368100000;

TEST(CliFollow, DrivesTheDummyDaemonsRetriesThemAndEndsCleanlyOnSigterm) {
  if (::access("/usr/bin/rotctld", X_OK) != 0 || ::access("/usr/bin/rigctld", X_OK) != 0)
    GTEST_SKIP() << "hamlib's daemons are not installed";
  const CliWorkDir dir;
  const int rotPort = FreePort();
  std::optional<Daemon> rig;
  rig.emplace("rigctld", FreePort());
  ASSERT_TRUE(rig->Running());
  const int rigPort = rig->port();
  dir.Put("SELVCORE.CFG", "rotator = 127.0.0.1:" + std::to_string(rotPort) + "\nrig = 127.0.0.1:" +
                              std::to_string(rigPort) + "\nrig_frequency = 10368100000\ndoppler = own-echo\n");
  const auto moon = Figures(dir.Run({"now", "--at", kMoment, "--freq", "10368.1", "--format", "text"}).out);

  FollowRun run(dir.path(), {"--at", kMoment, "--freq", "10368.1"});
  // No rotator daemon yet: refused, then asked again after the back-off.
  ASSERT_TRUE(run.WaitFor("ROT link down: refused"));
  std::optional<Daemon> rot;
  rot.emplace("rotctld", rotPort);
  ASSERT_EQ(rot->port(), rotPort);
  const auto up = run.WaitFor("ROT link up 127.0.0.1:" + std::to_string(rotPort));
  ASSERT_TRUE(up);
  const auto moved = run.WaitFor("ROT P ");
  ASSERT_TRUE(moved);
  double az = 0, el = 0;
  ASSERT_EQ(std::sscanf(moved->c_str() + 21, "ROT P %lf %lf", &az, &el), 2) << *moved;
  // A few seconds of the program's clock have passed since the pinned moment.
  EXPECT_NEAR(az, std::stod(moon.at("az_deg")), 0.15);
  EXPECT_NEAR(el, std::stod(moon.at("el_deg")), 0.15);
  // The dummy rotator turns there at its own pace.
  double toldAz = 0, toldEl = 0;
  for (int i = 0; i < 100 && !(std::fabs(toldAz - az) < 0.05 && std::fabs(toldEl - el) < 0.05); ++i) {
    std::istringstream told(Ask(rotPort, "p", 2));
    told >> toldAz >> toldEl;
    ::usleep(200000);
  }
  EXPECT_NEAR(toldAz, az, 0.05);
  EXPECT_NEAR(toldEl, el, 0.05);

  // The radio hears its own echoes: the sked frequency plus the echo's shift.
  const auto tuned = run.WaitFor("RIG F ");
  ASSERT_TRUE(tuned);
  const double hz = std::stod(tuned->substr(27));
  // The shift moves by a few hertz a second at 10 GHz.
  EXPECT_NEAR(hz - kSked, std::stod(moon.at("echo_doppler_hz")), 20);
  EXPECT_NEAR(std::stod(Ask(rigPort, "f", 1)), kSked + std::stod(moon.at("echo_doppler_hz")), 60);

  // The radio's daemon is lost and comes back: the link goes down, and up again.
  rig.reset();
  ASSERT_TRUE(run.WaitFor("RIG link down: ", 30));
  rig.emplace("rigctld", rigPort);
  ASSERT_EQ(rig->port(), rigPort);
  ASSERT_TRUE(run.WaitFor("RIG link up 127.0.0.1:" + std::to_string(rigPort), 40));

  EXPECT_EQ(run.Stop(SIGTERM), 0);
  EXPECT_EQ(run.err, "");
  ASSERT_GE(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[run.lines.size() - 2].substr(21), "ROT link closed");
  EXPECT_EQ(run.lines.back().substr(21), "RIG link closed");
  for (const std::string& l : run.lines) EXPECT_EQ(l.substr(0, 11), "2024-03-20T") << l;
}

TEST(CliFollow, EndsOnSigintToo) {
  if (::access("/usr/bin/rigctld", X_OK) != 0) GTEST_SKIP() << "hamlib's daemons are not installed";
  const CliWorkDir dir;
  const Daemon rig("rigctld", FreePort());
  dir.Put("SELVCORE.CFG", "rig = 127.0.0.1:" + std::to_string(rig.port()) + "\nrig_frequency = 432100000\n");
  FollowRun run(dir.path(), {"--at", kMoment});
  const auto tuned = run.WaitFor("RIG F 432100000");  // no Doppler mode: the sked frequency itself
  ASSERT_TRUE(tuned);
  EXPECT_EQ(run.Stop(SIGINT), 0);
  EXPECT_EQ(run.lines.back().substr(21), "RIG link closed");
}

TEST(CliFollow, NothingToFollowIsSaidAndEndsAtOnce) {
  const CliWorkDir dir;
  const CliResult r = dir.Run({"follow", "--at", kMoment});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("SELVCORE.CFG names no rotator and no rig"), std::string::npos) << r.err;
}

// Seconds of the day of a log line's time ("2027-01-05T18:00:01Z ...").
int SecondOfDay(const std::string& line) {
  return std::stoi(line.substr(11, 2)) * 3600 + std::stoi(line.substr(14, 2)) * 60 + std::stoi(line.substr(17, 2));
}

// The log line's time less `back` seconds, as --at takes it (same day).
std::string MomentBefore(const std::string& line, int back) {
  const int s = SecondOfDay(line) - back;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%sT%02d:%02d:%02d", line.substr(0, 10).c_str(), s / 3600, s / 60 % 60, s % 60);
  return buf;
}

struct RadioModelCase {
  const char* model;  // --classic or --precise
  std::vector<std::string> more;
  double c;  // the model's own speed of light: the compact theory's round value, or the defined one
};

// The microwave evening at the shipped home station, the band left at 144 MHz (or set to 10 GHz).
constexpr const char* kMicrowaveMoment = "2027-01-05T18:00:00";

TEST(CliFollow, TunesTheRadioForTheDopplerShiftAtItsOwnFrequencyWithEitherModel) {
  if (::access("/usr/bin/rigctld", X_OK) != 0) GTEST_SKIP() << "hamlib's daemons are not installed";
  const RadioModelCase cases[] = {
      {"--classic", {}, 3e8},
      {"--precise", {}, 299792458},
      {"--precise", {"--band", "10000"}, 299792458},  // the band's nominal 10 000 MHz is not the sked frequency
  };
  for (const RadioModelCase& c : cases) {
    SCOPED_TRACE(std::string(c.model) + (c.more.empty() ? "" : " " + c.more[0] + " " + c.more[1]));
    const CliWorkDir dir;
    const Daemon rig("rigctld", FreePort());
    ASSERT_TRUE(rig.Running());
    dir.Put("SELVCORE.CFG", "rig = 127.0.0.1:" + std::to_string(rig.port()) +
                                "\nrig_frequency = 10368100000\ndoppler = own-echo\n");
    std::vector<std::string> args{"--at", kMicrowaveMoment, c.model};
    args.insert(args.end(), c.more.begin(), c.more.end());
    FollowRun run(dir.path(), args);
    const auto tuned = run.WaitFor("RIG F ");
    ASSERT_TRUE(tuned);
    EXPECT_EQ(run.Stop(SIGTERM), 0);
    const double rx = std::stod(tuned->substr(27));
    // The echo's shift at the sked frequency from the model's range rate at
    // the second the frequency was worked out (the one logged, or the one before).
    double nearest = 1e9;
    for (int back : {0, 1}) {
      // JSON gives the range rate to the millimetre a second (0.07 Hz here).
      const std::string json = dir.Run({"now", "--at", MomentBefore(*tuned, back), c.model, "--format", "json"}).out;
      const size_t at = json.find("\"range_rate_mps\":");
      ASSERT_NE(at, std::string::npos) << json;
      const double shift = -2 * std::stod(json.substr(at + 17)) * kSked / c.c;
      nearest = std::min(nearest, std::fabs(rx - kSked - shift));
    }
    EXPECT_LE(nearest, 1.0) << *tuned;
    EXPECT_NEAR(std::stod(Ask(rig.port(), "f", 1)), rx, 0.5);
  }
}

TEST(CliFollow, SaysOnceWhenTheClassicModelCorrectsARadioAboveTwoGigahertz) {
  if (::access("/usr/bin/rigctld", X_OK) != 0) GTEST_SKIP() << "hamlib's daemons are not installed";
  for (const char* model : {"--classic", "--precise"}) {
    SCOPED_TRACE(model);
    const CliWorkDir dir;
    const Daemon rig("rigctld", FreePort());
    ASSERT_TRUE(rig.Running());
    dir.Put("SELVCORE.CFG", "rig = 127.0.0.1:" + std::to_string(rig.port()) +
                                "\nrig_frequency = 10368100000\ndoppler = own-echo\n");
    FollowRun run(dir.path(), {"--at", kMicrowaveMoment, model});
    // At 10 GHz the radio is tuned again within seconds.
    ASSERT_TRUE(run.WaitFor("RIG F "));
    ASSERT_TRUE(run.WaitFor("RIG F "));
    EXPECT_EQ(run.Stop(SIGTERM), 0);
    int said = 0;
    for (const std::string& l : run.lines) said += l.substr(21) == "RIG above 2 GHz: classic Doppler, set ephemeris = precise";
    EXPECT_EQ(said, std::string(model) == "--classic" ? 1 : 0);
  }
}

TEST(CliFollow, ARestartedRadioDaemonGetsSplitAndBothFrequenciesAgainAndItIsSaid) {
  if (::access("/usr/bin/rigctld", X_OK) != 0) GTEST_SKIP() << "hamlib's daemons are not installed";
  const CliWorkDir dir;
  std::optional<Daemon> rig;
  rig.emplace("rigctld", FreePort());
  ASSERT_TRUE(rig->Running());
  const int port = rig->port();
  // At 144 MHz the shift moves by a hertz only every half minute or so: the
  // link sits idle when the daemon goes.
  dir.Put("SELVCORE.CFG", "rig = 127.0.0.1:" + std::to_string(port) + "\nrig_frequency = 144120000\ndoppler = own-echo\n");
  FollowRun run(dir.path(), {"--at", kMoment});
  ASSERT_TRUE(run.WaitFor("RIG F "));
  EXPECT_EQ(Ask(port, "s", 2), "1\nVFOB");
  rig.reset();
  ASSERT_TRUE(run.WaitFor("RIG link down: ", 30));
  ::usleep(1500000);  // tried again meanwhile, and refused
  rig.emplace("rigctld", port);
  ASSERT_EQ(rig->port(), port);
  ASSERT_TRUE(run.WaitFor("RIG link up 127.0.0.1:" + std::to_string(port), 40));
  const auto split = run.WaitFor("RIG S 1 VFOB");
  const auto tx = run.WaitFor("RIG I 144120000");
  const auto rx = run.WaitFor("RIG F ");
  const auto restored = run.WaitFor("RIG restored: split, F ");
  ASSERT_TRUE(split && tx && rx && restored);
  EXPECT_EQ(restored->substr(21), "RIG restored: split, F " + rx->substr(27) + ", I 144120000");
  EXPECT_EQ(Ask(port, "s", 2), "1\nVFOB");
  EXPECT_EQ(Ask(port, "i", 1), "144120000");
  EXPECT_EQ(Ask(port, "f", 1), rx->substr(27));
  EXPECT_EQ(run.Stop(SIGTERM), 0);
}

TEST(CliFollow, ARotatorDaemonThatHangsIsSeenWithinFifteenSeconds) {
  if (::access("/usr/bin/rotctld", X_OK) != 0) GTEST_SKIP() << "hamlib's daemons are not installed";
  const CliWorkDir dir;
  const Daemon rot("rotctld", FreePort());
  ASSERT_TRUE(rot.Running());
  // The Moon moves a degree in minutes: after the first move nothing needs sending.
  dir.Put("SELVCORE.CFG", "rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\n");
  FollowRun run(dir.path(), {"--at", kMoment});
  const auto moved = run.WaitFor("ROT P ");
  ASSERT_TRUE(moved);
  // The daemon stops answering and keeps its connection (no hang-up to notice).
  ::kill(rot.pid(), SIGSTOP);
  const auto down = run.WaitFor("ROT link down: no answer", 60);
  ::kill(rot.pid(), SIGCONT);
  ASSERT_TRUE(down);
  // Times of the program's own clock, in whole seconds.
  EXPECT_LE(SecondOfDay(*down) - SecondOfDay(*moved), 15) << *moved << "\n" << *down;
  EXPECT_EQ(run.Stop(SIGTERM), 0);
}

// The values of `now --format csv` by column name.
std::map<std::string, std::string> CsvFigures(const std::string& csv) {
  const std::vector<std::string> rows = Lines(csv);
  std::map<std::string, std::string> out;
  if (rows.size() < 2) return out;
  std::istringstream names(rows[0]), values(rows[1]);
  for (std::string name, value; std::getline(names, name, ','); out[name] = value) std::getline(values, value, ',');
  return out;
}

std::string StampText(const std::string& line) { return line.substr(0, 19); }

// An hour at --speed 3600 takes seconds, and every command is what the real
// rate would have sent at that second: the rotator on the Moon, the radio on
// its own echoes, both worked out afresh for the second each line is stamped.
TEST(CliFollow, ADryRunFollowsAnHourOnItsOwnClockAsTheRealRateWould) {
  if (::access("/usr/bin/rotctld", X_OK) != 0 || ::access("/usr/bin/rigctld", X_OK) != 0)
    GTEST_SKIP() << "hamlib's daemons are not installed";
  const CliWorkDir dir;
  const Daemon rot("rotctld", FreePort()), rig("rigctld", FreePort());
  ASSERT_TRUE(rot.Running() && rig.Running());
  dir.Put("SELVCORE.CFG", "rotator = 127.0.0.1:" + std::to_string(rot.port()) +
                              "\nrotator_tolerance = 0.5\nrig = 127.0.0.1:" + std::to_string(rig.port()) +
                              "\nrig_frequency = 144120000\ndoppler = own-echo\n");
  FollowRun run(dir.path(), {"--at", kMoment, "--speed", "3600"});
  const int64_t start = FollowRun::StampSeconds(std::string(kMoment) + "Z");
  ASSERT_TRUE(run.WaitForClock(start + 3600));
  EXPECT_EQ(run.Stop(SIGTERM), 0);
  EXPECT_EQ(run.err, "");
  int moves = 0, tunings = 0;
  for (const std::string& l : run.lines) {
    const int64_t at = FollowRun::StampSeconds(l);
    ASSERT_GE(at, start) << l;
    double az = 0, el = 0;
    long long hz = 0;
    const bool move = std::sscanf(l.c_str() + 21, "ROT P %lf %lf", &az, &el) == 2;
    const bool tune = std::sscanf(l.c_str() + 21, "RIG F %lld", &hz) == 1;
    if (!move && !tune) continue;
    if (at > start + 3600) break;
    const auto moon = CsvFigures(dir.Run({"now", "--at", StampText(l), "--freq", "144.12", "--format", "csv"}).out);
    ASSERT_TRUE(moon.count("az_deg")) << l;
    if (move) {
      ++moves;
      // The track's hundredths of a degree, sent in tenths.
      EXPECT_NEAR(az, std::stod(moon.at("az_deg")), 0.056) << l;
      EXPECT_NEAR(el, std::stod(moon.at("el_deg")), 0.056) << l;
    } else {
      ++tunings;
      EXPECT_NEAR(static_cast<double>(hz), 144120000 + std::stod(moon.at("echo_doppler_hz")), 0.51) << l;
    }
  }
  // The Moon moves degrees and its echo tens of hertz in the hour.
  EXPECT_GE(moves, 5);
  EXPECT_GE(tunings, 20);
}

TEST(CliFollow, SpeedIsAWholeNumberFromOneTo3600) {
  const CliWorkDir dir;
  for (const char* bad : {"0", "3601", "1.5", "fast", "-2"}) {
    const CliResult r = dir.Run({"follow", "--speed", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("--speed"), std::string::npos) << r.err;
  }
}

// A daemon that misbehaves, asked again and again by a dry run: the log says
// each change of the link's state once, never each failed attempt.
struct HostileFollowCase {
  Hostility how;
  const char* down;  // the link's down line, or nullptr where the daemon works
};

class CliFollowHostile : public testing::TestWithParam<HostileFollowCase> {};

TEST_P(CliFollowHostile, ALineForEachChangeOfStateNotForEachAttempt) {
  const HostileFollowCase& c = GetParam();
  HostileDaemon daemon(c.how, [] {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  });
  daemon.PumpInBackground();
  const CliWorkDir dir;
  dir.Put("SELVCORE.CFG", "rotator = 127.0.0.1:" + std::to_string(daemon.port()) + "\nrotator_tolerance = 0.01\n");
  FollowRun run(dir.path(), {"--at", kMoment, "--speed", "3600"});
  // Eight attempts at the least (a failing one backs off between them).
  ASSERT_TRUE(Eventually([&] { return daemon.Commands().size() >= 8; }));
  EXPECT_EQ(run.Stop(SIGTERM), 0);
  std::vector<std::string> changes;
  for (const std::string& l : run.lines)
    if (l.compare(21, 9, "ROT link ") == 0 && l.compare(21, 15, "ROT link closed") != 0) changes.push_back(l.substr(21));
  if (!c.down) {
    ASSERT_EQ(changes.size(), 1u) << testing::PrintToString(changes);
    EXPECT_EQ(changes[0].rfind("ROT link up ", 0), 0u);
    return;
  }
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes[0], std::string("ROT link down: ") + c.down);
  // A daemon that answers a question with words it cannot use is up for
  // that moment; the moves fail after it, and nothing is said again.
  EXPECT_LE(changes.size(), 3u) << testing::PrintToString(changes);
  EXPECT_LT(changes.size() * 2, daemon.Commands().size());
}

const HostileFollowCase kHostileFollowCases[] = {
    {Hostility::Nothing, "no answer"}, {Hostility::Late, "no answer"},    {Hostility::InPieces, nullptr},
    {Hostility::Garbage, "garbage"},   {Hostility::Error, "RPRT -5"},     {Hostility::EndlessLine, "too long"},
    {Hostility::Flood, "flood"},       {Hostility::Reset, "closed"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CliFollowHostile, testing::ValuesIn(kHostileFollowCases),
                         [](const testing::TestParamInfo<HostileFollowCase>& info) {
                           std::string name;
                           for (char ch : std::string(HostilityName(info.param.how)))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

TEST(CliFollow, WithParkTheAntennaIsParkedBeforeItEnds) {
  if (::access("/usr/bin/rotctld", X_OK) != 0) GTEST_SKIP() << "hamlib's daemons are not installed";
  const CliWorkDir dir;
  const Daemon rot("rotctld", FreePort());
  ASSERT_TRUE(rot.Running());
  dir.Put("SELVCORE.CFG", "rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_park = 180 90\n");
  FollowRun run(dir.path(), {"--at", kMoment, "--park"});
  ASSERT_TRUE(run.WaitFor("ROT P "));
  EXPECT_EQ(run.Stop(SIGTERM), 0);
  EXPECT_EQ(run.err, "");
  std::vector<std::string> said;
  for (const std::string& l : run.lines) said.push_back(l.substr(21));
  const auto park = std::find(said.begin(), said.end(), "ROT P 180.0 90.0");
  ASSERT_NE(park, said.end()) << run.lines.back();
  const auto parked = std::find(park, said.end(), "ROT parked");
  ASSERT_NE(parked, said.end());
  EXPECT_EQ(said.back(), "ROT link closed");
  // The dummy was told so: it turns up towards 90 degrees.
  auto elevation = [&] {
    std::istringstream at(Ask(rot.port(), "p", 2));
    double az = 0, el = 0;
    at >> az >> el;
    return el;
  };
  const double before = elevation();
  ::usleep(300000);
  EXPECT_GT(elevation(), before);
}

// A rotator that takes every command and stays where it is.
TEST(CliFollow, SaysWhenTheRotatorDoesNotFollowWhenItDoesAgainAndWhereItIs) {
  StillRotator rot;
  const CliWorkDir dir;
  dir.Put("SELVCORE.CFG", "rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_stall_s = 2\n");
  FollowRun run(dir.path(), {"--at", kMoment});
  const auto moved = run.WaitFor("ROT P ");
  ASSERT_TRUE(moved);
  // Where it is, at once and then once a minute.
  ASSERT_TRUE(run.WaitFor("ROT at 10.0 20.0"));
  const auto stalled = run.WaitFor("ROT not following: told ");
  ASSERT_TRUE(stalled);
  double az = 0, el = 0;
  ASSERT_EQ(std::sscanf(moved->c_str() + 21, "ROT P %lf %lf", &az, &el), 2);
  char told_[64];
  std::snprintf(told_, sizeof told_, "ROT not following: told %.1f %.1f, at 10.0 20.0", az, el);
  EXPECT_EQ(stalled->substr(21), told_);
  EXPECT_GE(SecondOfDay(*stalled) - SecondOfDay(*moved), 2);
  rot.follows = true;
  const auto again = run.WaitFor("ROT following again at ");
  ASSERT_TRUE(again);
  char at_[64];
  std::snprintf(at_, sizeof at_, "ROT following again at %.1f %.1f", az, el);
  EXPECT_EQ(again->substr(21), at_);
  EXPECT_EQ(run.Stop(SIGTERM), 0);
}

TEST(CliFollow, TunesATransverterRadioBelowTheSkyFrequency) {
  if (::access("/usr/bin/rigctld", X_OK) != 0) GTEST_SKIP() << "hamlib's daemons are not installed";
  const CliWorkDir dir;
  const Daemon rig("rigctld", FreePort());
  ASSERT_TRUE(rig.Running());
  dir.Put("SELVCORE.CFG", "rig = 127.0.0.1:" + std::to_string(rig.port()) +
                              "\nrig_frequency = 10368100000\nrig_offset_hz = 10224000000\n");
  FollowRun run(dir.path(), {"--at", kMoment});
  ASSERT_TRUE(run.WaitFor("RIG F 144100000"));
  EXPECT_EQ(Ask(rig.port(), "f", 1), "144100000");
  EXPECT_EQ(run.Stop(SIGTERM), 0);
}

}  // namespace
