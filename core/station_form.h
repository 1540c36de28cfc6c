#pragma once
// The station form the home editor and the station database share: its box,
// the labels of call sign, UTC zone, location and position, the hint below
// the fields, and a station's values in their places. Any title is the
// caller's.
#include <string_view>

void DrawStationForm();

// Call sign, UTC zone (hours, as UtcOffsetText writes it) and location.
void ShowStationNames(std::string_view call, double gmt, std::string_view qth);

// Degrees, minutes, seconds and hemisphere letter of each coordinate.
struct FormPosition {
  int latDeg, latMin, latSec;
  char latHemisphere;
  int lonDeg, lonMin, lonSec;
  char lonHemisphere;
};
void ShowStationPosition(const FormPosition& p);
