#pragma once
// One DX station's common minutes with the home station (the Moon up at both
// by the planner's rule, under the home minutes' sky) and their lower
// elevations (the home one apparent with refraction on), worked out in the
// order of time as far as they are asked for, from the home station's shared
// minutes and the DX station's own Moon.
#include <vector>

#include "skeds/home_minutes.h"

class CommonMinutes {
 public:
  // From minute `first` on (-1: the last minute of the day before the first
  // day, which tells whether a window at the first 00:00 opened earlier).
  CommonMinutes(HomeMinutes& home, const Station& dx, SkedMinute first = -1);

  SkedMinute First() const { return first_; }
  bool Common(SkedMinute g);
  // The lower of the two elevations shown at a common minute (degrees) when
  // it has been worked out; NaN when not.
  double KnownLowEl(SkedMinute g);
  // The same, worked out now when it was not (and kept).
  double LowEl(SkedMinute g);

 private:
  void Advance(SkedMinute end);
  size_t Index(SkedMinute g) const { return static_cast<size_t>(g - first_); }
  double DxShownEl(SkedMinute g);

  HomeMinutes& home_;
  Station dx_;
  SkedMinute first_, next_;
  std::vector<uint8_t> common_;
  std::vector<double> lowEl_;
  // The DX station's Moon as last worked out, and the last minute it surely holds for.
  StationMinute dxView_;
  SkedMinute dxKnownTo_;
  SkedMinute lastSample_;
};
