#pragma once
// The Sun position table's row and day heading as text: the fields that the
// screen and the printer both show, the printed line, and the printed
// heading. The command line's text output is this printed form.
#include <string>
#include <vector>

#include "tables/sun_row.h"

struct SunTexts {
  std::string utc, local;
  char zone = ' ';
  std::string az, el, ra, dec, gha;                      // the Sun
  std::string moonAz, moonEl, moonRa, moonDec, moonGha;  // blank while the Moon is down
};

// The texts of a row, with the row's time texts (GMT_TIME, LSST, LOCAL_TIME)
// as the run made them.
SunTexts SunRowTexts(const SunRow& row);

// The printed line of a row.
std::string SunPrintedLine(const SunTexts& t);

// The printed day heading of the day in W, DY, MN, YR (its model line
// included while the precise model is in force).
std::vector<std::string> SunPrintedHeading();
