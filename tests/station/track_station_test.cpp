// The track screen driving a rotator and a radio through hamlib daemons,
// with the virtual clock running a simulated hour of Moon motion. Nothing
// here depends on how fast the machine is: the daemons' answers take no
// virtual time, and the links time out on the virtual clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../live/live_test_support.h"
#include "astro/angles.h"
#include "config/config.h"
#include "console/pckeys.h"
#include "daemons.h"
#include "live/live.h"
#include "station/follow.h"
#include "station/hamlib_link.h"

namespace {

// The headless backend with the fake daemons' time folded into the virtual
// clock: while a watched daemon has something to answer, the clock stands
// still and the screen goes on passing, so that an answer is never late
// however slow the machine (the links time out on this clock too). It counts
// the screen's passes and keeps each status line the screen showed.
class StationPlatform : public HeadlessPlatform {
 public:
  bool KeyWaiting() override {
    ++passes;
    const std::string status = ScreenText(22, 1, 58);
    if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
    if (DaemonBusy()) {
      std::this_thread::yield();
      return false;
    }
    return HeadlessPlatform::KeyWaiting();
  }
  // A pause of the screen (the tone of a period start) takes no time either.
  void Sleep(int ms) override {
    if (!DaemonBusy()) HeadlessPlatform::Sleep(ms);
  }
  void Watch(const FakeServer& s) { watched_.push_back(&s); }
  bool Shown(const std::string& text) const {
    for (const std::string& s : statuses)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }

  std::atomic<long> passes{0};
  std::vector<std::string> statuses;

 private:
  bool DaemonBusy() const {
    for (const FakeServer* s : watched_)
      if (s->Busy()) return true;
    return false;
  }
  std::vector<const FakeServer*> watched_;
};

// A daemon's answer held back until the screen has passed a few times more:
// a screen that waited for the answer would hold it back for good. Once that
// was seen, answers go at once, so that the test ends soon with the failure.
class StallWatch {
 public:
  explicit StallWatch(const StationPlatform& screen) : screen_(screen) {}
  void HoldBack(long passes = 5) {
    if (stalled) return;
    const long from = screen_.passes;
    if (!Eventually([&] { return screen_.passes >= from + passes; })) stalled = true;
  }
  std::atomic<bool> stalled{false};

 private:
  const StationPlatform& screen_;
};

class TrackStation : public LiveScreen {
 protected:
  StationPlatform timed;
  std::string cfgPath;

  TrackStation() {
    UsePlatform(timed);
    UseLinkClock([] { return CurrentPlatform().NowMicros() / 1000; });
    timed.SetNowUtc(2024, 3, 20, 20, 0, 0);  // the Moon high over Cambridge that evening
    char tmpl[] = "/tmp/selv-station-XXXXXX.cfg";
    const int fd = ::mkstemps(tmpl, 4);
    ::close(fd);
    cfgPath = tmpl;
  }
  ~TrackStation() override {
    UseLinkClock(nullptr);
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
  StallWatch watch(timed);
  FakeServer rot([&](const std::string& line) {
    moves.Add(line);
    watch.HoldBack();
    return std::string(line == "p" ? "0.0\n0.0\n" : "RPRT 0\n");  // the idle read of the position, or a move
  });
  timed.Watch(rot);
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) +
            "\nrotator_tolerance = 2\nrotator_min_el = 40\nrotator_az_range = -180-180\n");
  RunMinutes(60);
  EXPECT_FALSE(watch.stalled) << "a pass of the screen waited for the daemon";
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
  StallWatch watch(timed);
  FakeServer rot([&](const std::string& line) -> std::string {
    const int n = calls++;
    if (n < 2) return "";  // no answer within the time-out
    if (n < 4) return "RPRT -1\n";
    if (n < 6) return "CLOSE";
    if (n < 8) return "?? \x01\n";
    watch.HoldBack();
    return line == "p" ? "10.0\n20.0\n" : "RPRT 0\n";
  });
  timed.Watch(rot);
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_tolerance = 0.01\n");
  // The failures and their back-offs take about two minutes of the clock.
  RunMinutes(5);
  EXPECT_GE(calls, 10);
  EXPECT_FALSE(watch.stalled) << "a pass of the screen waited for the daemon";
  for (const char* failure : {"ROT no answer", "ROT RPRT -1", "ROT closed", "ROT garbage"})
    EXPECT_TRUE(timed.Shown(failure)) << failure;
  // The daemon answers again, and the screen says so.
  EXPECT_NE(ScreenText(22, 1, 58).find(" ok"), std::string::npos) << ScreenText(22, 1, 58);
}

TEST_F(TrackStation, F5StopsAndResumesFollowing) {
  FakeServer rot([](const std::string&) { return std::string("RPRT 0\n"); });
  timed.Watch(rot);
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
  // The program talks to the daemons through relays, which keep every
  // command to the rotator and its answer: the dummy turns at 6 degrees a
  // second, so the command is read back rather than waited for.
  std::mutex m;
  std::vector<std::pair<std::string, std::string>> relayed;
  DaemonConnection rotTo(rotd.port());
  FakeServer relay([&](const std::string& line) {
    const std::string answer = rotTo.Ask(line, line == "p" ? 2 : 1);
    std::lock_guard<std::mutex> lock(m);
    relayed.push_back({line, answer});
    return answer + "\n";
  });
  FakeServer rigRelay([&](const std::string& line) { return Ask(rigd.port(), line, 1) + "\n"; });
  timed.Watch(relay);
  timed.Watch(rigRelay);
  Configure("rotator = 127.0.0.1:" + std::to_string(relay.port()) + "\nrig = 127.0.0.1:" +
            std::to_string(rigRelay.port()) + "\nrig_frequency = 144120000\ndoppler = own-echo\n");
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
  const double before = Apart(p0, sentAz, sentEl);
  auto turned = [&](const std::string& p, int axis) {
    const double target = axis == 0 ? sentAz : sentEl, was = Line(p0, axis), is = Line(p, axis);
    return std::fabs(is - target) < 0.1 || (is - was) * (target - was) > 0;
  };
  std::string p1;
  Eventually(
      [&] {
        p1 = Ask(rotd.port(), "p", 2);
        const double after = Apart(p1, sentAz, sentEl);
        return (after < 0.1 || after < before - 0.5) && turned(p1, 0) && turned(p1, 1);
      },
      50);
  const double after = Apart(p1, sentAz, sentEl);
  EXPECT_TRUE(after < 0.1 || after < before - 0.5) << before << " then " << after;
  for (int axis : {0, 1}) EXPECT_TRUE(turned(p1, axis)) << axis << ": " << Line(p0, axis) << " -> " << Line(p1, axis);
}

}  // namespace
