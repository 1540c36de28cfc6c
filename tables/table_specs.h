#pragma once
// The three planning tables as run-loop parameters.
#include "tables/run_loop.h"

const TableSpec& MoonTable();           // Moon positions for the home station
const TableSpec& CommonWindowsTable();  // Moon above both stations' horizons
const TableSpec& SunTable();            // Sun and Moon for the home station

// The status places the common-window and Sun tables share.
inline constexpr StatusPlaces kCommonAndSunStatus{
    .progress = {2, 25},
    .park = {1, 25},
    .completedX = 3,
    .escX = 20,
    .plusX = 45,
    .completionClear = {2, 25},
    .completionClearCount = 11,
};
