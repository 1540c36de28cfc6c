#pragma once
// A stacked pair of antennas drawn through text output: columns x to x + 10,
// rows y to y + 4. Leaves the text colour at white.
#include <string_view>

// The antenna picture, one row of it.
extern const std::string_view AntennaPicture;

void Yagi(int x, int y);
