// The track screen driving a rotator and a radio through hamlib daemons,
// with the virtual clock running a simulated hour of Moon motion.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "../live/live_test_support.h"
#include "astro/angles.h"
#include "config/config.h"
#include "console/pckeys.h"
#include "daemons.h"
#include "live/live.h"
#include "station/follow.h"

namespace {

// Records the longest real time between two key tests: a pass of the track
// loop that waited for a daemon would show here.
class TimedPlatform : public HeadlessPlatform {
 public:
  bool KeyWaiting() override {
    const auto now = std::chrono::steady_clock::now();
    if (seen_) longest = std::max(longest, now - last_);
    seen_ = true;
    last_ = now;
    if (Now() >= holdAt_ && !released_) {
      // The virtual clock runs at the real rate until the daemons have caught up.
      if (holdSince_ == std::chrono::steady_clock::time_point{}) holdSince_ = now;
      released_ = settled_() || now - holdSince_ >= std::chrono::seconds(10);
      if (!released_) {
        ::usleep(20000);
        const auto ran = std::chrono::steady_clock::now() - now;
        SetNow(Now() + std::chrono::duration_cast<std::chrono::microseconds>(ran).count());
        return false;
      }
    }
    return HeadlessPlatform::KeyWaiting();
  }
  std::chrono::steady_clock::duration longest{};
  void StartTiming() { seen_ = false; }
  // From virtual moment `at` on, keys wait and the clock runs at the real
  // rate (for up to 10 s) until `settled` is true. The daemons answer in real
  // time while the virtual clock runs hours in a second, so the last command
  // can lag minutes behind the screen on a loaded machine.
  void HoldAt(int64_t at, std::function<bool()> settled) {
    holdAt_ = at;
    settled_ = std::move(settled);
  }

 private:
  bool seen_ = false;
  std::chrono::steady_clock::time_point last_;
  int64_t holdAt_ = INT64_MAX;
  bool released_ = false;
  std::function<bool()> settled_;
  std::chrono::steady_clock::time_point holdSince_;
};

class TrackStation : public LiveScreen {
 protected:
  TimedPlatform timed;
  std::string cfgPath;

  TrackStation() {
    UsePlatform(timed);
    timed.SetNowUtc(2024, 3, 20, 20, 0, 0);  // the Moon high over Cambridge that evening
    char tmpl[] = "/tmp/selv-station-XXXXXX.cfg";
    const int fd = ::mkstemps(tmpl, 4);
    ::close(fd);
    cfgPath = tmpl;
  }
  ~TrackStation() override {
    std::remove(cfgPath.c_str());
    LoadConfig("/nonexistent/SELVCORE.CFG");  // back to the defaults
  }
  void Configure(const std::string& text) {
    std::FILE* f = std::fopen(cfgPath.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ASSERT_TRUE(LoadConfig(cfgPath).empty());
  }
  // The track screen for `minutes` of virtual time, then Escape.
  void RunMinutes(int minutes) {
    timed.Wait(minutes * 60000).Esc();
    timed.StartTiming();
    Track();
  }
};

struct Moves {
  std::mutex m;
  std::vector<std::pair<double, double>> sent;
  void Add(const std::string& line) {
    double az = 0, el = 0;
    if (std::sscanf(line.c_str(), "P %lf %lf", &az, &el) == 2) {
      std::lock_guard<std::mutex> lock(m);
      sent.push_back({az, el});
    }
  }
};

TEST_F(TrackStation, NothingChangesWithoutSettings) {
  RunMinutes(1);
  EXPECT_EQ(ScreenText(22, 1, 58), std::string(58, ' '));
}

TEST_F(TrackStation, RotatorMovesBeyondTheToleranceOnlyAndNeverBelowTheMinimum) {
  Moves moves;
  FakeServer rot([&](const std::string& line) {
    moves.Add(line);
    return std::string(line == "p" ? "0.0\n0.0\n" : "RPRT 0\n");  // the idle read of the position, or a move
  });
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) +
            "\nrotator_tolerance = 2\nrotator_min_el = 40\nrotator_az_range = -180-180\n");
  RunMinutes(60);
  EXPECT_LT(timed.longest, std::chrono::milliseconds(100));
  std::lock_guard<std::mutex> lock(moves.m);
  // An hour of Moon motion at 2 degrees' tolerance: a handful of moves.
  ASSERT_GE(moves.sent.size(), 4u);
  EXPECT_LE(moves.sent.size(), 40u);
  for (size_t i = 0; i < moves.sent.size(); ++i) {
    EXPECT_GE(moves.sent[i].second, 40.0);
    EXPECT_GT(moves.sent[i].first, -180.0);
    EXPECT_LE(moves.sent[i].first, 180.0);
    if (i > 0) {
      const double daz = std::fabs(moves.sent[i].first - moves.sent[i - 1].first);
      const double del = std::fabs(moves.sent[i].second - moves.sent[i - 1].second);
      EXPECT_TRUE(std::min(daz, 360 - daz) > 2 || del > 2) << i << ": " << moves.sent[i - 1].first << " " << moves.sent[i - 1].second << " -> " << moves.sent[i].first << " " << moves.sent[i].second;
    }
  }
  EXPECT_NE(ScreenRow(1).find("ROT "), std::string::npos);
}

