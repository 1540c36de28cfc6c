#pragma once
// The commands of the command line. Each reads the options it takes, does
// its work and writes its rows to standard output.
#include "cli/arguments.h"
#include "cli/failure.h"
#include "cli/station_arg.h"

Outcome RunNow(const Invocation& inv);
Outcome RunMoon(const Invocation& inv);
Outcome RunWindows(const Invocation& inv);
Outcome RunChart(const Invocation& inv);
Outcome RunSun(const Invocation& inv);
Outcome RunChart(const Invocation& inv);
Outcome RunGrid(const Invocation& inv);
Outcome RunDistance(const Invocation& inv);
Outcome RunFollow(const Invocation& inv);
Outcome RunInit(const Invocation& inv);
Outcome RunSkeds(const Invocation& inv);
Outcome RunSked(const Invocation& inv);

// The settings file and the options every calculation takes: the home
// station, the band, SELVCORE.CFG (whose refused lines go to standard error).
// The home station it read is handed back for the outputs that name it.
Outcome PrepareCalculation(const Invocation& inv, NamedStation& home);
Outcome PrepareCalculation(const Invocation& inv);
