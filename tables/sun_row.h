#pragma once
// The Sun position table's calculation: a row while the Sun is up for the
// home station, with the Moon beside it while the Moon is up too.
#include <optional>

#include "astro/moment.h"
#include "tables/row_inputs.h"
#include "tables/table_sweep.h"

struct SunRow {
  double az = 0, el = 0;            // the Sun for the home station, radians
  double ra = 0, dec = 0, gha = 0;  // radians
  MoonFigures moon;                 // the Moon for the home station
  bool moonUp = false;              // the Moon's columns are shown
};

// The row at the moment, or none while the Sun's direction from the Earth's
// centre is below the home station's horizon. A sweep forward through time
// gives its TableSweep, which spares the moments surely without a row.
std::optional<SunRow> SunRowAt(const UtcMoment& at, const TableStations& stations, const TableSettings& settings,
                               TableSweep* sweep = nullptr);
