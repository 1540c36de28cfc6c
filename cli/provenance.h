#pragma once
// Where a command's figures come from: the ephemeris model in force and how
// each station was found. These go at the end of a row, so that readers of
// the columns before them keep working.
#include <string>
#include <string_view>

#include "cli/records.h"
#include "cli/station_arg.h"

// "classic" or "precise", as SELVCORE.CFG names them.
std::string_view ModelName();
// The first line of a text output: "# model: classic".
std::string ModelComment();

// The grid square of a station: the locator it was given as, or the square
// its position lies in.
std::string StationGrid(const NamedStation& st);

// home_source and dx_source (missing without a DX station).
void AddSources(Record& r, const NamedStation& home, const NamedStation* dx);
// model.
void AddModel(Record& r);
// The stations themselves: call, grid, latitude and longitude (degrees,
// north and east positive) and source of each, home first, then dx (missing
// without a DX station).
void AddStations(Record& r, const NamedStation& home, const NamedStation* dx);
