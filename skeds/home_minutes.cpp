#include "skeds/home_minutes.h"

#include "shared/state.h"

DayAndMinute SplitMinute(SkedMinute g) {
  long day = g / kMinutesPerDay;
  long minute = g % kMinutesPerDay;
  if (minute < 0) {
    minute += kMinutesPerDay;
    --day;
  }
  return {day, static_cast<int>(minute)};
}

HomeMinutes::HomeMinutes(const Station& home, double firstDn, double minElDeg, const OperatorSky* sky)
    : home_(home), firstDn_(firstDn), minElDeg_(minElDeg), sky_(sky) {}

UtcMoment HomeMinutes::MomentOf(SkedMinute g) {
  // MinuteMoment's, with the year of each day found once.
  const DayAndMinute d = SplitMinute(g);
  const double dn = firstDn_ + static_cast<double>(d.day);
  auto year = years_.find(d.day);
  if (year == years_.end()) year = years_.emplace(d.day, MinuteMoment(dn, 0).siderealYear).first;
  return {dn, MinuteHours(d.minute), year->second};
}

const HomeMinutes::DayViews& HomeMinutes::Day(long day) {
  if (last_ && day == lastDay_) return *last_;
  auto& slot = days_[day];
  if (!slot) {
    slot = std::make_unique<DayViews>();
    EphemerisModel& model = Ephemeris();
    // A minute whose state surely holds from the one before is not asked
    // for while the Moon is down: no window can need its elevation.
    StationMinute before;
    for (int m = 0; m < kMinutesPerDay; ++m) {
      StationMinute& v = (*slot)[static_cast<size_t>(m)];
      if (before.holdsFor > 0 && !before.up) {
        v = before;
        --v.holdsFor;
      } else {
        const Sighting sight = model.Moon(MomentOf(day * kMinutesPerDay + m), home_, nullptr, state.BAND).home;
        v = PlannerViewOf(sight, minElDeg_, sky_, StationSide::Home);
      }
      before = v;
    }
  }
  lastDay_ = day;
  last_ = slot.get();
  return *last_;
}
