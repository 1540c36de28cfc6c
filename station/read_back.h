#pragma once
// The rotator's own word on where it points: its answer to "p", and whether
// it keeps up with what it was told.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "station/follow.h"

// The two lines of degrees of an answer to "p" (azimuth, elevation);
// nothing for anything else.
std::optional<Pointing> ParsePosition(const std::vector<std::string>& lines);

// How far apart two positions point, degrees: the larger of the azimuth
// (the shorter way round) and the elevation difference.
double PointingApart(const Pointing& a, const Pointing& b);

// The rotator is not following when its read-back stays more than twice the
// tolerance from the command for rotator_stall_s seconds (program clock)
// while it answers; it follows again once the read-back is back within that.
class StallWatch {
 public:
  enum class Change { None, Stalled, Caught };
  Change Heard(const StationConfig& cfg, const Pointing& readBack, const Pointing& command, int64_t clockMicros);
  bool Stalled() const { return stalled_; }
  void Reset() { *this = StallWatch{}; }

 private:
  std::optional<int64_t> farSince_;
  bool stalled_ = false;
};
