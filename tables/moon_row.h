#pragma once
// The Moon position table's calculation: a row while the Moon is up for the
// home station, with the Sun beside it, the sky temperature behind it, the
// echo's Doppler shift and the path loss.
#include <optional>

#include "astro/echo_figures.h"
#include "astro/moment.h"
#include "astro/sky.h"
#include "tables/row_inputs.h"
#include "tables/table_sweep.h"

struct MoonRow {
  MoonFigures moon;   // the DX station's figures too when they were asked
  double sunAz = 0, sunEl = 0;  // radians
  double pathLoss = 0;  // dB, as the table shows it: never above 0
  double skyK = 0;      // sky temperature behind the Moon
  std::optional<EchoFigures> echo;  // when the settings ask for it (the DX path's with a DX station)
  SunBeside sun = SunBeside::None;  // the Sun in the beam beside the Moon
  bool sunUp = false;   // the Sun's columns are shown
};

// The row at the moment, or none while the Moon's direction from the Earth's
// centre is below the home station's horizon (to whole degrees). A sweep
// forward through time gives its TableSweep, which spares the moments surely
// without a row and part of the echo figures' work.
std::optional<MoonRow> MoonRowAt(const UtcMoment& at, const TableStations& stations, const TableSettings& settings,
                                 TableSweep* sweep = nullptr);

// Path loss of the Moon table at a distance ratio: -40 log10 ro, to a tenth
// plus 0.05, less 1.03 dB.
double MoonTablePathLoss(double distanceRatio);
