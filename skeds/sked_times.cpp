#include "skeds/sked_times.h"

#include <cmath>
#include <cstdio>

#include "shared/civil_date.h"

namespace {

constexpr long kSecondsPerDay = 86400;
// Day number 0 is 1979 December 31.
constexpr int64_t kDayNumberEpoch = DaysFromCivil(1979, 12, 31);

std::string Two(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

SkedTime TimeOf(double dn, long second) {
  long day = second / kSecondsPerDay;
  long rest = second % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --day;
  }
  const CivilDate d = CivilFromDays(kDayNumberEpoch + static_cast<int64_t>(std::floor(dn)) + day);
  return {d.year, d.month, d.day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
          static_cast<int>(rest % 60)};
}

std::string DayText(double dn) {
  const SkedTime t = TimeOf(dn, 0);
  return std::to_string(t.year) + "-" + Two(t.month) + "-" + Two(t.day);
}

std::string MinuteText(double dn, long minute) {
  const SkedTime t = TimeOf(dn, minute * 60);
  return std::to_string(t.year) + "-" + Two(t.month) + "-" + Two(t.day) + " " + Two(t.hour) + ":" + Two(t.minute);
}

std::string ClockText(long second) {
  const SkedTime t = TimeOf(0, second);
  return Two(t.hour) + ":" + Two(t.minute) + ":" + Two(t.second);
}
