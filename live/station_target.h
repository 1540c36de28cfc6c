#pragma once
// What the station control follows while the track screen itself does not
// run (a screen opened from it is waiting for the operator), and what it
// looks ahead at: the target and the stations as the track had them, worked
// out afresh for each moment.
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

// The same target for the same stations, with the same periods.
bool SameTargetAndPeriods(const TrackTarget& a, const TrackTarget& b);

// The track's target from the shared state.
TrackTarget CurrentTrackTarget();

// The target at a UTC reading as the station control takes it; clockMicros is
// the program's clock; nothing for a source number without a place. The
// shared state is neither read nor written.
std::optional<TrackSnapshot> TargetSnapshot(const TrackTarget& target, const ClockReading& utc,
                                            int64_t clockMicros);

// The transmit period in force at a UTC reading, or else the next one, on
// the program's clock (the Moon only: other targets have no periods).
void SetTransmitWindow(TrackSnapshot& s, int period, int tx, const ClockReading& utc);

// The target at any moment of the program's clock, counted on from the UTC
// reading `utc` taken at `clockMicros`.
TargetAhead TargetAheadOf(const TrackTarget& target, const ClockReading& utc, int64_t clockMicros);
