#pragma once
// Dates and moments of the command line: ISO 8601 in UTC, read from the
// options and written into the output rows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CivilDate {
  int year = 0, month = 0, day = 0;
};

struct UtcDateTime {
  CivilDate date;
  int hour = 0, minute = 0, second = 0;
};

// The years the program's date entry takes.
inline constexpr int kFirstYear = 1600;
inline constexpr int kLastYear = 3000;

// "YYYY-MM-DD", optionally followed by "THH:MM", by "THH:MM:SS" when seconds
// are allowed, and by "Z". Nothing for any other text or for a date or time
// that does not exist.
std::optional<UtcDateTime> ParseUtcMoment(std::string_view text, bool allowSeconds);

// Days since 1970-01-01 and back.
int64_t DaysSinceEpoch(const CivilDate& d);
CivilDate DateOfEpochDay(int64_t days);

// Microseconds since 1970 and back (a moment before 1970 is negative).
int64_t MicrosOf(const UtcDateTime& m);
UtcDateTime MomentOfMicros(int64_t micros);

// The day of a table row: DN counts days from 1980 January 0.
CivilDate DateOfDayNumber(double dn);

// "2024-03-20T20:00:00Z" and "2024-03-20".
std::string IsoUtc(const UtcDateTime& m);
std::string IsoDate(const CivilDate& d);
// A local time of a UTC moment shifted by `offsetMinutes`, with its offset:
// "2024-03-20T21:00:00+01:00".
std::string IsoLocal(const UtcDateTime& utc, int offsetMinutes);
