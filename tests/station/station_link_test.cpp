// The links to the daemons on a clock of the tests' own, which stands still
// unless a test moves it: time-outs and back-offs happen exactly when a test
// says, and never because the machine is slow.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "daemons.h"
#include "station/hamlib_link.h"
#include "station/station_control.h"

namespace {

constexpr LinkTiming kQuick{100, 150, 200, 400};

std::atomic<int64_t> clockMs{1000000};

// The tests' clock in place of the steady one, for one test.
struct StillClock {
  StillClock() {
    clockMs = 1000000;
    UseLinkClock([] { return clockMs.load(); });
  }
  ~StillClock() { UseLinkClock(nullptr); }
  void Advance(int64_t ms) const { clockMs += ms; }
};

// Polls until the command in flight is answered, however long the daemon
// takes in real time (the clock stands still meanwhile).
std::optional<LinkReply> Await(HamlibLink& link) {
  std::optional<LinkReply> r;
  Eventually([&] { return (r = link.Poll()).has_value(); });
  return r;
}

TEST(HamlibLink, AnswersFailuresAndRecovery) {
  const StillClock clock;
  std::atomic<int> mode{0};
  FakeServer server([&](const std::string& line) -> std::string {
    switch (mode.load()) {
      case 0: return "RPRT 0\n";
      case 1: return "RPRT -1\n";
      case 2: return "CLOSE";
      case 3: return "\x01\x02 what\n";
      default: return line == "p" ? "123.40\n45.60\n" : "RPRT 0\n";
    }
  });
  HamlibLink link({"127.0.0.1", server.port()}, kQuick);
  struct Case {
    int mode;
    const char* command;
    int lines;
    bool ok;
    const char* error;
    int backoffMs;  // after the answer: the first back-off, doubled each failure up to the most
  } cases[] = {
      {0, "P 10.0 20.0", 0, true, "", 0},         {1, "P 10.0 20.0", 0, false, "RPRT -1", 200},
      {2, "P 10.0 20.0", 0, false, "closed", 400}, {3, "P 10.0 20.0", 0, false, "garbage", 400},
      {5, "p", 2, true, "", 0},                   {1, "P 10.0 20.0", 0, false, "RPRT -1", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    mode = c.mode;
    ASSERT_TRUE(link.Send(c.command, c.lines));
    const auto r = Await(link);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ok, c.ok);
    EXPECT_EQ(r->error, c.error);
    if (c.mode == 5) {
      EXPECT_EQ(r->lines, (std::vector<std::string>{"123.40", "45.60"}));
    }
    // After a failure the link waits exactly its back-off before it tries again.
    if (c.backoffMs > 0) {
      EXPECT_FALSE(link.Ready());
      clock.Advance(c.backoffMs - 1);
      EXPECT_FALSE(link.Ready());
      EXPECT_FALSE(link.Send(c.command, c.lines));
      clock.Advance(1);
    }
    EXPECT_TRUE(link.Ready());
  }
}

// A daemon that has the command and keeps its answer back: the link's polls
// go on returning at once, and the answer counts only within the time-out.
TEST(HamlibLink, PollsNeverWaitForTheDaemonAndALateAnswerIsNoAnswer) {
  const StillClock clock;
  std::atomic<bool> received{false}, release{false}, waitedInVain{false};
  FakeServer server([&](const std::string&) -> std::string {
    received = true;
    // A poll that waited for the answer would hold the test here until this ends.
    if (!Eventually([&] { return release.load(); })) waitedInVain = true;
    return "RPRT 0\n";
  });
  HamlibLink link({"127.0.0.1", server.port()}, kQuick);
  const int connectAndReply = kQuick.connectTimeoutMs + kQuick.replyTimeoutMs;
  ASSERT_TRUE(link.Send("P 1.0 2.0", 0));
  std::optional<LinkReply> r;
  ASSERT_TRUE(Eventually([&] {
    r = link.Poll();
    return r || received;
  }));
  EXPECT_FALSE(r.has_value());
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(link.Poll().has_value());
  clock.Advance(connectAndReply);
  EXPECT_FALSE(link.Poll().has_value()) << "the time-out is not over yet";
  clock.Advance(1);
  r = link.Poll();
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(r->ok);
  EXPECT_EQ(r->error, "no answer");
  release = true;
  EXPECT_FALSE(waitedInVain);

  // The answer that came too late is not taken for the next command's.
  clock.Advance(kQuick.backoffFirstMs);
  ASSERT_TRUE(link.Send("P 3.0 4.0", 0));
  r = Await(link);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->ok) << r->error;
}

