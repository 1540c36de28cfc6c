#pragma once
// The stations a ranking takes by default: those of the station list
// EMEDUBUS.TXT on the band in use, and the operator's own entries of the
// station database (421 on). Pure: the caller reads the files.
#include <optional>
#include <string_view>
#include <vector>

#include "locations/station_file.h"
#include "skeds/sked_station.h"

// The first entry of the database that is the operator's own.
inline constexpr int kFirstUserEntry = 421;

// The band of the settings in force (B, else the frequency BAND), in MHz as
// the band table names it.
int BandInUseMHz();

// One station per call sign of the list: its line for the band (MHz) when it
// has one, else a line whose band field gives no frequency at all; calls
// whose every line names another band are left out, and so is a heading line
// (call field "Call"). A station whose grid field is no locator is kept, with
// why.
std::vector<SkedStation> CallListStations(std::string_view text, int bandMHz);

// The entries from kFirstUserEntry to membership that are stations (not
// headings), each with its position, or why it has none.
std::vector<SkedStation> UserDatabaseStations(const MemberArray& members, int membership);

// Both, the call list first; a database entry whose call sign the list
// already has is left out (the call list is where a call sign is looked up
// first).
std::vector<SkedStation> DefaultSkedStations(const std::optional<std::string>& callList, int bandMHz,
                                             const MemberArray& members, int membership);
