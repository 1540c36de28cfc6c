#include "live/live_clock.h"

#include "console/crt.h"
#include "shared/civil_date.h"

ClockReading ReadClockConsistent() {
  uint16_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  GetDateAndTime(y, mo, d, h, mi, s);
  return {y, mo, d, h, mi, s};
}

ClockReading LiveUtcNow() { return Computer_Reading_to_UTC(ReadClockConsistent()); }

ClockReading LiveLocalNow() { return Computer_Reading_to_Home_Local(ReadClockConsistent()); }

int64_t ReadingSeconds(const ClockReading& c) {
  return DaysFromCivil(c.year, c.month, c.day) * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
}
