// The station control of a real dish against daemons, on a program clock of
// the test's own: the commands of before without the new settings, a
// southern Moon through north on a 450-degree rotator, park and
// pre-position around a moonset and moonrise, read-back, offsets and a
// rotator that does not follow, and the radio's mid-period transmit
// frequency, transverter offset and a hand retune.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "control_run.h"
#include "daemons.h"
#include "horizon/horizon_profile.h"

namespace {

constexpr int64_t kSecond = kRunSecond;
constexpr int64_t kMinute = 60 * kSecond;
constexpr double kPiHere = 3.14159265358979323846;

std::string Tenth(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// A rotator daemon that goes where it is told at once (or stays where it
// is, or cannot tell its position), keeping every line.
class FakeRotator {
 public:
  enum class Kind { Follows, HeldStill, CannotTell };
  std::atomic<Kind> kind{Kind::Follows};

  FakeRotator() : server_([this](const std::string& line) { return Answer(line); }) {}
  int port() const { return server_.port(); }
  std::vector<std::string> Lines() {
    std::lock_guard<std::mutex> lock(m_);
    return lines_;
  }

 private:
  std::string Answer(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_);
    lines_.push_back(line);
    if (line == "p") {
      if (kind == Kind::CannotTell) return "RPRT -11\n";
      if (kind == Kind::HeldStill) return "10.000000\n20.000000\n";
      return std::to_string(az_) + "\n" + std::to_string(el_) + "\n";
    }
    if (std::sscanf(line.c_str(), "P %lf %lf", &az_, &el_) == 2) return "RPRT 0\n";
    return "RPRT -1\n";
  }
  std::mutex m_;
  std::vector<std::string> lines_;
  double az_ = 0, el_ = 0;
  FakeServer server_;
};

// A radio daemon that holds what it is told.
class FakeRig {
 public:
  FakeRig() : server_([this](const std::string& line) { return Answer(line); }) {}
  int port() const { return server_.port(); }
  std::vector<std::string> Lines() {
    std::lock_guard<std::mutex> lock(m_);
    return lines_;
  }

 private:
  std::string Answer(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_);
    lines_.push_back(line);
    if (line == "f") return rx_ + "\n";
    if (line.rfind("F ", 0) == 0) rx_ = line.substr(2);
    return "RPRT 0\n";
  }
  std::mutex m_;
  std::vector<std::string> lines_;
  std::string rx_ = "0";
  FakeServer server_;
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

// With none of the new settings the rotator and the radio are told exactly
// what the rules of before tell them, written out here: the rotator when the
// target has moved more than the tolerance, at most once a second; split and
// the transmit frequency at the start, the transmit frequency again as each
// transmit period starts, the receive frequency each second it changes.
TEST(DishControl, WithoutTheNewSettingsTheCommandsAreThoseOfBefore) {
  FakeRotator rot;
  FakeRig rig;
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rot.port()};
  cfg.rotatorTolerance = 0.3;
  cfg.rig = Endpoint{"127.0.0.1", rig.port()};
  cfg.rigFrequency = 10368100000;
  cfg.doppler = DopplerMode::Full;
  const int64_t start = UtcMicros(2024, 3, 20, 20, 0, 0), end = start + 8 * kMinute;
  ControlRun run(cfg, TargetFor(52.0, 0.12), start);
  run.RunTo(end);

