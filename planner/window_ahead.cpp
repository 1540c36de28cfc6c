#include "planner/window_ahead.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "planner/minute_sweep.h"

namespace {

// The common minutes from minute 0 of a first day on, each day swept by the
// planner's own sweep as far as it is asked for (an hour at a time).
class CommonMinutes {
 public:
  CommonMinutes(double firstDn, double minElDeg) : firstDn_(firstDn), minElDeg_(minElDeg) {}

  // Minute k counted from 00:00 of the first day.
  bool At(long k) {
    const auto day = static_cast<size_t>(k / kMinutesPerDay);
    const int minute = static_cast<int>(k % kMinutesPerDay);
    while (days_.size() <= day) days_.push_back(std::make_unique<Day>(firstDn_ + static_cast<double>(days_.size()), minElDeg_));
    Day& d = *days_[day];
    if (minute >= d.swept) {
      d.swept = std::min(kMinutesPerDay, (minute / 60 + 1) * 60);
      d.sweep.Advance(d.swept);
    }
    return d.minutes.up[static_cast<size_t>(minute)] == kBothUp;
  }

  DayMinute Of(long k) const {
    return {firstDn_ + static_cast<double>(k / kMinutesPerDay), static_cast<int>(k % kMinutesPerDay)};
  }

 private:
  struct Day {
    Day(double dn, double minElDeg) : sweep(dn, minElDeg, minutes) {}
    DayMinutes minutes;
    DaySweep sweep;
    int swept = 0;
  };
  double firstDn_, minElDeg_;
  std::vector<std::unique_ptr<Day>> days_;
};

}  // namespace

WindowAhead FindWindowAhead(double dn, int minute, const PlannerSettings& settings) {
  CommonMinutes common(dn, settings.minElDeg);
  const long now = minute;
  WindowAhead w;
  // The first minute from `from` on (up to `limit`) that is common or not.
  auto first = [&](long from, long limit, bool isCommon) {
    for (long k = from; k <= limit; ++k)
      if (common.At(k) == isCommon) return k;
    return -1L;
  };
  long start = now;
  if (common.At(now)) {
    w.kind = WindowAhead::Kind::Now;
  } else {
    start = first(now + 1, now + kWindowLookAheadMinutes, true);
    if (start < 0) return w;
    w.kind = WindowAhead::Kind::Next;
    w.start = common.Of(start);
  }
  const long end = first(start + 1, start + kWindowLookAheadMinutes, false);
  if (end < 0) return w;
  w.endKnown = true;
  w.end = common.Of(end);
  if (w.kind == WindowAhead::Kind::Now) {
    w.minutesLeft = static_cast<int>(end - now);
  } else {
    w.lengthMinutes = static_cast<int>(end - start);
  }
  return w;
}
