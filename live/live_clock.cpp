#include "live/live_clock.h"

#include "console/crt.h"

ClockReading ReadClockConsistent() {
  uint16_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  GetDateAndTime(y, mo, d, h, mi, s);
  return {y, mo, d, h, mi, s};
}

ClockReading LiveUtcNow() { return Computer_Reading_to_UTC(ReadClockConsistent()); }

ClockReading LiveLocalNow() { return Computer_Reading_to_Home_Local(ReadClockConsistent()); }

int64_t ReadingSeconds(const ClockReading& c) {
  const int64_t y = c.year - (c.month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (c.month + (c.month > 2 ? -3 : 9)) + 2) / 5 + c.day - 1;
  const int64_t days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
  return days * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
}
