#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "daemons.h"
#include "station/hamlib_link.h"
#include "station/station_control.h"

namespace {

constexpr LinkTiming kQuick{100, 150, 200, 400};

// Polls until the command in flight is answered; returns the reply and the
// longest single Poll() call, in milliseconds.
LinkReply Await(HamlibLink& link, int64_t& longestPollMs) {
  longestPollMs = 0;
  for (int i = 0; i < 4000; ++i) {
    const int64_t t0 = SteadyMillis();
    auto r = link.Poll();
    longestPollMs = std::max(longestPollMs, SteadyMillis() - t0);
    if (r) return *r;
    ::usleep(1000);
  }
  return {};
}

TEST(HamlibLink, AnswersFailuresAndRecovery) {
  std::atomic<int> mode{0};
  FakeServer server([&](const std::string& line) -> std::string {
    switch (mode.load()) {
      case 0: return "RPRT 0\n";
      case 1: return "RPRT -1\n";
      case 2: return "CLOSE";
      case 3: return "\x01\x02 what\n";
      case 4: ::usleep(400000); return "RPRT 0\n";  // answers after the time-out
      default: return line == "p" ? "123.40\n45.60\n" : "RPRT 0\n";
    }
  });
  const Endpoint ep{"127.0.0.1", server.port()};
  HamlibLink link(ep, kQuick);
  struct Case {
    int mode;
    const char* command;
    int lines;
    bool ok;
    const char* error;
  } cases[] = {
      {0, "P 10.0 20.0", 0, true, ""}, {1, "P 10.0 20.0", 0, false, "RPRT -1"},
      {2, "P 10.0 20.0", 0, false, "closed"}, {3, "P 10.0 20.0", 0, false, "garbage"},
      {4, "P 10.0 20.0", 0, false, "no answer"}, {5, "p", 2, true, ""},
  };
  for (const Case& c : cases) {
    mode = c.mode;
    // After a failure the link backs off before it tries again.
    for (int i = 0; i < 1000 && !link.Ready(); ++i) ::usleep(1000);
    ASSERT_TRUE(link.Send(c.command, c.lines)) << c.mode;
    int64_t longest = 0;
    const LinkReply r = Await(link, longest);
    EXPECT_EQ(r.ok, c.ok) << c.mode;
    EXPECT_EQ(r.error, c.error) << c.mode;
    EXPECT_LT(longest, 20) << "a poll must never wait for the daemon";
    if (c.mode == 5) {
      EXPECT_EQ(r.lines, (std::vector<std::string>{"123.40", "45.60"}));
    }
  }
}

TEST(HamlibLink, NoDaemonIsRefusedAndBacksOff) {
  HamlibLink link({"127.0.0.1", FreePort()}, kQuick);
  ASSERT_TRUE(link.Send("p", 2));
  int64_t longest = 0;
  const LinkReply r = Await(link, longest);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "refused");
  EXPECT_FALSE(link.Ready());  // backing off
}

TEST(StationControl, StatusLineShowsWhatWasSentAndTheAnswer) {
  std::atomic<bool> answer{true};
  FakeServer rot([&](const std::string&) -> std::string { return answer ? "RPRT 0\n" : ""; });
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rot.port()};
  StationControl control(cfg, kQuick);
  EXPECT_TRUE(control.Configured());
  TrackSnapshot now;
  now.az = 123.44, now.el = 45.56;
  for (int i = 0; i < 500 && control.StatusLine().find("ok") == std::string::npos; ++i) {
    control.Update(now);
    ::usleep(1000);
  }
  EXPECT_EQ(control.StatusLine(), "ROT 123.4 45.6 ok  [F5] stop");

  answer = false;
  now.az = 130;
  now.clockMicros = 5000000;
  for (int i = 0; i < 1000 && control.StatusLine().find("no answer") == std::string::npos; ++i) {
    control.Update(now);
    ::usleep(1000);
  }
  EXPECT_EQ(control.StatusLine(), "ROT no answer  [F5] stop");
  control.ToggleFollow();
  EXPECT_EQ(control.StatusLine(), "ROT off  [F5] follow");
}

TEST(StationControl, NothingConfiguredShowsNothing) {
  StationControl control(StationConfig{});
  EXPECT_FALSE(control.Configured());
  EXPECT_EQ(control.StatusLine(), "");
}

double Number(const std::string& s, int line) {
  size_t pos = 0;
  for (int i = 0; i < line; ++i) pos = s.find('\n', pos) + 1;
  return std::stod(s.substr(pos));
}

TEST(StationControl, DrivesTheDummyDaemons) {
  Daemon rotd("rotctld", FreePort());
  Daemon rigd("rigctld", FreePort());
  if (!rotd.Running() || !rigd.Running()) GTEST_SKIP() << "hamlib's rotctld/rigctld not installed";
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rotd.port()};
  cfg.rig = Endpoint{"127.0.0.1", rigd.port()};
  cfg.rigFrequency = 144120000;
  cfg.doppler = DopplerMode::OwnEcho;
  StationControl control(cfg);
  TrackSnapshot now;
  now.az = 12.0, now.el = 8.0, now.ownShift = ShiftPerHertz(-412.4, 144120000);
  for (int i = 0; i < 2000 && control.StatusLine().find("RIG 144119588 ok") == std::string::npos; ++i) {
    control.Update(now);
    ::usleep(1000);
  }
  EXPECT_NE(control.StatusLine().find("ROT 12.0 8.0 ok"), std::string::npos) << control.StatusLine();
  EXPECT_EQ(Ask(rigd.port(), "f", 1), "144119588");
  EXPECT_EQ(Ask(rigd.port(), "i", 1), "144120000");
  // The dummy rotator turns at a finite speed: wait until it gets there.
  std::string pos;
  for (int i = 0; i < 100; ++i) {
    pos = Ask(rotd.port(), "p", 2);
    if (pos.find('\n') != std::string::npos && std::abs(Number(pos, 0) - 12.0) < 0.05 &&
        std::abs(Number(pos, 1) - 8.0) < 0.05)
      break;
    ::usleep(100000);
  }
  EXPECT_NEAR(Number(pos, 0), 12.0, 0.05);
  EXPECT_NEAR(Number(pos, 1), 8.0, 0.05);
}

}  // namespace
