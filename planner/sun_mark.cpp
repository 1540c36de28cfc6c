#include "planner/sun_mark.h"

#include <algorithm>
#include <cmath>

bool SunNearAtSomeMinute(int first, int count, double limit, const std::function<double(int)>& separation) {
  const int end = first + count;
  int m = first;
  while (m < end) {
    const double apart = separation(m) - limit;
    if (apart <= 0) return true;
    // Minutes that cannot close the distance yet are stepped over.
    const double steps = apart / kSeparationDegreesPerMinute;
    m += steps >= 2 && std::isfinite(steps) ? static_cast<int>(std::min<double>(steps, end - m)) : 1;
  }
  return false;
}