  std::vector<std::pair<int64_t, std::string>> rotWant, rigWant;
  std::optional<std::pair<double, double>> last;
  int64_t lastAt = 0;
  bool split = false, wasTx = false, txDue = true;
  std::optional<long long> lastTx, lastRx;
  int64_t lastRxAt = 0;
  for (int64_t t = start; t <= end; t += kSecond) {
    const TrackSnapshot s = *run.At(t);
    double az = std::fmod(s.az, 360.0);
    if (az < 0) az += 360;
    const double wantAz = std::round(az * 10) / 10, wantEl = std::round(std::max(s.el, 0.0) * 10) / 10;
    const double daz = std::min(std::fabs(wantAz - (last ? last->first : 0)),
                                360 - std::fabs(wantAz - (last ? last->first : 0)));
    if (!last || (t - lastAt >= kSecond && (daz > 0.3 || std::fabs(wantEl - last->second) > 0.3))) {
      rotWant.push_back({t, "P " + Tenth(wantAz) + " " + Tenth(wantEl)});
      last = {wantAz, wantEl};
      lastAt = t;
    }
    const double own = cfg.rigFrequency * s.ownShift;
    const long long rx = std::llround(cfg.rigFrequency + own / 2), tx = std::llround(cfg.rigFrequency - own / 2);
    if (!split) {
      rigWant.push_back({t, "S 1 VFOB"});
      split = true;
    }
    if ((txDue || (s.transmitting && !wasTx)) && lastTx != tx) {
      rigWant.push_back({t, "I " + std::to_string(tx)});
      lastTx = tx;
      txDue = false;
    }
    if (!lastRx || (std::llabs(rx - *lastRx) >= 1 && t - lastRxAt >= kSecond)) {
      rigWant.push_back({t, "F " + std::to_string(rx)});
      lastRx = rx;
      lastRxAt = t;
    }
    if (s.transmitting && !wasTx) txDue = lastTx != tx;
    wasTx = s.transmitting;
  }
  EXPECT_EQ(run.Of(StationEvent::Kind::Sent, "ROT"), rotWant);
  EXPECT_EQ(run.Of(StationEvent::Kind::Sent, "RIG"), rigWant);
  ASSERT_GE(rotWant.size(), 5u);
  ASSERT_GE(rigWant.size(), 100u);  // at 10 GHz the receive frequency moves every second or two
  // Meanwhile the rotator was asked where it points, and the radio what it holds.
  EXPECT_TRUE(Has(rot.Lines(), "p"));
  EXPECT_TRUE(Has(rig.Lines(), "f"));
}

// The Moon seen from the home station, degrees, from the model itself.
struct MoonPlace {
  double az, el;
};
MoonPlace MoonSeen(const TrackTarget& target, int64_t micros) {
  const ClockReading r = ReadingOf(micros);
  const MoonView v = Ephemeris().Moon(MomentOf(r.year, r.month, r.day, r.hour, r.minute, r.second), target.home,
                                      nullptr, target.band);
  return {v.home.azimuth * 180 / kPiHere, v.home.elevation * 180 / kPiHere};
}

// Up as the track's figures have it: its positions are the program's
// degrees with two decimals, rounded up from half a hundredth below (so
// -0.012 reads 0.00).
bool Above(const TrackTarget& target, int64_t t) {
  return std::trunc(100 * MoonSeen(target, t).el + 0.5) / 100 >= 0;
}

// The first whole second from `from` at which the Moon's elevation crosses
// 0 degrees the way asked.
int64_t Crossing(const TrackTarget& target, int64_t from, bool rising) {
  bool above = Above(target, from);
  for (int64_t t = from + kMinute;; t += kMinute) {
    if (Above(target, t) != above && Above(target, t) == rising) {
      for (int64_t s = t - kMinute; s <= t; s += kSecond)
        if (Above(target, s) == rising) return s;
    }
    above = Above(target, t);
  }
}

struct RotatorMove {
  int64_t at;
  double az, el;
};
std::vector<RotatorMove> Moves(const ControlRun& run) {
  std::vector<RotatorMove> out;
  for (const auto& [at, text] : run.Of(StationEvent::Kind::Sent, "ROT")) {
    RotatorMove m{at, 0, 0};
    if (std::sscanf(text.c_str(), "P %lf %lf", &m.az, &m.el) == 2) out.push_back(m);
  }
  return out;
}

