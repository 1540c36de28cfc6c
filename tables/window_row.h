#pragma once
// The Common EME Windows table's calculation: a row while the Moon is above
// the horizon of both the home and the DX station, with both stations' view
// of it, the two Doppler shifts, the polarisation offset, path loss and sky
// temperature.
#include <optional>

#include "astro/echo_figures.h"
#include "astro/moment.h"
#include "tables/row_inputs.h"
#include "tables/table_sweep.h"

struct WindowRow {
  MoonFigures moon;     // both stations' figures
  double polarisation = 0;  // the offset folded for display (degrees, as shown)
  double pathLoss = 0;  // dB to a tenth, never above 0
  double skyK = 0;      // sky temperature behind the Moon
  std::optional<EchoFigures> echo;  // when the settings ask for it (the DX path's with a DX station)
};

// The table keeps a row for this view: the Moon's direction from the Earth's
// centre above both horizons (to hundredths of a degree).
bool InCommonWindow(const MoonView& m);

// The row's figures from a view of the Moon for both stations, whether or
// not the table keeps it.
WindowRow WindowRowOf(const MoonView& m);

// The row at the moment, or none outside a common window. The stations must
// include the DX station. A sweep forward through time gives its TableSweep,
// which spares the moments surely without a row and part of the echo
// figures' work.
std::optional<WindowRow> WindowRowAt(const UtcMoment& at, const TableStations& stations, const TableSettings& settings,
                                     TableSweep* sweep = nullptr);

// Path loss of the common-window table at a distance ratio: -40 log10 ro to
// a tenth, less 1.03 dB.
double WindowTablePathLoss(double distanceRatio);
