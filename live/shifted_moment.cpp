#include "live/shifted_moment.h"

#include "console/colour_roles.h"
#include "console/format.h"
#include "live/cells.h"
#include "live/live_clock.h"

ShownMoment ClockMoment() {
  ShownMoment m;
  m.utc = LiveUtcNow();
  const ClockReading local = LiveLocalNow();
  m.localHour = local.hour;
  m.localMinute = local.minute;
  m.localSecond = local.second;
  return m;
}

int ShiftMinutes(KeyType key) {
  switch (key) {
    case PlusKey: return 10;
    case PgUp: return 60;
    case MinusKey: return -10;
    case PgDn: return -60;
    default: return 0;
  }
}

namespace {
// Minutes into range, the surplus into the hour.
void CarryMinutes(int& hour, int& minute) {
  while (minute >= 60) {
    minute -= 60;
    ++hour;
  }
  while (minute < 0) {
    minute += 60;
    --hour;
  }
}
}  // namespace

void ShiftMoment(ShownMoment& m, int minutes) {
  m.utc.minute += minutes;
  CarryMinutes(m.utc.hour, m.utc.minute);
  Date_Carry(m.utc);
  m.localMinute += minutes;
  CarryMinutes(m.localHour, m.localMinute);
  m.localHour = ((m.localHour % 24) + 24) % 24;
}

bool MomentKey(ShownMoment& m, KeyType key) {
  if (key == SpaceKey) {
    m.adjusted = false;
    return true;
  }
  if (const int minutes = ShiftMinutes(key); minutes != 0) {
    ShiftMoment(m, minutes);
    m.adjusted = true;
  }
  return false;
}

void WriteUtcMoment(const ShownMoment& m, int timeX, int dateX, int y) {
  const Role role = m.adjusted ? Role::ShiftedClock : Role::Clock;
  WriteAt(timeX, y, " UTC " + HhmmSs(m.utc.hour, m.utc.minute, m.utc.second) + " ", role);
  WriteAt(dateX, y,
          " " + std::to_string(m.utc.day) + " " + MonthAbbreviation(m.utc.month) + " " + std::to_string(m.utc.year) +
              " ",
          role);
}

std::string HhmmSs(int hour, int minute, int second) {
  return FmtZero(hour, 2) + FmtZero(minute, 2) + ":" + FmtZero(second, 2);
}

std::string MonthAbbreviation(int month) {
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "   ";
}
