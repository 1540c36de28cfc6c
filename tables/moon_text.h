#pragma once
// The Moon position table's row and day heading as text: the fields that
// the screen and the printer both show, the printed line, and the printed
// heading. The command line's text output is this printed form.
#include <string>
#include <vector>

#include "tables/moon_row.h"

struct MoonTexts {
  std::string utc, local;  // hhmm; the local time "--- " without a time zone
  char zone = ' ';         // the local time's date marker
  std::string az, el, dec, gha;
  std::string sky;         // the temperature, " Sun" or " Ecl"
  bool eclipse = false;
  std::string doppler, pathLoss;
  bool sunUp = false;
  std::string sunAz, sunEl;  // only while the Sun is up
};

// The texts of a row, with the row's time texts (GMT_TIME, LSST, LOCAL_TIME)
// as the run made them.
MoonTexts MoonRowTexts(const MoonRow& row);

// The printed line of a row.
std::string MoonPrintedLine(const MoonTexts& t);

// The printed day heading of the day in W, DY, MN, YR (its model line
// included while the precise model is in force).
std::vector<std::string> MoonPrintedHeading();
