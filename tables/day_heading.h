#pragma once
// The start of a table's day heading on the screen.
#include <string_view>

// Names the day DN for the heading (W, and the date in YR, MN, DY); no gap
// row follows a heading directly (FLAG 0). While the precise ephemeris is in
// force its mark stands at the right of the bottom row, below the frame,
// with the meaning of its star beside it.
void StartDayHeading();

// The title in light green at (x, 2), then the day (DayText) in yellow.
void WriteDayTitle(int x, std::string_view title);
