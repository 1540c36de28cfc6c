#pragma once
// The options several commands share, read from the invocation into the
// shared state or into plain values. Each failure names the option.
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/failure.h"
#include "cli/records.h"
#include "cli/station_arg.h"
#include "cli/table_stream.h"
#include "cli/utc_moment.h"

// --format text|csv|json.
Outcome ReadFormat(const Invocation& inv, Format& out);
// --home: the home station of the shared state (default: the settings'),
// and the station it is. A station found only by a fallback (a country
// prefix for a call sign) is named on standard error; --exact refuses it.
Outcome ReadHome(const Invocation& inv, NamedStation& home);
Outcome ReadHome(const Invocation& inv);
// Every --dx given, resolved, with fallbacks as for --home.
Outcome ReadDxStations(const Invocation& inv, std::vector<NamedStation>& out);
// The same for a command that works with one DX station and needs it: the
// first --dx given; without one, "<command> needs a --dx STATION".
Outcome ReadNeededDx(const Invocation& inv, std::string_view command, NamedStation& out);
// --band and --freq into B and BAND (default: the band setting).
Outcome ReadBand(const Invocation& inv);
// --from, --to or --days, --step (default: today, one day, the interval setting).
Outcome ReadRange(const Invocation& inv, TableRange& out);
// --from, --to or --days alone (default: today and `defaultDays` days), at
// most maxDays days (and --days at most 36600).
Outcome ReadDays(const Invocation& inv, TableRange& out, long defaultDays, long maxDays);
// --at, or the clock now.
Outcome ReadMoment(const Invocation& inv, UtcDateTime& out);
// --target moon|sun|N (default: the Moon).
Outcome ReadTarget(const Invocation& inv, int& source);

// The system clock, UTC.
UtcDateTime ClockNow();
// Offset of the home station's local time from UTC, minutes (zone and summer time).
int HomeOffsetMinutes();
int DxOffsetMinutes();
