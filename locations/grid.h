#pragma once
// Maidenhead locators ("grid squares") and station positions.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dms.h"

// An angle as a person enters it: whole degrees, minutes, seconds and a
// hemisphere letter.
struct Dms {
  int16_t deg = 0, min = 0, sec = 0;
  char hemi = 0;
};

struct GridPosition {
  Dms lon;  // 'E' or 'W'
  Dms lat;  // 'N' or 'S'
};

// Positions 1, 2, 5 and 6 raised to capitals; 3 and 4 as typed.
std::string RaiseGrid(std::string_view g);
// The check by length: 2 needs a field pair, 4 a square pair, 6 a sub-square
// pair; other lengths pass.
bool GridFirstCheck(std::string_view g);
// All six positions in range.
bool GridFullCheck(std::string_view g);
// 6 stays, 4 or 5 -> first four + "LL", 2 or 3 -> first two + "55LL";
// 0 or 1 -> empty (cannot be completed); longer texts are cut to six.
std::string CompleteGrid(std::string_view g);
// Field and square in capitals, sub-square letters in lower case.
std::string GridDisplayForm(std::string_view g);

// Centre of the smallest square of a six-character grid that passed the full
// check, to the nearest second (the centres fall on whole seconds).
GridPosition GridToQTH(std::string_view grid);

// An eight-character locator: six characters that pass the full check and two
// digits more, which split the sub-square ten by ten (30 seconds of longitude
// by 15 of latitude). The entry screens keep to six characters; this serves
// readers of longer locators.
bool ExtendedGridCheck(std::string_view g);

// Centre of the smallest square of a grid that passed the full check (six
// characters) or the extended one (eight), in decimal degrees, north and east
// positive. An eight-character centre can lie on a half second.
struct GridDegrees {
  double north = 0, east = 0;
};
GridDegrees GridCentreDegrees(std::string_view grid);

// The six-character grid (capitals) of the square a position lies in; a
// position on an edge belongs to the square that begins there. Longitudes
// outside +-180 are wrapped, latitudes outside +-90 clamped.
std::string QTHToGrid(double lonDeg, double lonMin, double lonSec, char lonHemi, double latDeg, double latMin,
                      double latSec, char latHemi);
std::string QTHToGrid(const Dms& lon, const Dms& lat);

