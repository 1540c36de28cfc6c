// The links of the track screen's station control in trouble and at rest: a
// daemon that restarts gets everything again, a silent one shows within
// 15 s although nothing needs sending, and following goes on while a screen
// opened from the track waits for the operator.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "console/pckeys.h"
#include "daemons.h"
#include "held_track.h"

namespace {

constexpr int64_t kSecond = 1000000;

TEST_F(HeldTrack, ARestartedRadioDaemonGetsSplitAndBothFrequenciesAgain) {
  std::optional<Daemon> rigd;
  rigd.emplace("rigctld", FreePort());
  if (!rigd->Running()) GTEST_SKIP() << "hamlib's rigctld not installed";
  const int port = rigd->port();
  Configure("rig = 127.0.0.1:" + std::to_string(port) +
            "\nrig_frequency = 10368100000\ndoppler = own-echo\nephemeris = precise\n");
  // At 20:01:00 the daemon ends; it stays away for 20 s (the link fails and
  // is tried again), then a new one starts on the same port, knowing nothing.
  enum { Before, Gone, Back } phase = Before;
  std::string splitBefore, failure, restored;
  int64_t goneAt = 0;
  held.hold = [&](int64_t now) {
    const std::string status = Status();
    if (phase == Before && now >= At(20, 1, 0)) {
      splitBefore = Ask(port, "s", 2);
      rigd.reset();
      phase = Gone;
      goneAt = now;
    }
    if (phase == Gone && failure.empty()) {
      if (status.find("RIG closed") == 0 || status.find("RIG refused") == 0) failure = status;
      return failure.empty();  // the link notices in real time
    }
    if (phase == Gone && now >= goneAt + 20 * kSecond) {
      rigd.emplace("rigctld", port);
      phase = Back;
    }
    if (phase == Back && restored.empty()) {
      if (status.rfind("RIG restored: ", 0) == 0) restored = status;
      return restored.empty();  // back off and try again, in real time
    }
    return status.find("...") != std::string::npos;
  };
  RunFor(120000);
  held.hold = nullptr;
  ASSERT_EQ(rigd->port(), port);
  EXPECT_EQ(splitBefore, "1\nVFOB");
  EXPECT_FALSE(failure.empty()) << "the lost daemon was not noticed";
  // Said once everything is through, and the new daemon holds all of it.
  long long rx = 0;
  ASSERT_EQ(std::sscanf(restored.c_str(), "RIG restored: split, F %lld, I 10368100000", &rx), 1) << restored;
  EXPECT_EQ(Ask(port, "s", 2), "1\nVFOB");
  EXPECT_EQ(Ask(port, "i", 1), "10368100000");
  long long shown = 0;
  ASSERT_EQ(std::sscanf(Status().c_str(), "RIG %lld", &shown), 1) << Status();
  EXPECT_EQ(Ask(port, "f", 1), std::to_string(shown));
  EXPECT_NEAR(shown, rx, 50);  // the shift moves on by a few hertz a second
}

TEST_F(HeldTrack, ASilentRotatorIsShownWithinFifteenSecondsThoughNothingNeedsSending) {
  std::mutex m;
  std::vector<int64_t> heard;  // virtual moment of each line the rotator took
  std::atomic<int64_t> lastLine{0};
  std::atomic<bool> silent{false};
  FakeServer rot([&](const std::string& line) -> std::string {
    const int64_t at = held.shared;
    {
      std::lock_guard<std::mutex> lock(m);
      heard.push_back(at);
    }
    lastLine = at;
    if (silent) return "";  // a daemon that hangs: the connection stays, no answer comes
    return line == "p" ? "180.0\n45.0\n" : "RPRT 0\n";
  });
  // The Moon moves far less than the tolerance: one move, then nothing to
  // send. No period tones: the track's own pause for one would hold it.
  state.SoundKey = 0;
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_tolerance = 10\n");
  // The answer's time-out runs on the virtual clock, and a command on its way
  // takes none of it: nothing here depends on the machine's speed.
  const LinksOnVirtualClock virtualLinks;
  const int64_t quiet = At(20, 2, 0);
  int64_t shownAt = -1;
  held.hold = [&](int64_t now) {
    if (shownAt < 0 && Status().find("ROT no answer") == 0) shownAt = now;
    if (!silent && now >= quiet) silent = true;
    if (rot.Busy()) return true;
    // Before the silence, a read that is due: the clock waits for it to come.
    return !silent && lastLine > 0 && now >= lastLine + StationControl::IdleReadMicros;
  };
  RunFor(150000);
  held.hold = nullptr;
  std::vector<int64_t> times;
  {
    std::lock_guard<std::mutex> lock(m);
    times = heard;
  }
  int before = 0;
  for (size_t i = 1; i < times.size() && times[i] < quiet; ++i, ++before)
    EXPECT_LE(times[i] - times[i - 1], 10 * kSecond + 50000) << "line " << i;
  EXPECT_GE(before, 10) << "asked at least every 10 s";
  ASSERT_GE(shownAt, 0) << Status();
  EXPECT_LE(shownAt - quiet, 15 * kSecond);
}

struct AwayCase {
  const char* name;
  int key;  // F2 source list, F3 DX choice, F4 spatial offsets
};

class FollowingWhileAway : public HeldTrack, public ::testing::WithParamInterface<AwayCase> {};

// Where the Moon stands for the home station at a virtual moment, degrees.
std::pair<double, double> MoonAt(int64_t micros) {
  const int64_t s = micros / kSecond - HeldTrack::At(0, 0, 0) / kSecond;
  const MoonView v = Ephemeris().Moon(MomentOf(2024, 3, 20, static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                                               static_cast<double>(s % 60) + (micros % kSecond) / 1e6),
                                      Home_Station(), nullptr, state.BAND);
  return {v.home.azimuth * 180 / kPi, v.home.elevation * 180 / kPi};
}

TEST_P(FollowingWhileAway, TheRotatorAndTheRadioFollowWhileAScreenOfTheTrackIsOpen) {
  Daemon rotd("rotctld", FreePort());
  Daemon rigd("rigctld", FreePort());
  if (!rotd.Running() || !rigd.Running()) GTEST_SKIP() << "hamlib's rotctld/rigctld not installed";
  // Relays between the program and the daemons keep every command with the
  // virtual moment it came; the clock waits while a daemon answers.
  std::mutex m;
  std::vector<std::pair<int64_t, std::string>> rotLines, rigLines;
  std::atomic<int> answering{0};
  DaemonConnection rotTo(rotd.port()), rigTo(rigd.port());
  auto relay = [&](DaemonConnection& d, std::vector<std::pair<int64_t, std::string>>& log) {
    return [&](const std::string& line) {
      {
        std::lock_guard<std::mutex> lock(m);
        log.push_back({held.shared, line});
      }
      const int lines = line == "p" ? 2 : 1;
      const std::string answer = d.Ask(line, lines) + "\n";
      --answering;
      return answer;
    };
  };
  FakeServer rot(relay(rotTo, rotLines));
  FakeServer rig(relay(rigTo, rigLines));
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_tolerance = 0.3\nrig = 127.0.0.1:" +
            std::to_string(rig.port()) + "\nrig_frequency = 432100000\ndoppler = own-echo\n");
  // The clock waits from the moment a command is sent until its answer is on
  // its way back, not only while a relay answers.
  held.hold = [&](int64_t) { return rot.Busy() || rig.Busy(); };
  const int64_t open = At(20, 1, 0), close = At(20, 9, 0);
  held.Wait(60000).Ext(scan::F(GetParam().key)).Wait(8 * 60000).Esc().Esc();
  Track();
  held.hold = nullptr;
  std::vector<std::pair<int64_t, std::string>> moves, tunes;
  {
    std::lock_guard<std::mutex> lock(m);
    for (const auto& l : rotLines)
      if (l.first > open && l.first < close && l.second.rfind("P ", 0) == 0) moves.push_back(l);
    for (const auto& l : rigLines)
      if (l.first > open && l.first < close && l.second.rfind("F ", 0) == 0) tunes.push_back(l);
  }
  // Eight minutes of Moon motion at 0.3 degrees' tolerance.
  ASSERT_GE(moves.size(), 3u);
  // Each where the Moon stood at a second shortly before the rotator took it
  // (the command is on its way while the virtual clock runs on).
  for (const auto& [at, line] : moves) {
    double az = 0, el = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "P %lf %lf", &az, &el), 2) << line;
    double nearest = 360;
    for (int back = 0; back <= 120; ++back) {
      const auto [moonAz, moonEl] = MoonAt((at / kSecond - back) * kSecond);
      nearest = std::min(nearest, std::max(std::fabs(az - moonAz), std::fabs(el - moonEl)));
    }
    EXPECT_LE(nearest, 0.08) << line << " at " << (at - open) / kSecond << " s";
  }
  // At 432 MHz the echo's shift moves by a hertz every ten seconds or so.
  EXPECT_GE(tunes.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Screens, FollowingWhileAway,
                         ::testing::Values(AwayCase{"SourceList", 2}, AwayCase{"DxChoice", 3},
                                           AwayCase{"SpatialOffsets", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
