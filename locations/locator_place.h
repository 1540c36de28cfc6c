#pragma once
// Where a typed Maidenhead locator puts a station: its display form and the
// centre of its smallest square, for readers of locators in station lists
// and on the command line.
#include <optional>
#include <string>
#include <string_view>

#include "locations/grid.h"

// The six-character form of a locator of 2 to 6 characters (completed to
// the centre of its square), or nothing when it is not one.
std::optional<std::string> FullGrid(std::string_view typed);

// A locator of 2 to 6 characters, completed as FullGrid completes it, or of
// 8: its display form and the centre of its smallest square.
struct LocatorPlace {
  std::string grid;            // FN42ch, FN42ch37
  double north = 0, east = 0;  // decimal degrees
  Dms lat, lon;                // to the nearest second
};
std::optional<LocatorPlace> ReadLocator(std::string_view typed);

// The six-character grid (capitals) of a position in decimal degrees.
std::string GridOfPosition(double latDeg, double lonDeg);

// Decimal degrees as whole degrees, minutes and seconds (nearest second)
// with the hemisphere letter of their sign.
Dms DmsOfDegrees(double degrees, char positive, char negative);