double AzStep(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// Sydney on 2024-03-20: the Moon rises in the east at about 05:50 UTC,
// transits through north at about 11:00 and sets in the west at about 15:50.
TEST(DishControl, ASouthernMoonThroughNorthOnA450DegreeRotatorAndOnOneTurn) {
  const TrackTarget sydney = TargetFor(-33.87, 151.21);
  const int64_t start = UtcMicros(2024, 3, 20, 5, 0, 0), end = UtcMicros(2024, 3, 20, 16, 30, 0);
  const int64_t rise = Crossing(sydney, start, true), set = Crossing(sydney, rise, false);
  int64_t transit = 0;  // the first second of the pass with the Moon west of north
  for (int64_t t = rise; t < set && !transit; t += kSecond / 1)
    if (MoonSeen(sydney, t).az > 180 && MoonSeen(sydney, t - kSecond).az < 180) transit = t;
  ASSERT_GT(transit, rise);
  for (const char* range : {"0-450", "0-360"}) {
    SCOPED_TRACE(range);
    FakeRotator rot;
    rot.kind = FakeRotator::Kind::CannotTell;  // fewer reads: the run is long
    StationConfig cfg;
    cfg.rotator = Endpoint{"127.0.0.1", rot.port()};
    cfg.azRange = *ParseAzimuthRange(range);
    ControlRun run(cfg, sydney, start);
    run.RunTo(end);
    const std::vector<RotatorMove> moves = Moves(run);
    ASSERT_GE(moves.size(), 100u);
    std::vector<size_t> swings;  // moves during the pass turning more than 90 degrees
    bool beyond360 = false;
    for (size_t i = 1; i < moves.size(); ++i) {
      const RotatorMove &a = moves[i - 1], &b = moves[i];
      EXPECT_GE(b.az, cfg.azRange.lo);
      EXPECT_LE(b.az, cfg.azRange.hi);
      if (a.at < rise || b.at > set) continue;
      if (std::fabs(b.az - a.az) > 90) swings.push_back(i);
      beyond360 |= b.az > 360;
      // A step is the Moon's own motion since the last one, within the
      // tolerance and the tenths the commands are given in.
      const double moon = AzStep(MoonSeen(sydney, b.at).az, MoonSeen(sydney, a.at).az);
      if (std::string(range) == "0-450") {
        EXPECT_LE(std::fabs(b.az - a.az), cfg.rotatorTolerance + moon + 0.11) << (b.at - start) / kSecond << " s";
      }
    }
    if (std::string(range) == "0-450") {
      EXPECT_TRUE(swings.empty()) << "swung round at " << (moves[swings.front()].at - start) / kSecond << " s";
      EXPECT_TRUE(beyond360);
      // The pass started on the upper turn: the turn was taken before the rise.
      const auto first = std::find_if(moves.begin(), moves.end(), [&](const RotatorMove& m) { return m.at >= rise; });
      ASSERT_NE(first, moves.end());
      EXPECT_GT(first->az, 360);
    } else {
      // One turn: the one swing round, at the transit.
      ASSERT_EQ(swings.size(), 1u);
      EXPECT_LE(moves[swings[0] - 1].at, transit);
      EXPECT_GE(moves[swings[0]].at, transit - kSecond);
      EXPECT_FALSE(beyond360);
    }
  }
}

// Cambridge, 2024-03-21: the Moon sets at about 05:10 UTC and rises again
// at about 14:20.
TEST(DishControl, ParkedAfterTheSetAndWaitingAtTheRisePointBeforeTheRise) {
  const TrackTarget cambridge = TargetFor(52.0, 0.12);
  const int64_t start = UtcMicros(2024, 3, 21, 4, 50, 0);
  const int64_t set = Crossing(cambridge, start, false), rise = Crossing(cambridge, set, true);
  ASSERT_GT(rise - set, 8 * 60 * kMinute);
  struct Case {
    const char* name;
    double parkAfter;
    bool parks;
  } cases[] = {{"back after 9 hours: parked", 30, true}, {"back within the time allowed: held", 600, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRotator rot;
    rot.kind = FakeRotator::Kind::CannotTell;
    StationConfig cfg;
    cfg.rotator = Endpoint{"127.0.0.1", rot.port()};
    cfg.park = ParkPosition{180, 90};
    cfg.parkAfterMinutes = c.parkAfter;
    cfg.prepositionMinutes = 10;
    ControlRun run(cfg, cambridge, start);
    run.RunTo(rise + 15 * kMinute, 2 * kSecond);
    const std::vector<RotatorMove> moves = Moves(run);
    std::vector<RotatorMove> between;
    for (const RotatorMove& m : moves)
      if (m.at >= set && m.at < rise) between.push_back(m);
    const auto notices = run.Of(StationEvent::Kind::Notice, "ROT");
    auto noticed = [&](const std::string& text) {
      for (const auto& [at, n] : notices)
        if (n == text) return at;
      return int64_t{-1};
    };
    ASSERT_EQ(between.size(), c.parks ? 2u : 1u);
    if (c.parks) {
      // Parked once the Moon is gone, and said.
      EXPECT_EQ(Tenth(between[0].az) + " " + Tenth(between[0].el), "180.0 90.0");
      EXPECT_LE(between[0].at - set, 2 * kMinute);
      EXPECT_GE(noticed("parked"), between[0].at);
    } else {
      EXPECT_GE(noticed("held: the target is out of view"), set);
    }
    // Ten minutes before the rise: where the Moon will come up, and waiting there.
    const RotatorMove& wait = between.back();
    EXPECT_NEAR(static_cast<double>(rise - wait.at) / kMinute, 10, 2.0 / 60);
    const MoonPlace at = MoonSeen(cambridge, rise);
    EXPECT_NEAR(wait.az, at.az, 0.15);
    EXPECT_NEAR(wait.el, std::max(at.el, 0.0), 0.15);
    EXPECT_GE(noticed("waiting at rise"), wait.at);
    // And from the rise on it follows.
    const auto after = std::find_if(moves.begin(), moves.end(), [&](const RotatorMove& m) { return m.at >= rise; });
    ASSERT_NE(after, moves.end());
    const RotatorMove& next = *after;
    EXPECT_NEAR(next.az, MoonSeen(cambridge, next.at).az, 1.1);
  }
}

// A target that stands still: the rotator's read-back against its command.
TargetAhead Fixed(double az, double el) {
  return [az, el](int64_t at) {
    TrackSnapshot s;
    s.clockMicros = at;
    s.az = az;
    s.el = el;
    s.moon = false;
    return std::optional<TrackSnapshot>(s);
  };
}

TEST(DishControl, TheRealRotatorIsReadBackWithTheOffsetsTakenOff) {
  Daemon rotd("rotctld", FreePort());
  if (!rotd.Running()) GTEST_SKIP() << "hamlib's rotctld not installed";
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rotd.port()};
  cfg.rotatorAzOffset = 2.0;
  cfg.rotatorElOffset = -1.0;
  // Near where the dummy starts (0, 0): it is there within a second or two.
  ControlRun run(cfg, Fixed(3.0, 2.0), 0);
  std::string status;
  for (int64_t until = 2 * kSecond; until <= 30 * kSecond; until += 2 * kSecond) {
    run.RunRealTime(until);
    status = run.control.StatusLine();
    if (status.rfind("ROT 3.0 2.0 ok at 3.0 2.0", 0) == 0) break;
  }
  // The command carries the offsets; the status line shows both without them.
  EXPECT_EQ(run.Of(StationEvent::Kind::Sent, "ROT").front().second, "P 5.0 1.0");
  EXPECT_EQ(status, "ROT 3.0 2.0 ok at 3.0 2.0  [F5] stop");
  std::istringstream told(Ask(rotd.port(), "p", 2));
  double az = 0, el = 0;
  told >> az >> el;
  EXPECT_NEAR(az, 5.0, 0.05);
  EXPECT_NEAR(el, 1.0, 0.05);
  // The read-back is in the log once a minute, offsets taken off.
  const auto heard = run.Of(StationEvent::Kind::Heard, "ROT");
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().first, run.Of(StationEvent::Kind::Sent, "ROT").front().first + kSecond);
}

