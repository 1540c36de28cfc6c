#pragma once
// The reference locations of the world offset table, numbered 2 to 47
// (number 1 is the home station).
#include <span>
#include <string_view>

#include "console/colour_roles.h"

struct WorldLocation {
  int number;
  std::string_view text;
  Role role;
  int latDeg, latMin, latSec;
  char latHemisphere;
  int lonDeg, lonMin, lonSec;
  char lonHemisphere;
};

std::span<const WorldLocation> WorldLocations();

// Row and column of location k's text on the offset screen: even numbers in
// the left half, odd ones in the right.
int WorldLocationRow(int k);
int WorldLocationColumn(int k);
