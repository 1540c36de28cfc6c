#pragma once
// The station control of the track screen: it follows the target on every
// pass of the track, and goes on while a screen opened from the track (the
// source list, the DX choice, the spatial offsets, the pulse count) waits
// for the operator, from the target as the track had it. The status line
// stands in row 1 of the track itself.
#include <cstdint>
#include <functional>
#include <optional>

#include "live/station_target.h"
#include "live/track_screen.h"
#include "station/station_control.h"

class TrackStation {
 public:
  TrackStation();  // the settings of SELVCORE.CFG

  bool Configured() const { return control_.Configured(); }
  void ToggleFollow() { control_.ToggleFollow(); }
  // The rotator or the radio follows the target (F5 has not stopped them).
  bool Following() const { return Configured() && control_.Following(); }

  // One pass of the track: what the screen has calculated goes to the
  // daemons, and the status line is shown.
  void Step(const TrackLocals& locals);

  // Runs a screen opened from the track, following meanwhile.
  void WhileAway(const std::function<void()>& screen);

  // F6: the rotator's offsets from its read-back with the antenna peaked on
  // the target by hand, then the question whether to save them, asked
  // through `away` (which runs a screen opened from the track).
  void Calibrate(const std::function<void(const std::function<void()>&)>& away);

 private:
  void Away();  // one step while the other screen waits
  // Tells the control when the track has another target.
  void Watch(const TrackTarget& target);

  StationControl control_;
  std::optional<TrackSnapshot> last_;  // of the last pass of the track
  std::optional<TrackTarget> target_;  // the one followed
  std::optional<ClockReading> upFor_;  // the calculation `up_` belongs to
  bool up_ = true;
  TrackTarget away_;
  std::optional<TrackSnapshot> awayNow_;
  int64_t awaySecond_ = 0;
};