TEST(DishControl, ARotatorThatStaysStillIsSaidNotToFollowUntilItCatchesUp) {
  FakeRotator rot;
  rot.kind = FakeRotator::Kind::HeldStill;
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rot.port()};
  ControlRun run(cfg, Fixed(100, 30), 0);
  run.RunTo(29 * kSecond, 100000);
  EXPECT_FALSE(run.control.Warning()) << run.control.StatusLine();
  EXPECT_EQ(run.control.StatusLine(), "ROT 100.0 30.0 ok at 10.0 20.0  [F5] stop");
  run.RunTo(40 * kSecond, 100000);
  EXPECT_TRUE(run.control.Warning());
  const auto notices = run.Of(StationEvent::Kind::Notice, "ROT");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].second, "not following: told 100.0 30.0, at 10.0 20.0");
  // Told at the first read-back 30 s after the first one far from the command.
  EXPECT_GE(notices[0].first, 31 * kSecond);
  EXPECT_LE(notices[0].first, 32 * kSecond);
  run.RunTo(60 * kSecond, 100000);
  EXPECT_EQ(run.control.StatusLine(), "ROT not following 100.0 30.0 ok at 10.0 20.0  [F5] stop");
  // It moves again.
  rot.kind = FakeRotator::Kind::Follows;
  run.RunTo(65 * kSecond, 100000);
  EXPECT_FALSE(run.control.Warning());
  EXPECT_EQ(run.Of(StationEvent::Kind::Notice, "ROT").back().second, "following again at 100.0 30.0");
  // The read-back is in the log once a minute.
  EXPECT_EQ(run.Of(StationEvent::Kind::Heard, "ROT").size(), 2u);
}

