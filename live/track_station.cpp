#include "live/track_station.h"

#include <charconv>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "config/config.h"
#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "config/config_rewrite.h"
#include "live/cells.h"
#include "live/live_clock.h"
#include "live/servicing_platform.h"
#include "shared/state.h"
#include "station/station_config.h"

namespace {

StationConfig TrackStationConfig() {
  std::vector<std::string> reports;  // unusable values leave their device off
  return LoadStationConfig(reports);
}

int64_t ProgramMicros() { return CurrentPlatform().NowMicros() + ClockOffsetMicros(); }

// What the track has calculated, as the station control takes it.
TrackSnapshot ScreenSnapshot(const ClockReading& utc) {
  TrackSnapshot s;
  s.clockMicros = ProgramMicros();
  s.az = FNA(state.HMAZ);
  s.el = FNA(state.HMEL);
  s.moon = state.Source == 1;
  s.receiving = state.Cal == 1 && state.Sequence == 1;
  s.transmitting = state.Cal == 1 && state.Sequence == 2;
  s.haveDx = !state.DXQTH.empty();
  // The screen's Doppler figures are for the band; the radio's are for its own frequency.
  s.ownShift = ShiftPerHertz(state.D1, state.BAND);
  s.dxShift = ShiftPerHertz(state.D2, state.BAND);
  SetTransmitWindow(s, state.Period, state.Tx, utc);
  return s;
}

// Degrees as SELVCORE.CFG holds them: two decimals, no sign for positive values.
std::string OffsetText(double v) {
  char buf[32];
  const auto [end, err] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return err == std::errc() ? std::string(buf, end) : "0.00";
}

std::string Signed(double v) { return (v < 0 ? "" : "+") + OffsetText(v); }

void ShowStatus(std::string line, bool warning) {
  line.resize(StationControl::StatusWidth, ' ');
  // A warning while the rotator does not follow.
  WriteAt(22, 1, line, warning ? Role::Warning : Role::LinkStatus);
}
}  // namespace

TrackStation::TrackStation() : control_(TrackStationConfig()) {}

void TrackStation::Watch(const TrackTarget& target) {
  if (target_ && !SameTargetAndPeriods(*target_, target)) control_.TargetChanged();
  target_ = target;
}

void TrackStation::Step(const TrackLocals& locals) {
  if (!Configured() || !locals.calculated) return;
  const ClockReading utc = LiveUtcNow();
  last_ = ScreenSnapshot(utc);
  const TrackTarget target = CurrentTrackTarget();
  Watch(target);
  // Whether the target is up by the tables' own rule, once a calculation.
  if (upFor_ != locals.lastCalculated) {
    upFor_ = locals.lastCalculated;
    const auto then = TargetSnapshot(target, locals.lastCalculated, last_->clockMicros);
    up_ = !then || then->up;
  }
  last_->up = up_;
  control_.Update(*last_, TargetAheadOf(target, utc, last_->clockMicros));
  ShowStatus(control_.StatusLine(), control_.Warning());
}

void TrackStation::WhileAway(const std::function<void()>& screen) {
  if (!Configured()) {
    screen();
    return;
  }
  away_ = CurrentTrackTarget();
  awayNow_ = last_;
  awaySecond_ = INT64_MIN;
  const ServicedWaits serviced([this] { Away(); });
  screen();
}

void TrackStation::Away() {
  // The target moves by the second; the links are served at every step.
  const ClockReading utc = LiveUtcNow();
  const int64_t micros = ProgramMicros();
  if (const int64_t second = ReadingSeconds(utc); second != awaySecond_) {
    awaySecond_ = second;
    if (auto now = TargetSnapshot(away_, utc, micros)) awayNow_ = now;
  }
  if (!awayNow_) return;  // nothing calculated yet, nothing to follow
  awayNow_->clockMicros = micros;
  Watch(away_);
  control_.Update(*awayNow_, TargetAheadOf(away_, utc, micros));
}

void TrackStation::Calibrate(const std::function<void(const std::function<void()>&)>& away) {
  if (!Configured()) return;
  const auto target = TargetSnapshot(CurrentTrackTarget(), LiveUtcNow(), ProgramMicros());
  if (!target || !control_.Calibrate(*target).empty()) return;  // why not stands on the status line
  const StationConfig& c = control_.Config();
  const std::string az = OffsetText(c.rotatorAzOffset), el = OffsetText(c.rotatorElOffset);
  // In force for the rest of the run, saved or not.
  PutConfigValue("rotator_az_offset", az);
  PutConfigValue("rotator_el_offset", el);
  bool save = false;
  away([&] {
    ShowStatus("ROT offsets az " + Signed(c.rotatorAzOffset) + " el " + Signed(c.rotatorElOffset) +
                   ": save to SELVCORE.CFG? Y/N",
               false);
    save = AnsweredYes();
  });
  if (!save) {
    control_.Say("offsets in force, not saved");
    return;
  }
  std::string why;
  if (RewriteConfigValues(ConfigPath(), {{"rotator_az_offset", az}, {"rotator_el_offset", el}}, why)) {
    control_.Say("offsets saved to SELVCORE.CFG");
  } else {
    control_.Say("offsets not saved: SELVCORE.CFG " + why);
  }
}
