#pragma once
// The moment shown by the source and offset screens: the clock, or the clock
// shifted by the operator in steps of minutes.
#include <string>

#include "astro/moment.h"
#include "console/keyboard.h"

struct ShownMoment {
  ClockReading utc;
  int localHour = 0, localMinute = 0, localSecond = 0;  // home local time, no date
  bool adjusted = false;
};

// The clock now, as UTC and home local time.
ShownMoment ClockMoment();

// Minutes a key shifts the moment by: "+" 10, PgUp 60, "-" -10, PgDn -60;
// 0 for any other key.
int ShiftMinutes(KeyType key);

// Shifts both times by whole minutes, carrying into hours and (for UTC) the
// date; the local time wraps within the day.
void ShiftMoment(ShownMoment& m, int minutes);

// "hhmm:ss", leading zeros.
std::string HhmmSs(int hour, int minute, int second);
// "Jan" ... "Dec".
std::string MonthAbbreviation(int month);
