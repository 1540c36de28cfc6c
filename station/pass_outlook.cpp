#include "station/pass_outlook.h"

#include "horizon/profile_rise.h"
#include "horizon/visibility.h"

namespace {
constexpr int64_t kMinute = 60000000;
constexpr int64_t kSecond = 1000000;
}  // namespace

bool OverHorizon(const OperatorSky& sky, const TrackSnapshot& target) {
  if (sky.profile) return target.up && !BehindProfile(sky, HomeMoon{target.el, target.az, target.up});
  return HomeElevationDeg(sky, target.el) >= 0;
}

bool InView(const StationConfig& cfg, const TrackSnapshot& target) {
  if (!OverHorizon(cfg.sky, target)) return false;
  return !cfg.park || HomeElevationDeg(cfg.sky, target.el) >= cfg.rotatorMinEl;
}

bool Hidden(const StationConfig& cfg, const TrackSnapshot& target) {
  return (cfg.park || cfg.sky.profile) && !InView(cfg, target);
}

PassOutlook LookAhead(const StationConfig& cfg, const TrackSnapshot& now, const TargetAhead& ahead, int minutes,
                      bool wholePass) {
  PassOutlook out;
  out.inView = InView(cfg, now);
  if (!ahead) return out;
  bool inPass = out.inView;
  if (inPass) {
    out.passFrom = now.clockMicros;
    out.passAzimuths.push_back(now.az);
  }
  int64_t before = now.clockMicros;  // the last moment looked at out of view
  for (int m = 1; m <= minutes; ++m) {
    const int64_t t = now.clockMicros + m * kMinute;
    const std::optional<TrackSnapshot> s = ahead(t);
    if (!s) break;
    const bool seen = InView(cfg, *s);
    if (!inPass && seen && !out.riseAt) {
      // The rise between the last minute out of view and this one, to the second.
      int64_t lo = before, hi = t;
      TrackSnapshot at = *s;
      while (hi - lo > kSecond) {
        const int64_t mid = lo + (hi - lo) / 2 / kSecond * kSecond;
        const std::optional<TrackSnapshot> x = ahead(mid);
        if (!x || mid <= lo) break;
        if (InView(cfg, *x)) {
          hi = mid;
          at = *x;
        } else {
          lo = mid;
        }
      }
      out.riseAt = hi;
      out.rise = at;
      if (!wholePass) return out;
      inPass = true;
      out.passFrom = hi;
      out.passAzimuths.push_back(at.az);
    }
    if (inPass && !seen) {
      out.passTo = t;
      return out;
    }
    if (inPass) out.passAzimuths.push_back(s->az);
    if (!seen) before = t;
  }
  if (inPass) out.passTo = now.clockMicros + minutes * kMinute;
  return out;
}
