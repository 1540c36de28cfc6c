#pragma once
// When the Moon, above the tables' horizon but behind the home station's own,
// next rises over the profile: a search minute by minute ahead.
#include <functional>
#include <optional>

#include "horizon/operator_sky.h"

// The Moon as seen from home some whole minutes ahead of now: true
// topocentric elevation and azimuth (degrees), and whether the tables' own
// rule has it up.
struct HomeMoon {
  double elevationDeg = 0;
  double azimuthDeg = 0;
  bool up = false;
};
using HomeMoonAt = std::function<HomeMoon(int minutesAhead)>;

// Whether the Moon is behind the profile: up by the tables' rule, but below
// the home station's horizon (as planning sees it, refraction included).
bool BehindProfile(const OperatorSky& sky, const HomeMoon& moon);

// The first minute from now (0 included) at which the Moon is up and clears
// the profile, looking at most limitMinutes ahead; none when it does not
// within them, or when there is no profile.
std::optional<int> MinutesUntilOverProfile(const OperatorSky& sky, const HomeMoonAt& moonAt, int limitMinutes);
