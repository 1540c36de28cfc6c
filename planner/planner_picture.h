#pragma once
// The planner's picture as rows of 80 cells (code page 437 character and
// colour), built from the planned days. The screen, the printer and the
// command line all show this one picture.
#include <array>
#include <string>
#include <vector>

#include "console/platform.h"
#include "planner/planner_day.h"

using PictureRow = std::array<ScreenChars, ScreenCols>;

struct PlannerPicture {
  std::vector<PictureRow> rows;
  int headingRows = 0;  // the title, the model's note and the scales
};

// What is marked on a page besides the days.
struct PageMarks {
  double nowDn = -1;    // day number of the current moment (UTC)
  int nowMinute = -1;   // its minute of the day
  bool cursorOn = false;
  int cursorDay = 0;     // row of the cursor, 0 for the first day shown
  int cursorColumn = 0;  // its column, 0 for the first slice
};

// What the screen shows over the page for a while.
struct ScreenOverlay {
  bool legend = false;  // the whole legend, over the last days of the page
  std::string notice;   // a message on the legend row, until the next key
  bool refused = false;  // the notice says why a key did nothing
  std::string keys;      // with the legend: a line on keys that open other screens
};

// Title, the precise model's note, the UTC and home local time scales, one
// row per day and the whole legend: the picture the printer and the command
// line give.
PlannerPicture ChartPicture(const std::vector<PlannerDay>& days, const PageMarks& marks,
                            const PlannerSettings& settings);

// The screen page: the title with the model's mark, the scales, up to 20
// days, the legend row (with the cursor on: the table's figures under it, in
// `cursor`) and the key hints.
PlannerPicture ScreenPicture(const std::vector<PlannerDay>& days, const PageMarks& marks,
                             const PlannerSettings& settings, const MinuteFigures& cursor,
                             const ScreenOverlay& overlay = {});

// The minute of the day a column starts at.
inline int ColumnMinute(int column) { return column * kSliceMinutes; }
