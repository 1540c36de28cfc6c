#include "planner/window_ahead.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "planner/minute_sweep.h"

namespace {

// The common minutes from a minute of a first day on, each day swept by the
// planner's own sweep as far as it is asked for (an hour at a time); the
// first day from that minute, the others from 00:00.
class CommonMinutes {
 public:
  CommonMinutes(double firstDn, int firstMinute, double minElDeg, const OperatorSky* sky)
      : firstDn_(firstDn), firstMinute_(firstMinute), minElDeg_(minElDeg), sky_(sky) {}

  // Minute k counted from 00:00 of the first day (k >= the first minute).
  bool At(long k) {
    const auto day = static_cast<size_t>(k / kMinutesPerDay);
    const int minute = static_cast<int>(k % kMinutesPerDay);
    while (days_.size() <= day) {
      const double dn = firstDn_ + static_cast<double>(days_.size());
      days_.push_back(std::make_unique<Day>(dn, minElDeg_, days_.empty() ? firstMinute_ : 0, sky_));
    }
    Day& d = *days_[day];
    if (minute >= d.sweep.Next()) d.sweep.Advance(std::min(kMinutesPerDay, (minute / 60 + 1) * 60));
    return d.minutes.up[static_cast<size_t>(minute)] == kBothUp;
  }

  DayMinute Of(long k) const {
    return {firstDn_ + static_cast<double>(k / kMinutesPerDay), static_cast<int>(k % kMinutesPerDay)};
  }

 private:
  struct Day {
    Day(double dn, double minElDeg, int first, const OperatorSky* sky) : sweep(dn, minElDeg, minutes, first, sky) {}
    DayMinutes minutes;
    DaySweep sweep;
  };
  double firstDn_;
  int firstMinute_;
  double minElDeg_;
  const OperatorSky* sky_;
  std::vector<std::unique_ptr<Day>> days_;
};

}  // namespace

WindowAhead FindWindowAhead(double dn, int minute, const PlannerSettings& settings) {
  CommonMinutes common(dn, minute, settings.minElDeg, settings.Sky());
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
