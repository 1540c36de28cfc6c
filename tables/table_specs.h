#pragma once
// The three planning tables as run-loop parameters.
#include "tables/run_loop.h"

const TableSpec& MoonTable();           // Moon positions for the home station
const TableSpec& CommonWindowsTable();  // Moon above both stations' horizons
const TableSpec& SunTable();            // Sun and Moon for the home station