TEST(DishControl, ARotatorThatCannotTellItsPositionIsFollowedAsBefore) {
  FakeRotator rot;
  rot.kind = FakeRotator::Kind::CannotTell;
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", rot.port()};
  ControlRun run(cfg, Fixed(100, 30), 0);
  run.RunTo(120 * kSecond, 100000);
  // One move, said once that there is no read-back, no link failure.
  EXPECT_EQ(run.Of(StationEvent::Kind::Sent, "ROT").size(), 1u);
  EXPECT_EQ(run.Of(StationEvent::Kind::Down, "ROT").size(), 0u);
  const auto notices = run.Of(StationEvent::Kind::Notice, "ROT");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].second, "no read-back");
  EXPECT_EQ(run.control.StatusLine(), "ROT 100.0 30.0 ok, no read-back  [F5] stop");
  // Not asked again; told its position again as often as a silent link
  // is checked, so that a lost one shows.
  int reads = 0, moves = 0;
  for (const std::string& l : rot.Lines()) {
    reads += l == "p";
    moves += l == "P 100.0 30.0";
  }
  EXPECT_EQ(reads, 1);
  EXPECT_GE(moves, 11);
  EXPECT_LE(moves, 13);
}

// The operator's sky in station control, with the real rotctld behind a relay:
// never above antenna_max_el, and no chase behind the horizon profile.
TEST(DishControl, NeverAboveTheAntennasReachAndNoChaseBehindTheProfile) {
  Daemon rotd("rotctld", FreePort());
  if (!rotd.Running()) GTEST_SKIP() << "hamlib's rotctld not installed";
  std::mutex m;
  std::vector<std::string> relayed;
  DaemonConnection rotTo(rotd.port());
  FakeServer relay([&](const std::string& line) {
    {
      std::lock_guard<std::mutex> lock(m);
      relayed.push_back(line);
    }
    return rotTo.Ask(line, line == "p" ? 2 : 1) + "\n";
  });
  const TrackTarget cambridge = TargetFor(52.0, 0.12);
  // 2024-03-20 at 20:00 UTC the Moon stands about 55 degrees up in the south.
  const int64_t start = UtcMicros(2024, 3, 20, 20, 0, 0);
  {
    StationConfig cfg;
    cfg.rotator = Endpoint{"127.0.0.1", relay.port()};
    cfg.rotatorTolerance = 0.2;
    cfg.sky.antennaMaxEl = 40;
    ControlRun run(cfg, cambridge, start);
    run.RunTo(start + 20 * kMinute, 2 * kSecond);
    ASSERT_GT(MoonSeen(cambridge, start).el, 45);
    const std::vector<RotatorMove> moves = Moves(run);
    ASSERT_GE(moves.size(), 3u);
    for (const RotatorMove& mv : moves) EXPECT_LE(mv.el, 40.0);
    std::istringstream at(Ask(rotd.port(), "p", 2));
    double az = 0, el = 0;
    at >> az >> el;
    EXPECT_LE(el, 40.05);
  }
  {
    std::lock_guard<std::mutex> lock(m);
    relayed.clear();
  }
  // A wall of 70 degrees all round: the Moon is behind it for good.
  StationConfig cfg;
  cfg.rotator = Endpoint{"127.0.0.1", relay.port()};
  cfg.sky.profile = HorizonProfile({{0, 70}});
  ControlRun run(cfg, cambridge, start);
  run.RunTo(start + 10 * kMinute, 2 * kSecond);
  EXPECT_TRUE(Moves(run).empty());
  std::lock_guard<std::mutex> lock(m);
  EXPECT_FALSE(relayed.empty());
  for (const std::string& l : relayed) EXPECT_EQ(l, "p");
  EXPECT_EQ(run.control.StatusLine().rfind("ROT held ok at ", 0), 0u) << run.control.StatusLine();
}

