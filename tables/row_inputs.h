#pragma once
// What a table's step takes besides the moment: the stations and the
// settings. The command line and the console fill them from the same place.
#include "astro/ephemeris_model.h"

struct TableStations {
  Station home;
  bool haveDx = false;  // the DX station's figures are wanted
  Station dx;
};

struct TableSettings {
  double band = 0;       // BAND: minus the frequency in hertz
  double beamWidth = 0;  // BW, degrees: the Sun counts as in the beam within it
  bool withEcho = false;  // the Moon's rows work out the echo's figures too
};

// The home station and, when withDx, the DX station of the shared state.
TableStations TableStationsNow(bool withDx);
// The band and beam width of the shared state (the sky table is the loaded one).
TableSettings TableSettingsNow();
