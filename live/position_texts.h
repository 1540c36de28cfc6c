#pragma once
// How the source list and the offset table write their numbers.
#include <string>

// Source list: azimuth (or hour angle) with three whole digits, then the
// elevation (or declination) with two: "005.07   45.10", "245.38  -05.30".
std::string SourceRowNumbers(double az0, double el0);

// Offset table: azimuth right-aligned in six, elevation, and the offset
// (degrees, as shown) or "---" while the Moon is below that horizon.
std::string OffsetEntryText(double az, double el, double po);

// Right-aligned in six characters with two decimals: "  5.07", " 45.00".
std::string Azimuth6(double a);