TEST_F(TrackStation, ADaemonInTroubleNeverStallsTheScreenAndIsShown) {
  std::atomic<int> calls{0};
  FakeServer rot([&](const std::string& line) -> std::string {
    const int n = calls++;
    if (n < 2) {
      ::usleep(700000);  // slower than the answer time-out
      return "RPRT 0\n";
    }
    if (n < 4) return "RPRT -1\n";
    if (n < 6) return "CLOSE";
    if (n < 8) return "?? \x01\n";
    return line == "p" ? "10.0\n20.0\n" : "RPRT 0\n";
  });
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_tolerance = 0.01\n");
  // Watch the status line while the failures go by, then let it recover.
  std::vector<std::string> seen;
  for (int minute = 0; minute < 30 && calls < 10; ++minute) {
    RunMinutes(1);
    seen.push_back(ScreenText(22, 1, 58));
    ::usleep(100000);
  }
  EXPECT_LT(timed.longest, std::chrono::milliseconds(100));
  auto any = [&](const char* text) {
    for (const auto& s : seen)
      if (s.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(any("ROT no answer") || any("ROT RPRT -1") || any("ROT closed") || any("ROT garbage"));
  // The daemon answers again. The virtual minute runs in milliseconds, so the
  // last command may still be on its way when it ends: hold the end (in real
  // time, at most 10 s) until an answer is back on the line.
  std::string recovered;
  timed.HoldAt(timed.Now() + 60000000 - 50000, [&] {
    const std::string line = ScreenText(22, 1, 58);
    // Back after failures, the position is sent again and that is said first.
    if (line.find(" ok") != std::string::npos || line.find("ROT restored: P ") == 0) recovered = line;
    return !recovered.empty();
  });
  RunMinutes(1);
  EXPECT_TRUE(recovered.find(" ok") != std::string::npos || recovered.find("ROT restored: P ") == 0)
      << ScreenText(22, 1, 58);
}

TEST_F(TrackStation, F5StopsAndResumesFollowing) {
  FakeServer rot([](const std::string&) { return std::string("RPRT 0\n"); });
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\n");
  timed.Wait(3000).Ext(scan::F(5));
  RunMinutes(1);
  EXPECT_EQ(ScreenText(22, 1, 20), "ROT off  [F5] follow");
}

double Line(const std::string& s, int n) {
  std::istringstream in(s);
  std::string line;
  for (int i = 0; i <= n; ++i) std::getline(in, line);
  return std::stod(line);
}

// The larger of the azimuth and elevation differences between a "p" answer
// of the rotator and a position.
double Apart(const std::string& p, double az, double el) {
  return std::max(std::fabs(Line(p, 0) - az), std::fabs(Line(p, 1) - el));
}

TEST_F(TrackStation, KeepsTheDummyRotatorAndRadioOnTheMoon) {
  Daemon rotd("rotctld", FreePort());
  Daemon rigd("rigctld", FreePort());
  if (!rotd.Running() || !rigd.Running()) GTEST_SKIP() << "hamlib's rotctld/rigctld not installed";
  // The program talks to the rotator daemon through a relay that keeps every
  // command and the daemon's answer: the dummy turns at 6 degrees a second,
  // so the command is read back rather than waited for.
  std::mutex m;
  std::vector<std::pair<std::string, std::string>> relayed;
  DaemonConnection rotTo(rotd.port());
  FakeServer relay([&](const std::string& line) {
    const std::string answer = rotTo.Ask(line, line == "p" ? 2 : 1);
    std::lock_guard<std::mutex> lock(m);
    relayed.push_back({line, answer});
    return answer + "\n";
  });
  Configure("rotator = 127.0.0.1:" + std::to_string(relay.port()) + "\nrig = 127.0.0.1:" +
            std::to_string(rigd.port()) + "\nrig_frequency = 144120000\ndoppler = own-echo\n");
  // Just before the end the clock waits until the radio is on the shift of
  // that moment.
  timed.HoldAt(timed.Now() + int64_t{60} * 60000000 - 50000, [&] {
    const std::string f = Ask(rigd.port(), "f", 1);
    return !f.empty() && std::fabs(std::stod(f) - (144120000 + state.D1)) <= 2;
  });
  RunMinutes(60);
  // The radio listens where the home station's own echoes come back.
  const double rx = std::stod(Ask(rigd.port(), "f", 1));
  EXPECT_NEAR(rx, 144120000 + state.D1, 3);
  EXPECT_EQ(Ask(rigd.port(), "s", 2), "1\nVFOB");
  EXPECT_EQ(Ask(rigd.port(), "i", 1), "144120000") << ScreenRow(1);
  // The rotator was last sent to where the Moon stands, and took it.
  const double az = FNA(state.HMAZ), el = FNA(state.HMEL);
  std::vector<std::pair<std::string, std::string>> commands;  // the moves, not the idle reads ("p")
  {
    std::lock_guard<std::mutex> lock(m);
    for (const auto& c : relayed)
      if (c.first != "p") commands.push_back(c);
  }
  ASSERT_FALSE(commands.empty());
  const auto last = commands.back();
  double sentAz = 0, sentEl = 0;
  ASSERT_EQ(std::sscanf(last.first.c_str(), "P %lf %lf", &sentAz, &sentEl), 2) << last.first;
  EXPECT_NEAR(sentAz, az, 1.0);
  EXPECT_NEAR(sentEl, el, 1.0);
  EXPECT_EQ(last.second, "RPRT 0");
  for (const auto& [command, answer] : commands) EXPECT_EQ(answer, "RPRT 0") << command;
  // And the dummy turns that way on both axes (or is there already).
  const std::string p0 = Ask(rotd.port(), "p", 2);
  ::usleep(300000);
  const std::string p1 = Ask(rotd.port(), "p", 2);
  const double before = Apart(p0, sentAz, sentEl), after = Apart(p1, sentAz, sentEl);
  EXPECT_TRUE(after < 0.1 || after < before - 0.5) << before << " then " << after;
  for (int axis : {0, 1}) {
    const double target = axis == 0 ? sentAz : sentEl, was = Line(p0, axis), is = Line(p1, axis);
    EXPECT_TRUE(std::fabs(is - target) < 0.1 || (is - was) * (target - was) > 0) << axis << ": " << was << " -> " << is;
  }
}

}  // namespace
