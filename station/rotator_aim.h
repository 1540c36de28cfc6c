#pragma once
// What the rotator does about the target: follow it, hold still while it is
// out of view, wait for it at the point where it comes into view, or rest
// at the park position.
#include <optional>

#include "station/pass_outlook.h"

enum class RotatorMode { Off, Follow, Hold, Rise, Park };

struct RotatorAim {
  RotatorMode mode = RotatorMode::Off;
  // The true direction to point at (Follow, Rise) or the park position (Park).
  std::optional<Pointing> toward;
};

// The aim for now. Following switched off parks the antenna when there is a
// park position. A hidden target is waited for at its rise point within
// rotator_preposition minutes of the rise; with a park position the antenna
// is parked while the rise is more than rotator_park_after minutes away (or
// beyond the look); otherwise it holds still. Without an outlook a hidden
// target is held.
RotatorAim AimRotator(const StationConfig& cfg, bool following, const TrackSnapshot& now,
                      const PassOutlook* outlook);

// How far the outlook has to look for the aim, minutes.
int AimLookMinutes(const StationConfig& cfg);
