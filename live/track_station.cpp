#include "live/track_station.h"

#include <string>
#include <vector>

#include "astro/angles.h"
#include "console/colour_roles.h"
#include "console/crt.h"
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
TrackSnapshot ScreenSnapshot() {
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
  return s;
}
}  // namespace

TrackStation::TrackStation() : control_(TrackStationConfig()) {}

void TrackStation::Step(const TrackLocals& locals) {
  if (!Configured() || !locals.calculated) return;
  last_ = ScreenSnapshot();
  control_.Update(*last_);
  std::string line = control_.StatusLine();
  line.resize(StationControl::StatusWidth, ' ');
  WriteAt(22, 1, line, Role::LinkStatus);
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
  control_.Update(*awayNow_);
}
