#pragma once
// The calendar side of sked moments: a day number and seconds from its
// 00:00 UTC as a date and time, and the short texts the lists and sheets
// print.
#include <string>

struct SkedTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Seconds (any number, negative before) from 00:00 UTC of day number dn.
SkedTime TimeOf(double dn, long second);

// "2001-12-03".
std::string DayText(double dn);
// "2001-12-03 13:24", a minute (any number) from 00:00 of day dn.
std::string MinuteText(double dn, long minute);
// "13:24:00", seconds from 00:00 of the day (the day is not shown).
std::string ClockText(long second);
