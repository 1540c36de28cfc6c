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

// A key for the moment: Space puts it back on the clock and gives true (the
// clock is to be read again before the next position); the shift keys move it
// and mark it adjusted; any other key leaves it alone.
bool MomentKey(ShownMoment& m, KeyType key);

// " UTC hhmm:ss " at (timeX, y) and " d Mon yyyy " at (dateX, y), light red
// while the moment is adjusted, white on the clock.
void WriteUtcMoment(const ShownMoment& m, int timeX, int dateX, int y);

// "hhmm:ss", leading zeros.
std::string HhmmSs(int hour, int minute, int second);
// "Jan" ... "Dec".
std::string MonthAbbreviation(int month);
