// The follow rules of a real dish, without daemons: the new settings, the
// rotator's command with offsets and limits, the turn of a rotator of more
// than one turn, what the rotator does while the target is out of view, the
// look ahead to its rise, the read-back and the stall, and the radio's
// transverter offset and mid-period transmit frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "horizon/horizon_profile.h"
#include "station/azimuth_turns.h"
#include "station/follow.h"
#include "station/pass_outlook.h"
#include "station/read_back.h"
#include "station/rotator_aim.h"
#include "station/station_config.h"

namespace {

constexpr int64_t kSecond = 1000000;
constexpr int64_t kMinute = 60 * kSecond;

StationConfig Read(const std::map<std::string, std::string>& values, std::vector<std::string>& reports) {
  return ReadStationConfig(
      [&](const std::string& key) {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
      },
      reports);
}

TEST(DishConfig, NewSettingsDefaultToTodaysBehaviour) {
  std::vector<std::string> reports;
  const StationConfig c = Read({}, reports);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(c.rotatorStallSeconds, 30);
  EXPECT_EQ(c.rotatorAzOffset, 0);
  EXPECT_EQ(c.rotatorElOffset, 0);
  EXPECT_FALSE(c.park);
  EXPECT_EQ(c.parkAfterMinutes, 30);
  EXPECT_EQ(c.prepositionMinutes, 10);
  EXPECT_EQ(c.txCorrection, TxCorrection::PeriodStart);
  EXPECT_EQ(c.rigOffsetHz, 0);
  EXPECT_FALSE(c.sky.profile);
  EXPECT_EQ(c.sky.antennaMaxEl, 90);
}

TEST(DishConfig, EachNewSettingIsReadAndABadValueKeepsTheDefault) {
  struct Case {
    const char* key;
    const char* value;
    bool ok;
  } cases[] = {
      {"rotator_stall_s", "45", true},         {"rotator_stall_s", "0", false},
      {"rotator_stall_s", "x", false},         {"rotator_az_offset", "-2.5", true},
      {"rotator_az_offset", "31", false},      {"rotator_el_offset", "0.75", true},
      {"rotator_el_offset", "-30.5", false},   {"rotator_park", "180 90", true},
      {"rotator_park", "off", true},           {"rotator_park", "180", false},
      {"rotator_park", "400 10", false},       {"rotator_park", "10 95", false},
      {"rotator_park", "1 2 3", false},        {"rotator_park_after", "120", true},
      {"rotator_park_after", "-1", false},     {"rotator_preposition", "0", true},
      {"rotator_preposition", "121", false},   {"rig_tx_correction", "mid-period", true},
      {"rig_tx_correction", "middle", false},  {"rig_offset_hz", "10224000000", true},
      {"rig_offset_hz", "a lot", false},       {"rotator_az_range", "0-450", true},
      {"rotator_az_range", "0-300", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> reports;
    const StationConfig cfg = Read({{c.key, c.value}, {"rig_frequency", "10368100000"}}, reports);
    EXPECT_EQ(reports.empty(), c.ok) << c.key << " = " << c.value;
    if (!c.ok) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0], "SELVCORE.CFG: " + std::string(c.key) + " = " + c.value + ": not usable, ignored");
    }
  }
  std::vector<std::string> reports;
  const StationConfig c = Read({{"rotator_stall_s", "45"},
                                {"rotator_az_offset", "-2.5"},
                                {"rotator_el_offset", "0.75"},
                                {"rotator_park", "180 90"},
                                {"rotator_park_after", "120"},
                                {"rotator_preposition", "0"},
                                {"rig_tx_correction", "mid-period"},
                                {"rig_frequency", "10368100000"},
                                {"rig_offset_hz", "10224000000"}},
                               reports);
  EXPECT_EQ(c.rotatorStallSeconds, 45);
  EXPECT_EQ(c.rotatorAzOffset, -2.5);
  EXPECT_EQ(c.rotatorElOffset, 0.75);
  ASSERT_TRUE(c.park);
  EXPECT_EQ(c.park->az, 180);
  EXPECT_EQ(c.park->el, 90);
  EXPECT_EQ(c.parkAfterMinutes, 120);
  EXPECT_EQ(c.prepositionMinutes, 0);
  EXPECT_EQ(c.txCorrection, TxCorrection::MidPeriod);
  EXPECT_EQ(c.rigOffsetHz, 10224000000.0);
}

