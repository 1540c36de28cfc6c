#pragma once
// A position coordinate as degrees, minutes, seconds and hemisphere letter,
// in radians.

// Negative for the given hemisphere letter in either case: 'S' for
// latitudes, 'W' for longitudes.
double DmsToRadians(double degrees, double minutes, double seconds, char hemisphere, char negativeLetter);
