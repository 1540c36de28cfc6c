#pragma once
// The stations a sked command plans for: those named with --dx and in the
// --list file, or else the station list and the operator's database entries.
#include <vector>

#include "cli/arguments.h"
#include "cli/failure.h"
#include "cli/station_arg.h"
#include "skeds/sked_station.h"

// A station of the command line as a sked station.
SkedStation SkedStationOf(const NamedStation& st);

// Every --dx, then every station of the --list file (one STATION a line;
// blank lines are passed over, and comments: "#" not followed by a digit to
// the end of the line, also after a station). A line that
// names no station is reported on standard error with its number and left
// out; `listFault` is then the failure of the first such line, for the exit
// status, after the rest has been planned. With neither option: the stations
// of EMEDUBUS.TXT on the band in use and the entries of EME2.DAT from 421 on.
Outcome ReadSkedStations(const Invocation& inv, std::vector<SkedStation>& out, Outcome& listFault);