// An offset that would tune the radio to 0 Hz or below is refused.
TEST(DishConfig, AnOffsetBeyondTheSkyFrequencyIsRefused) {
  std::vector<std::string> reports;
  const StationConfig c = Read({{"rig_frequency", "144120000"}, {"rig_offset_hz", "144120000"}}, reports);
  EXPECT_EQ(c.rigOffsetHz, 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("rig_offset_hz"), std::string::npos);
}

TEST(AzimuthRangeText, OneTurnAndWiderRanges) {
  struct Case {
    const char* text;
    bool ok;
    double lo, hi;
  } cases[] = {
      {"0-360", true, 0, 360},       {"-180-180", true, -180, 180}, {"0-450", true, 0, 450},
      {"-180-540", true, -180, 540}, {"0-540", true, 0, 540},       {"90-450", true, 90, 450},
      {"0-300", false, 0, 0},        {"0-800", false, 0, 0},        {"-400-100", false, 0, 0},
      {"0--90", false, 0, 0},        {"0-", false, 0, 0},           {"-180", false, 0, 0},
      {"0-450x", false, 0, 0},       {"zero-360", false, 0, 0},     {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = ParseAzimuthRange(c.text);
    ASSERT_EQ(r.has_value(), c.ok) << c.text;
    if (!r) continue;
    EXPECT_EQ(r->lo, c.lo) << c.text;
    EXPECT_EQ(r->hi, c.hi) << c.text;
    EXPECT_EQ(r->WiderThanATurn(), c.hi - c.lo > 360) << c.text;
  }
}

TEST(RotatorCommand, OffsetsAndElevationLimits) {
  struct Case {
    double az, el, azOffset, elOffset, minEl, maxEl;
    AzimuthRange range;
    double wantAz, wantEl;
  } cases[] = {
      {120.04, 30.04, 0, 0, 0, 90, AzimuthRange::From0To360, 120.0, 30.0},
      {359.5, 10, 1.0, 0, 0, 90, AzimuthRange::From0To360, 0.5, 10},  // across north, folded
      {10, 10, -1.5, 0.5, 0, 90, AzimuthRange::From0To360, 8.5, 10.5},
      {190, 10, 2, -1, 0, 90, AzimuthRange::FromMinus180To180, -168, 9},
      {100, 75, 0, 0, 0, 60, AzimuthRange::From0To360, 100, 60},    // never above the antenna's reach
      {100, 59.5, 0, 1.0, 0, 60, AzimuthRange::From0To360, 100, 60},  // nor with the offset
      {100, -3, 0, 0, 5, 60, AzimuthRange::From0To360, 100, 5},       // never below the minimum
  };
  for (const Case& c : cases) {
    StationConfig cfg;
    cfg.rotatorAzOffset = c.azOffset;
    cfg.rotatorElOffset = c.elOffset;
    cfg.rotatorMinEl = c.minEl;
    cfg.sky.antennaMaxEl = c.maxEl;
    cfg.azRange = c.range;
    const Pointing p = RotatorCommand(cfg, c.az, c.el);
    EXPECT_DOUBLE_EQ(p.az, c.wantAz) << c.az << " " << c.el;
    EXPECT_DOUBLE_EQ(p.el, c.wantEl) << c.az << " " << c.el;
  }
}

// Passes as their azimuths a few minutes apart, and the turn a rotator of
// each range follows them on.
TEST(ChooseTurn, RangesAndPassSpans) {
  const std::vector<double> southernTransit{70, 40, 10, 340, 300, 270};  // decreasing through north
  const std::vector<double> northernSouth{100, 150, 200};                // through south
  const std::vector<double> eastThroughNorth{300, 340, 20, 60};          // increasing through north
  const std::vector<double> overlapZone{10, 45, 80};                     // where a 0-450 rotator has two turns
  const std::vector<double> wide450{0, 90, 180, 270, 0, 90};             // 450 degrees round
  const std::vector<double> wide400{100, 190, 280, 10, 100, 140};        // 400 degrees round
  struct Case {
    const char* name;
    const std::vector<double>* pass;
    const char* range;
    std::optional<double> antenna;
    double start;
    bool fits;
  } cases[] = {
      {"transit on 0-450", &southernTransit, "0-450", std::nullopt, 430, true},
      {"transit on 0-360", &southernTransit, "0-360", std::nullopt, 70, false},
      {"transit on -180-540, low turn", &southernTransit, "-180-540", std::nullopt, 70, true},
      {"transit on -180-540, near the antenna", &southernTransit, "-180-540", 400.0, 430, true},
      {"south on 0-450", &northernSouth, "0-450", std::nullopt, 100, true},
      {"east through north on 0-450", &eastThroughNorth, "0-450", std::nullopt, 300, true},
      {"overlap zone, antenna low", &overlapZone, "0-450", 20.0, 10, true},
      {"overlap zone, antenna high", &overlapZone, "0-450", 400.0, 370, true},
      {"450 round on 0-540", &wide450, "0-540", std::nullopt, 0, true},
      {"450 round on 0-450", &wide450, "0-450", std::nullopt, 0, true},
      {"400 round on 0-450, antenna high", &wide400, "0-450", 300.0, 100, false},
      {"450 round on -180-180", &wide450, "-180-180", std::nullopt, 0, false},
  };
  for (const Case& c : cases) {
    const TurnChoice t = ChooseTurn(*c.pass, *ParseAzimuthRange(c.range), c.antenna);
    EXPECT_DOUBLE_EQ(t.startAz, c.start) << c.name;
    EXPECT_EQ(t.fits, c.fits) << c.name;
  }
}

TEST(TurnKeeper, KeepsThePlannedTurnThroughNorthAndWaitsOnItBefore) {
  const AzimuthRange range = *ParseAzimuthRange("0-450");
  TurnKeeper keeper;
  keeper.Plan(430, 100 * kSecond, 200 * kSecond);
  // Before the pass: on the turn it starts on.
  EXPECT_DOUBLE_EQ(keeper.Azimuth(60, 50 * kSecond, range), 420);
  EXPECT_DOUBLE_EQ(keeper.Azimuth(250, 60 * kSecond, range), 250);  // only one turn there
  struct Step {
    double az;
    int64_t at;
    double want;
  } steps[] = {{70, 100, 430}, {50, 120, 410}, {0, 140, 360}, {350, 160, 350}, {270, 200, 270}};
  for (const Step& s : steps) EXPECT_DOUBLE_EQ(keeper.Azimuth(s.az, s.at * kSecond, range), s.want) << s.at;
  // After the pass it goes on from where it was, and round only at a stop.
  EXPECT_DOUBLE_EQ(keeper.Azimuth(200, 300 * kSecond, range), 200);
  EXPECT_DOUBLE_EQ(keeper.Azimuth(100, 400 * kSecond, range), 100);
  EXPECT_DOUBLE_EQ(keeper.Azimuth(10, 500 * kSecond, range), 10);
  EXPECT_DOUBLE_EQ(keeper.Azimuth(340, 600 * kSecond, range), 340);  // 0 reached: back the other way
}

HorizonProfile Flat(double el) { return HorizonProfile({{0, el}}); }

TrackSnapshot Target(double el, int64_t at = 0) {
  TrackSnapshot s;
  s.az = 100;
  s.el = el;
  s.up = el > -1;
  s.clockMicros = at;
  return s;
}

TEST(AimRotator, WhatTheRotatorDoesWhileTheTargetIsOutOfView) {
  struct Case {
    const char* name;
    bool park, profile, following;
    double el;                          // now; the profile is a flat 5 degrees
    std::optional<double> riseMinutes;  // within the look
    RotatorMode want;
  } cases[] = {
      {"no park, no profile: as always", false, false, true, -20, std::nullopt, RotatorMode::Follow},
      {"in view", true, true, true, 20, std::nullopt, RotatorMode::Follow},
      {"behind the profile, rise far", false, true, true, 3, std::nullopt, RotatorMode::Hold},
      {"behind the profile, rise near", false, true, true, 3, 8.0, RotatorMode::Rise},
      {"set, rise far: parked", true, false, true, -5, std::nullopt, RotatorMode::Park},
      {"set, back within the hour of parking", true, false, true, -5, 20.0, RotatorMode::Hold},
      {"set, back later than that", true, false, true, -5, 31.0, RotatorMode::Park},
      {"set, about to rise", true, false, true, -1, 9.5, RotatorMode::Rise},
      {"following off with a park position", true, false, false, 20, std::nullopt, RotatorMode::Park},
      {"following off without one", false, false, false, 20, std::nullopt, RotatorMode::Off},
  };
  for (const Case& c : cases) {
    StationConfig cfg;
    if (c.park) cfg.park = ParkPosition{180, 90};
    if (c.profile) cfg.sky.profile = Flat(5);
    const TrackSnapshot now = Target(c.el);
    PassOutlook outlook;
    outlook.inView = InView(cfg, now);
    if (c.riseMinutes) {
      outlook.riseAt = static_cast<int64_t>(*c.riseMinutes * kMinute);
      outlook.rise = Target(5.2, *outlook.riseAt);
    }
    const RotatorAim aim = AimRotator(cfg, c.following, now, &outlook);
    EXPECT_EQ(aim.mode, c.want) << c.name;
    if (aim.mode == RotatorMode::Rise) {
      EXPECT_DOUBLE_EQ(aim.toward->el, 5.2) << c.name;
    }
    if (aim.mode == RotatorMode::Park) {
      EXPECT_DOUBLE_EQ(aim.toward->el, 90) << c.name;
    }
  }
}

// A target whose elevation climbs half a degree a minute from -10 at 0 and
// turns down again at 60 minutes: in view over 0 degrees from 20 to 100.
std::optional<TrackSnapshot> Climbing(int64_t at) {
  const double minutes = static_cast<double>(at) / kMinute;
  TrackSnapshot s = Target(-10 + 0.5 * (minutes <= 60 ? minutes : 120 - minutes), at);
  s.az = std::fmod(90 + minutes, 360);
  return s;
}

TEST(LookAhead, FindsTheRiseToTheSecondAndFollowsThePassToItsEnd) {
  struct Case {
    const char* name;
    bool park;
    double minEl, profileEl;  // profile below -5: none
    double riseMinutes;
  } cases[] = {
      {"over 0 degrees", true, 0, -99, 20},
      {"over the profile", false, 0, 2, 24},
      {"over rotator_min_el with a park position", true, 5, -99, 30},
  };
  for (const Case& c : cases) {
    StationConfig cfg;
    if (c.park) cfg.park = ParkPosition{0, 90};
    cfg.rotatorMinEl = c.minEl;
    if (c.profileEl > -5) cfg.sky.profile = Flat(c.profileEl);
    const PassOutlook o = LookAhead(cfg, *Climbing(0), Climbing, 200, true);
    EXPECT_FALSE(o.inView) << c.name;
    ASSERT_TRUE(o.riseAt) << c.name;
    EXPECT_NEAR(static_cast<double>(*o.riseAt) / kMinute, c.riseMinutes, 1.0 / 60) << c.name;
    EXPECT_NEAR(o.rise->az, 90 + c.riseMinutes, 0.02) << c.name;
    EXPECT_EQ(o.passFrom, *o.riseAt);
    // Out of view again after 120 - rise minutes; the first minute seen out ends it.
    EXPECT_NEAR(static_cast<double>(o.passTo) / kMinute, 120 - c.riseMinutes, 1.01) << c.name;
    EXPECT_GE(o.passAzimuths.size(), static_cast<size_t>(118 - 2 * c.riseMinutes)) << c.name;
  }
  // Looking only as far as the aim needs: no rise within 10 minutes.
  StationConfig cfg;
  cfg.park = ParkPosition{0, 90};
  EXPECT_FALSE(LookAhead(cfg, *Climbing(0), Climbing, 10, false).riseAt);
}

TEST(ReadBack, PositionAnswers) {
  struct Case {
    std::vector<std::string> lines;
    bool ok;
    double az, el;
  } cases[] = {
      {{"123.400000", "45.600000"}, true, 123.4, 45.6},
      {{" -12.5", "0"}, true, -12.5, 0},
      {{"123.4"}, false, 0, 0},
      {{"123.4", "x"}, false, 0, 0},
      {{"nan", "1"}, false, 0, 0},
      {{"1", "2", "3"}, false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto p = ParsePosition(c.lines);
    ASSERT_EQ(p.has_value(), c.ok) << c.lines.front();
    if (p) {
      EXPECT_DOUBLE_EQ(p->az, c.az);
      EXPECT_DOUBLE_EQ(p->el, c.el);
    }
  }
  EXPECT_DOUBLE_EQ(PointingApart({359.5, 10}, {0.5, 10.2}), 1.0);  // across north
}

TEST(StallWatch, SaysOnceWhenTheRotatorStaysBehindAndWhenItCatchesUp) {
  StationConfig cfg;
  cfg.rotatorTolerance = 1;
  cfg.rotatorStallSeconds = 30;
  StallWatch w;
  const Pointing told{100, 30};
  using C = StallWatch::Change;
  EXPECT_EQ(w.Heard(cfg, {101.5, 30}, told, 0), C::None);  // within twice the tolerance
  EXPECT_EQ(w.Heard(cfg, {90, 30}, told, 1 * kSecond), C::None);
  EXPECT_EQ(w.Heard(cfg, {90, 30}, told, 30 * kSecond), C::None);  // 29 s behind
  EXPECT_EQ(w.Heard(cfg, {90, 30}, told, 31 * kSecond), C::Stalled);
  EXPECT_TRUE(w.Stalled());
  EXPECT_EQ(w.Heard(cfg, {91, 30}, told, 40 * kSecond), C::None);
  EXPECT_EQ(w.Heard(cfg, {99, 31.5}, told, 50 * kSecond), C::Caught);
  EXPECT_FALSE(w.Stalled());
  // Behind again: the count starts afresh.
  EXPECT_EQ(w.Heard(cfg, {100, 20}, told, 60 * kSecond), C::None);
  EXPECT_EQ(w.Heard(cfg, {100, 20}, told, 89 * kSecond), C::None);
}

// 10368.1 MHz through a 144 MHz radio: own echoes 7000 Hz low (3500 each
// way), signals from the DX station 2500 Hz low.
TEST(TuneRig, TheTransverterOffsetInEveryDopplerMode) {
  StationConfig cfg;
  cfg.rigFrequency = 10368100000;
  cfg.rigOffsetHz = 10224000000;
  TrackSnapshot now;
  now.ownShift = ShiftPerHertz(-7000, 10368100000);
  now.dxShift = ShiftPerHertz(-2500, 10368100000);
  now.haveDx = true;
  struct Case {
    DopplerMode mode;
    int64_t rx, tx;
  } cases[] = {
      {DopplerMode::Off, 144100000, 144100000},
      {DopplerMode::OwnEcho, 144093000, 144100000},
      {DopplerMode::Dx, 144097500, 144100000},
      {DopplerMode::Full, 144096500, 144103500},
  };
  for (const Case& c : cases) {
    cfg.doppler = c.mode;
    const RigTuning t = TuneRig(cfg, now);
    EXPECT_EQ(t.rx, c.rx) << static_cast<int>(c.mode);
    EXPECT_EQ(t.tx, c.tx) << static_cast<int>(c.mode);
  }
}

// Transmit periods of a minute from 60 s to 120 s and from 180 s to 240 s;
// the Doppler shift drifts a hertz a second.
TEST(RigFollower, MidPeriodSetsOneTransmitFrequencyPerPeriodBeforeItForItsMiddle) {
  StationConfig cfg;
  cfg.rigFrequency = 10368100000;
  cfg.doppler = DopplerMode::Full;
  cfg.txCorrection = TxCorrection::MidPeriod;
  auto at = [](int64_t s) {
    TrackSnapshot t;
    t.clockMicros = s * kSecond;
    t.ownShift = ShiftPerHertz(-7000.0 + 2.0 * static_cast<double>(s), 10368100000);  // tx moves a hertz a second
    const int64_t cycle = s % 120;
    t.txFromMicros = (s - cycle + 60) * kSecond;  // the period in force or the next
    t.txToMicros = t.txFromMicros + 60 * kSecond;
    t.transmitting = cycle >= 60;
    t.receiving = !t.transmitting;
    return t;
  };
  RigFollower f;
  std::vector<std::pair<int64_t, std::string>> sent;
  for (int64_t s = 0; s < 300; ++s) {
    const TrackSnapshot now = at(s);
    const TrackSnapshot middle = at((now.txFromMicros + now.txToMicros) / 2 / kSecond);
    for (const std::string& c : f.Next(cfg, now, &middle)) {
      f.Sent(c, now);
      sent.push_back({s, c});
    }
    f.Observe(cfg, now, &middle);
  }
  std::vector<std::pair<int64_t, std::string>> transmit;
  for (const auto& [s, c] : sent) {
    EXPECT_FALSE(at(s).transmitting) << c << " at " << s << " s, while transmitting";
    if (c.rfind("I ", 0) == 0) transmit.push_back({s, c});
  }
  // One before each of the periods from 60, 180 and 300 s, for 90, 210 and 330 s.
  ASSERT_EQ(transmit.size(), 3u);
  const int64_t middles[] = {90, 210, 330};
  for (size_t i = 0; i < 3; ++i) {
    const double own = -7000.0 + 2.0 * static_cast<double>(middles[i]);
    EXPECT_EQ(transmit[i].second, "I " + std::to_string(std::llround(10368100000 - own / 2))) << i;
  }
  EXPECT_EQ(transmit[0].first, 0);    // at the start, in the receive period
  EXPECT_EQ(transmit[1].first, 120);  // as the receive period before it starts
  EXPECT_EQ(transmit[2].first, 240);
}

}  // namespace
