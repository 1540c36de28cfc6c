#pragma once
// The window planner's screen: 20 days at a time, a cursor that reads out the
// table's figures, paging, printing.
#include <functional>
#include <vector>

#include "console/keyboard.h"
#include "planner/planner_picture.h"

// Everything the screen shows and its keys act on.
struct PlannerView {
  double startDn = 0;  // the day the planner was opened for
  double firstDn = 0;  // the first day on the page
  PlannerSettings settings;
  PageMarks marks;
  std::vector<PlannerDay> days;  // the page's days
  MinuteFigures cursorFigures;   // the table's figures under the cursor
  ScreenOverlay overlay;         // the whole legend, or a notice, until the next key
};

enum class PlannerStep : uint8_t { Stay, Leave };

// The view for a start day and the current moment, with its first page planned.
PlannerView OpenPlannerView(double startDn, double nowDn, int nowMinute, const PlannerSettings& settings);
// Draws the whole screen from the view.
void DrawPlanner(const PlannerView& view);
// Acts on one key: moves the cursor, turns the page, shows the legend,
// prints; Leave on Escape. A notice shown lasts until the next key.
PlannerStep PlannerKey(PlannerView& view, KeyType key);

// Screens of other parts of the program the planner opens, set by whoever
// wires the program together (unset, their keys do nothing): with F2 the
// stations ranked over the page's days, with F3 the sked sheet of the window
// at the cursor (day number and minute of the day of the cursor's slice).
struct PlannerHandOffs {
  // True when it made another station the DX station: the page is planned
  // again for it.
  std::function<bool(const PlannerView&)> stations;
  std::function<void(const PlannerView&, double dn, int minute)> sheet;
};
void SetPlannerHandOffs(const PlannerHandOffs& handOffs);

// Opened with F9 from the Common EME Windows date entry: the planner for the
// start day shown there and the DX station in force, until Escape. The
// date entry's values are as they were on return.
void Window_Planner();
