#pragma once
// The planner's picture as rows of 80 cells (code page 437 character and
// colour), built from the planned days. The screen, the printer and the
// command line all show this one picture.
#include <array>
#include <vector>

#include "console/platform.h"
#include "planner/planner_day.h"

using PictureRow = std::array<ScreenChars, ScreenCols>;

struct PlannerPicture {
  std::vector<PictureRow> rows;
};

// What is marked on a page besides the days.
struct PageMarks {
  double nowDn = -1;    // day number of the current moment (UTC)
  int nowMinute = -1;   // its minute of the day
  bool cursorOn = false;
  int cursorDay = 0;     // row of the cursor, 0 for the first day shown
  int cursorColumn = 0;  // its column, 0 for the first slice
};

// Title, the UTC and home local time scales, one row per day and the legend
// row: the picture the printer and the command line give.
PlannerPicture ChartPicture(const std::vector<PlannerDay>& days, const PageMarks& marks,
                            const PlannerSettings& settings);

// The screen page: the chart of up to 20 days, the legend row (with the
// cursor on: the table's figures under it, in `cursor`) and the key hints.
PlannerPicture ScreenPicture(const std::vector<PlannerDay>& days, const PageMarks& marks,
                             const PlannerSettings& settings, const MinuteFigures& cursor);

// The minute of the day a column starts at.
inline int ColumnMinute(int column) { return column * kSliceMinutes; }
