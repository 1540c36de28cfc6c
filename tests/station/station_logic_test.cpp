#include <gtest/gtest.h>

#include <map>

#include "station/endpoint.h"
#include "station/follow.h"
#include "station/station_config.h"

namespace {

TEST(Endpoint, ParsesHostAndPort) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  } cases[] = {
      {"127.0.0.1:4533", true, "127.0.0.1", 4533}, {"localhost:4532", true, "localhost", 4532},
      {"[::1]:4533", true, "::1", 4533},           {"127.0.0.1", false, "", 0},
      {":4533", false, "", 0},                     {"host:0", false, "", 0},
      {"host:65536", false, "", 0},                {"host:45x", false, "", 0},
      {"a b:1", false, "", 0},                     {"::1:4533", false, "", 0},
  };
  for (const Case& c : cases) {
    const auto e = ParseEndpoint(c.text);
    ASSERT_EQ(e.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(e->host, c.host);
      EXPECT_EQ(e->port, c.port);
    }
  }
}

StationConfig Read(std::map<std::string, std::string> values, std::vector<std::string>& reports) {
  return ReadStationConfig(
      [&](const std::string& key) {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
      },
      reports);
}

TEST(StationConfig, EverythingOffByDefault) {
  std::vector<std::string> reports;
  const StationConfig c = Read({}, reports);
  EXPECT_FALSE(c.rotator);
  EXPECT_FALSE(c.rig);
  EXPECT_EQ(c.rotatorTolerance, 1.0);
  EXPECT_EQ(c.rotatorMinEl, 0.0);
  EXPECT_EQ(c.azRange, AzimuthRange::From0To360);
  EXPECT_FALSE(c.rotatorOnlyInReceive);
  EXPECT_EQ(c.doppler, DopplerMode::Off);
  EXPECT_TRUE(reports.empty());
}

TEST(StationConfig, ReadsEverySettingAndReportsBadOnes) {
  std::vector<std::string> reports;
  const StationConfig c = Read({{"rotator", "127.0.0.1:4533"},
                                {"rotator_tolerance", "2.5"},
                                {"rotator_min_el", "5"},
                                {"rotator_az_range", "-180-180"},
                                {"rotator_only_in_receive", "yes"},
                                {"rig", "127.0.0.1:4532"},
                                {"rig_frequency", "144120000"},
                                {"doppler", "full"}},
                               reports);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(c.rotator->port, 4533);
  EXPECT_EQ(c.rotatorTolerance, 2.5);
  EXPECT_EQ(c.rotatorMinEl, 5);
  EXPECT_EQ(c.azRange, AzimuthRange::FromMinus180To180);
  EXPECT_TRUE(c.rotatorOnlyInReceive);
  EXPECT_EQ(c.rig->port, 4532);
  EXPECT_EQ(c.rigFrequency, 144120000);
  EXPECT_EQ(c.doppler, DopplerMode::Full);

  const StationConfig bad = Read({{"rotator", "nowhere"}, {"rotator_tolerance", "1,5"}, {"doppler", "some"}}, reports);
  EXPECT_EQ(reports.size(), 3u);
  EXPECT_FALSE(bad.rotator);
  EXPECT_EQ(bad.rotatorTolerance, 1.0);
  EXPECT_EQ(bad.doppler, DopplerMode::Off);
}

// A rig without its sked frequency would be sent to 0 Hz: it stays off.
TEST(StationConfig, ARigWithoutItsFrequencyStaysOff) {
  std::vector<std::string> reports;
  const StationConfig c = Read({{"rig", "127.0.0.1:4532"}, {"doppler", "own-echo"}}, reports);
  EXPECT_FALSE(c.rig);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "SELVCORE.CFG: rig needs rig_frequency (Hz), rig left off");
  const StationConfig zero = Read({{"rig", "127.0.0.1:4532"}, {"rig_frequency", "0"}}, reports);
  EXPECT_FALSE(zero.rig);
}

TEST(FoldAzimuth, IntoEitherRange) {
  struct Case {
    double az;
    AzimuthRange range;
    double want;
  } cases[] = {
      {370, AzimuthRange::From0To360, 10},         {-10, AzimuthRange::From0To360, 350},
      {360, AzimuthRange::From0To360, 0},          {190, AzimuthRange::FromMinus180To180, -170},
      {180, AzimuthRange::FromMinus180To180, 180}, {-90, AzimuthRange::FromMinus180To180, -90},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FoldAzimuth(c.az, c.range), c.want) << c.az;
}

constexpr int64_t kSecond = 1000000;

