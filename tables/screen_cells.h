#pragma once
// Writing the planning tables' screens: texts on black at a place, the cells
// of a data row behind their column bars, and the code page 437 column bars.
#include <string_view>

#include "console/colour_roles.h"

inline constexpr char kSingleBar = static_cast<char>(179);
inline constexpr char kDoubleBar = static_cast<char>(186);

// The text at (x, y) in the colours of a role, straight into the grid.
void TableText(int x, int y, std::string_view text, Role role);

// A cell of a data row: its column bar at x in the frame's colours, then
// the text right after the bar.
void WriteCell(int x, int y, char bar, std::string_view text, Role role);
// A column bar alone: the closing edge of a row.
void WriteBar(int x, int y, char bar);
