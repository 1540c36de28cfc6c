#pragma once
// The track's word on the home station's own horizon: while the Moon is
// above the tables' horizon line but behind the horizon profile, row 14 says
// so left of the own Doppler line and, right of it, when the Moon will clear
// the profile (hh:mm UTC). The home elevation in the large digits is the
// apparent one when refraction is on.
#include <cstdint>
#include <optional>

#include "astro/moment.h"
#include "horizon/operator_sky.h"

// How far ahead the rise over the profile is looked for, minutes.
inline constexpr int kProfileRiseSearchMinutes = 24 * 60;

struct TrackHorizon {
  OperatorSky sky;     // the settings' sky, read as the track opens
  bool shown = false;  // the notice is on the screen
  // The whole UTC minute (minutes since 1970) the rise was last looked for
  // from, and what was found: minutes from it, or none within the search.
  int64_t searchedFrom = INT64_MIN;
  std::optional<int> clearsIn;
};

// The sky of SELVCORE.CFG for the track (its faults were told at start).
OperatorSky TrackOperatorSky();

// The home elevation the track shows, radians: apparent when refraction is
// on, the true one otherwise.
double ShownHomeElevation(const OperatorSky& sky, double trueEl);

// After each calculation: the notice for the Moon at the UTC reading, or the
// notice cleared (any other target, no profile, the Moon over it or down).
void ShowHorizonNotice(TrackHorizon& horizon, const ClockReading& utc);

// "Behind your horizon" and "Clears it hh:mm UTC" (or "Not over it in 24 h").
inline constexpr const char* kBehindText = "Behind your horizon";
