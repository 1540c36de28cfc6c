#include "station/rotator_aim.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kMinuteMicros = 60e6;

RotatorAim Parked(const StationConfig& cfg) { return {RotatorMode::Park, Pointing{cfg.park->az, cfg.park->el}}; }
}  // namespace

int AimLookMinutes(const StationConfig& cfg) {
  return static_cast<int>(std::ceil(std::max(cfg.parkAfterMinutes, cfg.prepositionMinutes))) + 1;
}

RotatorAim AimRotator(const StationConfig& cfg, bool following, const TrackSnapshot& now,
                      const PassOutlook* outlook) {
  if (!following) return cfg.park ? Parked(cfg) : RotatorAim{};
  if (!Hidden(cfg, now)) return {RotatorMode::Follow, Pointing{now.az, now.el}};
  if (!outlook) return {RotatorMode::Hold, std::nullopt};
  const std::optional<double> minutesToRise =
      outlook->riseAt ? std::optional<double>((*outlook->riseAt - now.clockMicros) / kMinuteMicros) : std::nullopt;
  if (minutesToRise && *minutesToRise <= cfg.prepositionMinutes && outlook->rise)
    return {RotatorMode::Rise, Pointing{outlook->rise->az, outlook->rise->el}};
  if (cfg.park && (!minutesToRise || *minutesToRise > cfg.parkAfterMinutes)) return Parked(cfg);
  return {RotatorMode::Hold, std::nullopt};
}
