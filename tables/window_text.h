#pragma once
// The Common EME Windows table's row and day heading as text: the fields
// that the screen and the printer both show, the printed line, and the
// printed heading. The command line's text output is this printed form.
#include <string>
#include <vector>

#include "tables/window_row.h"

struct WindowTexts {
  std::string utc;
  char zone = ' ', dxZone = ' ';  // the local times' date markers
  std::string local, dxLocal;     // "--- " for a station without a time zone
  std::string az, el, dec, gha, doppler;  // home
  std::string dxAz, dxEl, dxDoppler;      // DX
  std::string polarisation, pathLoss, sky;
};

// The texts of a row, with the row's time texts (GMT_TIME, LSST, LOCAL_TIME,
// DXLST, DXLOCAL_TIME) as the run made them.
WindowTexts WindowRowTexts(const WindowRow& row);

// The printed line of a row.
std::string WindowPrintedLine(const WindowTexts& t);

// The printed day heading of the day in W, DY, MN, YR (its model line
// included while the precise model is in force).
std::vector<std::string> WindowPrintedHeading();
