#pragma once
// What the station control follows while the track screen itself does not
// run (a screen opened from it is waiting for the operator): the target and
// the stations as the track had them, worked out afresh each second.
#include <cstdint>
#include <optional>

#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "station/follow.h"

struct TrackTarget {
  int source = 1;  // 1 the Moon, 2 the Sun, or a fixed source
  Station home;
  std::optional<Station> dx;
  double band = 0;  // BAND: the carrier the Doppler figures are worked out for
  int period = 1, tx = 1;
};

// The track's target from the shared state.
TrackTarget CurrentTrackTarget();

// The target at a UTC reading as the station control takes it; clockMicros is
// the program's clock; nothing for a source number without a place. The
// shared state is left as it was, so that the screen that is open finds its
// own values untouched.
std::optional<TrackSnapshot> TargetSnapshot(const TrackTarget& target, const ClockReading& utc,
                                            int64_t clockMicros);