TEST(HamlibLink, NoDaemonIsRefusedAndBacksOff) {
  const StillClock clock;
  HamlibLink link({"127.0.0.1", FreePort()}, kQuick);
  ASSERT_TRUE(link.Send("p", 2));
  const auto r = Await(link);
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(r->ok);
  EXPECT_EQ(r->error, "refused");
  EXPECT_FALSE(link.Ready());  // backing off
  clock.Advance(kQuick.backoffFirstMs);
  EXPECT_TRUE(link.Ready());
}

TEST(StationControl, StatusLineShowsWhatWasSentAndTheAnswer) {
  const StillClock clock;
  std::atomic<bool> answer{true};
  std::atomic<int> lines{0};
  FakeServer rot([&](const std::string&) -> std::string {
    ++lines;
    return answer ? "RPRT 0\n" : "";
  });
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rot.port()};
  StationControl control(cfg, kQuick);
  EXPECT_TRUE(control.Configured());
  TrackSnapshot now;
  now.az = 123.44, now.el = 45.56;
  Eventually([&] {
    control.Update(now);
    return control.StatusLine().find("ok") != std::string::npos;
  });
  EXPECT_EQ(control.StatusLine(), "ROT 123.4 45.6 ok  [F5] stop");

  // A daemon that stays silent: "..." for as long as the time-out runs, then "no answer".
  answer = false;
  now.az = 130;
  now.clockMicros = 5000000;
  Eventually([&] {
    control.Update(now);
    return lines >= 2 && !rot.Busy();
  });
  control.Update(now);
  EXPECT_EQ(control.StatusLine(), "ROT 130.0 45.6 ...  [F5] stop");
  clock.Advance(kQuick.replyTimeoutMs + 1);
  control.Update(now);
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
  const StillClock clock;  // the daemons answer however slowly, and are never timed out
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rotd.port()};
  cfg.rig = Endpoint{"127.0.0.1", rigd.port()};
  cfg.rigFrequency = 144120000;
  cfg.doppler = DopplerMode::OwnEcho;
  StationControl control(cfg);
  TrackSnapshot now;
  now.az = 12.0, now.el = 8.0, now.ownShift = ShiftPerHertz(-412.4, 144120000);
  Eventually([&] {
    control.Update(now);
    return control.StatusLine().find("RIG 144119588 -412Hz ok") != std::string::npos;
  });
  EXPECT_NE(control.StatusLine().find("ROT 12.0 8.0 ok"), std::string::npos) << control.StatusLine();
  EXPECT_NE(control.StatusLine().find("RIG 144119588 -412Hz ok"), std::string::npos) << control.StatusLine();
  EXPECT_EQ(Ask(rigd.port(), "f", 1), "144119588");
  EXPECT_EQ(Ask(rigd.port(), "i", 1), "144120000");
  // The dummy rotator turns at a finite speed: wait until it gets there.
  std::string pos;
  Eventually(
      [&] {
        pos = Ask(rotd.port(), "p", 2);
        return pos.find('\n') != std::string::npos && std::abs(Number(pos, 0) - 12.0) < 0.05 &&
               std::abs(Number(pos, 1) - 8.0) < 0.05;
      },
      100);
  EXPECT_NEAR(Number(pos, 0), 12.0, 0.05);
  EXPECT_NEAR(Number(pos, 1), 8.0, 0.05);
}

}  // namespace
