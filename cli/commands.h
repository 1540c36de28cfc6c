#pragma once
// The commands of the command line. Each reads the options it takes, does
// its work and writes its rows to standard output.
#include "cli/arguments.h"
#include "cli/failure.h"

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

// The settings file and the options every calculation takes: the home
// station, the band, SELVCORE.CFG (whose refused lines go to standard error).
Outcome PrepareCalculation(const Invocation& inv);