TEST(RotatorFollower, MovesOnlyBeyondToleranceAtMostOnceASecond) {
  StationConfig cfg;
  cfg.rotatorTolerance = 1.0;
  RotatorFollower f;
  TrackSnapshot now;
  now.az = 100, now.el = 20, now.clockMicros = 0;
  auto first = f.Next(cfg, now);
  ASSERT_TRUE(first);
  f.Sent(*first, now.clockMicros);

  now.clockMicros = 10 * kSecond;
  now.az = 100.9;  // within the tolerance
  EXPECT_FALSE(f.Next(cfg, now));
  now.az = 101.2;
  EXPECT_TRUE(f.Next(cfg, now));
  now.clockMicros = first ? 10 * kSecond : 0;
  f.Sent({101.2, 20}, now.clockMicros);
  now.az = 110;
  now.clockMicros += kSecond / 2;  // too soon after the last move
  EXPECT_FALSE(f.Next(cfg, now));
  now.clockMicros += kSecond / 2;
  EXPECT_TRUE(f.Next(cfg, now));
}

TEST(RotatorFollower, NeverBelowMinimumElevationAndWrapsAzimuth) {
  StationConfig cfg;
  cfg.rotatorMinEl = 5;
  RotatorFollower f;
  TrackSnapshot now;
  now.az = 359.6, now.el = -12;
  const auto p = f.Next(cfg, now);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->el, 5);
  f.Sent(*p, 0);
  now.clockMicros = 5 * kSecond;
  now.az = 0.3;  // 0.7 degrees across north: no move
  EXPECT_FALSE(f.Next(cfg, now));
}

TEST(RotatorFollower, OnlyInReceivePeriods) {
  StationConfig cfg;
  cfg.rotatorOnlyInReceive = true;
  RotatorFollower f;
  TrackSnapshot now;
  now.az = 120, now.el = 30;
  now.transmitting = true;
  EXPECT_FALSE(f.Next(cfg, now));
  now.transmitting = false;
  now.receiving = true;
  EXPECT_TRUE(f.Next(cfg, now));
}

TEST(TuneRig, EachDopplerMode) {
  // Sked frequency 144 120 000 Hz on the Moon; own echoes shifted by -400 Hz
  // (so -200 Hz each way), signals from the DX station by -150 Hz.
  StationConfig cfg;
  cfg.rigFrequency = 144120000;
  TrackSnapshot now;
  now.ownShift = ShiftPerHertz(-400, 144120000);
  now.dxShift = ShiftPerHertz(-150, 144120000);
  now.haveDx = true;
  struct Case {
    DopplerMode mode;
    int64_t rx, tx;
    bool split;
  } cases[] = {
      {DopplerMode::Off, 144120000, 144120000, false},
      {DopplerMode::OwnEcho, 144119600, 144120000, true},
      {DopplerMode::Dx, 144119850, 144120000, true},
      {DopplerMode::Full, 144119800, 144120200, true},
  };
  for (const Case& c : cases) {
    cfg.doppler = c.mode;
    const RigTuning t = TuneRig(cfg, now);
    EXPECT_EQ(t.rx, c.rx) << static_cast<int>(c.mode);
    EXPECT_EQ(t.tx, c.tx) << static_cast<int>(c.mode);
    EXPECT_EQ(t.split, c.split);
  }
  now.moon = false;  // the Sun or a radio source: no Doppler to follow
  EXPECT_EQ(TuneRig(cfg, now).rx, 144120000);
}

TEST(RigFollower, TransmitFrequencyChangesOnlyAsATransmitPeriodStarts) {
  StationConfig cfg;
  cfg.rigFrequency = 144120000;
  cfg.doppler = DopplerMode::Full;
  RigFollower f;
  TrackSnapshot now;
  now.ownShift = ShiftPerHertz(-400, 144120000);
  auto send = [&](const std::vector<std::string>& cmds) {
    for (const auto& c : cmds) f.Sent(c, now);
    f.Observe(cfg, now);
    return cmds;
  };
  EXPECT_EQ(send(f.Next(cfg, now)), (std::vector<std::string>{"S 1 VFOB", "I 144120200", "F 144119800"}));

  // Doppler drifts while transmitting: the receive side follows, the transmit side waits.
  now.transmitting = true;
  send(f.Next(cfg, now));
  now.clockMicros = 2 * kSecond;
  now.ownShift = ShiftPerHertz(-380, 144120000);
  EXPECT_EQ(send(f.Next(cfg, now)), (std::vector<std::string>{"F 144119810"}));
  now.transmitting = false;
  now.receiving = true;
  now.clockMicros = 60 * kSecond;
  EXPECT_TRUE(send(f.Next(cfg, now)).empty());
  now.receiving = false;
  now.transmitting = true;  // the next transmit period
  now.clockMicros = 120 * kSecond;
  EXPECT_EQ(send(f.Next(cfg, now)), (std::vector<std::string>{"I 144120190"}));
}

}  // namespace
