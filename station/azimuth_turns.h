#pragma once
// The turn of a rotator whose range is wider than one turn (0-450, -180-540):
// which of the azimuths that point one way a pass is followed on, so that it
// runs through north (or south) without reaching a stop and never swings
// round while the target is in view.
#include <cstdint>
#include <optional>
#include <vector>

#include "station/station_config.h"

// The azimuth pointing the same way as `az` (degrees, any turn) that lies in
// the range and is nearest `near`.
double NearestInRange(double az, double near, const AzimuthRange& range);

// The azimuths of a pass, in time order, followed step by step the shorter
// way round: a path that may go below 0 or beyond 360.
std::vector<double> UnwrapPath(const std::vector<double>& azimuths);

struct TurnChoice {
  double startAz = 0;  // where the pass starts, in the range
  bool fits = true;    // the whole pass stays within the stops from there
};

// The turn for a pass (its azimuths in time order, the first one now or at
// the rise): the start from which the whole pass stays in the range, the one
// nearest the antenna when there are two; when there is none, the start
// nearest the antenna (the least swing), which reaches a stop on the way.
TurnChoice ChooseTurn(const std::vector<double>& passAzimuths, const AzimuthRange& range,
                      std::optional<double> antennaAz);

// Keeps the rotator on the turn chosen for a pass while it follows the
// target, and between passes on the turn of the next one.
class TurnKeeper {
 public:
  // The pass from `fromMicros` to `toMicros` (program clock) starts at `startAz`.
  void Plan(double startAz, int64_t fromMicros, int64_t toMicros);
  bool Planned(int64_t nowMicros) const { return plan_ && nowMicros <= plan_->to; }
  // The azimuth to command for the target at `az` now.
  double Azimuth(double az, int64_t nowMicros, const AzimuthRange& range);
  // Where the antenna was last sent by this keeper, if anywhere.
  std::optional<double> Last() const { return last_; }
  void Forget();

 private:
  struct Pass {
    double startAz;
    int64_t from, to;
  };
  std::optional<Pass> plan_;
  std::optional<double> last_;
  bool inPass_ = false;
};