// The radio's Doppler for a target at a fixed shift: own echoes 7000 Hz
// low, signals from the DX station 2500 Hz low, at 10368.1 MHz.
TargetAhead Shifted(double ownHz, double dxHz) {
  return [=](int64_t at) {
    TrackSnapshot s;
    s.clockMicros = at;
    s.az = 100;
    s.el = 30;
    s.haveDx = true;
    s.ownShift = ShiftPerHertz(ownHz, 10368100000);
    s.dxShift = ShiftPerHertz(dxHz, 10368100000);
    return std::optional<TrackSnapshot>(s);
  };
}

TEST(DishControl, TheTransverterOffsetReachesTheRealRadioInEveryDopplerMode) {
  struct Case {
    const char* doppler;
    DopplerMode mode;
    long long rx, tx;
  } cases[] = {
      {"off", DopplerMode::Off, 144100000, 144100000},
      {"own-echo", DopplerMode::OwnEcho, 144093000, 144100000},
      {"dx", DopplerMode::Dx, 144097500, 144100000},
      {"full", DopplerMode::Full, 144096500, 144103500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doppler);
    Daemon rigd("rigctld", FreePort());
    if (!rigd.Running()) GTEST_SKIP() << "hamlib's rigctld not installed";
    StationConfig cfg;
    cfg.rig = Endpoint{"127.0.0.1", rigd.port()};
    cfg.rigFrequency = 10368100000;
    cfg.rigOffsetHz = 10224000000;
    cfg.doppler = c.mode;
    cfg.ephemeris = EphemerisKind::Precise;  // no notice about the classic model
    ControlRun run(cfg, Shifted(-7000, -2500), 0);
    run.RunTo(3 * kSecond);
    EXPECT_EQ(Ask(rigd.port(), "f", 1), std::to_string(c.rx));
    if (c.mode != DopplerMode::Off) {
      EXPECT_EQ(Ask(rigd.port(), "i", 1), std::to_string(c.tx));
      // The status line shows the correction against the sky frequency.
      const long long shift = c.rx + 10224000000LL - 10368100000LL;
      EXPECT_EQ(run.control.StatusLine(),
                "RIG " + std::to_string(c.rx) + " " + (shift < 0 ? "" : "+") + std::to_string(shift) + "Hz ok  [F5] stop");
    }
  }
}

TEST(DishControl, ARadioRetunedByHandIsTakenOver) {
  Daemon rigd("rigctld", FreePort());
  if (!rigd.Running()) GTEST_SKIP() << "hamlib's rigctld not installed";
  StationConfig cfg;
  cfg.rig = Endpoint{"127.0.0.1", rigd.port()};
  cfg.rigFrequency = 144120000;
  cfg.doppler = DopplerMode::OwnEcho;
  double own = -400;  // Hz at 144.12 MHz
  ControlRun run(cfg,
                 [&](int64_t at) {
                   TrackSnapshot s = *Shifted(0, 0)(at);
                   s.ownShift = ShiftPerHertz(own, 144120000);
                   return std::optional<TrackSnapshot>(s);
                 },
                 0);
  run.RunTo(5 * kSecond);
  ASSERT_EQ(Ask(rigd.port(), "f", 1), "144119600");
  ASSERT_EQ(Ask(rigd.port(), "i", 1), "144120000");
  // The operator turns the radio 500 Hz up.
  ASSERT_EQ(Ask(rigd.port(), "F 144120100", 1), "RPRT 0");
  run.RunTo(70 * kSecond, 100000);
  const auto notices = run.Of(StationEvent::Kind::Notice, "RIG");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].second, "retuned by hand: sky 144120500");
  EXPECT_LE(notices[0].first, 61 * kSecond);  // read back within the minute
  // The radio stays where it was turned to, and its transmit side went with it.
  EXPECT_EQ(Ask(rigd.port(), "f", 1), "144120100");
  EXPECT_EQ(Ask(rigd.port(), "i", 1), "144120500");
  // From there on the Doppler correction goes on from the new sky frequency.
  own = -380;
  run.RunTo(75 * kSecond, 100000);
  EXPECT_EQ(Ask(rigd.port(), "f", 1), "144120120");
}

// One-minute periods, the home station transmitting in the even minutes, at
// 10 GHz with both ends corrected: the transmit frequency moves by hertz
// each second, so the middle of a period is told from its start.
TEST(DishControl, MidPeriodGivesTheRealRadioOneTransmitFrequencyPerPeriodForItsMiddle) {
  Daemon rigd("rigctld", FreePort());
  if (!rigd.Running()) GTEST_SKIP() << "hamlib's rigctld not installed";
  std::atomic<int64_t> now{0};
  std::mutex m;
  std::vector<std::pair<int64_t, std::string>> told;
  DaemonConnection rigTo(rigd.port());
  FakeServer relay([&](const std::string& line) {
    {
      std::lock_guard<std::mutex> lock(m);
      told.push_back({now.load(), line});
    }
    return rigTo.Ask(line, 1) + "\n";
  });
  StationConfig cfg;
  cfg.rig = Endpoint{"127.0.0.1", relay.port()};
  cfg.rigFrequency = 10368100000;
  cfg.doppler = DopplerMode::Full;
  cfg.txCorrection = TxCorrection::MidPeriod;
  cfg.ephemeris = EphemerisKind::Classic;
  const TrackTarget cambridge = TargetFor(52.0, 0.12);
  const int64_t start = UtcMicros(2024, 3, 20, 20, 0, 30);  // in a transmit period
  ControlRun run(cfg, cambridge, start);
  // The relay keeps the program moment each line came at.
  auto stepAt = [&](int64_t until) {
    for (int64_t t = run.Now(); t <= until; t += kSecond) {
      now = t;
      run.Step(t);
    }
  };
  stepAt(start + 5 * kMinute);
  std::vector<std::pair<int64_t, std::string>> lines;
  {
    std::lock_guard<std::mutex> lock(m);
    lines = told;
  }
  auto transmitting = [&](int64_t t) { return ReadingOf(t).minute % 2 == 0; };
  std::vector<std::pair<int64_t, std::string>> transmit;
  for (const auto& [t, line] : lines) {
    if (line.rfind("F ", 0) == 0 || line.rfind("I ", 0) == 0 || line.rfind("S ", 0) == 0) {
      EXPECT_FALSE(transmitting(t)) << line << " while transmitting, at " << (t - start) / kSecond << " s";
    }
    if (line.rfind("I ", 0) == 0) transmit.push_back({t, line});
  }
  // The periods from 20:02, 20:04 and 20:06 (the one in force at the start
  // is left alone): one each, in the receive minute before it.
  ASSERT_EQ(transmit.size(), 3u);
  for (size_t i = 0; i < transmit.size(); ++i) {
    const int64_t periodStart = UtcMicros(2024, 3, 20, 20, 2 + 2 * static_cast<int>(i), 0);
    EXPECT_LT(transmit[i].first, periodStart);
    EXPECT_GE(transmit[i].first, periodStart - kMinute);
    // The model at the middle of the period.
    const ClockReading mid = ReadingOf(periodStart + 30 * kSecond);
    const MoonView v = Ephemeris().Moon(MomentOf(mid.year, mid.month, mid.day, mid.hour, mid.minute, mid.second),
                                        cambridge.home, nullptr, -cfg.rigFrequency);
    EXPECT_NEAR(std::stod(transmit[i].second.substr(2)), cfg.rigFrequency - v.echoDoppler / 2, 1.0) << i;
    // Not the start's.
    const ClockReading first = ReadingOf(periodStart);
    const MoonView w = Ephemeris().Moon(
        MomentOf(first.year, first.month, first.day, first.hour, first.minute, first.second), cambridge.home, nullptr,
        -cfg.rigFrequency);
    EXPECT_GT(std::fabs(v.echoDoppler - w.echoDoppler) / 2, 5);
  }
  EXPECT_EQ("I " + Ask(rigd.port(), "i", 1), transmit.back().second);
}

}  // namespace
