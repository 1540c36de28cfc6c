// chart: the window planner's picture as text, page by page of the
// planner's days, for the home and the DX station.
#include <algorithm>
#include <sstream>
#include <vector>

#include "astro/time_scales.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/output.h"
#include "cli/working_files.h"
#include "planner/planner_layout.h"
#include "planner/planner_picture.h"
#include "planner/planner_text.h"

Outcome RunChart(const Invocation& inv) {
  if (auto f = PrepareCalculation(inv)) return f;
  if (auto f = LoadSkyTable()) return f;
  std::vector<NamedStation> dx;
  if (auto f = ReadDxStations(inv, dx)) return f;
  if (dx.empty()) return UsageFailure("chart needs --dx STATION");
  UseAsDX(dx.front());
  TableRange range;
  if (auto f = ReadRange(inv, range)) return f;
  const double first = Day_Number_of_Date(range.from.date.year, range.from.date.month, range.from.date.day);
  // Without --to or --days, one page of the planner.
  const int days = inv.Has("to") || inv.Has("days")
                       ? static_cast<int>(DaysSinceEpoch(range.last) - DaysSinceEpoch(range.from.date)) + 1
                       : kDaysPerPage;
  const PlannerSettings settings = CurrentPlannerSettings();
  Output& out = StandardOutput();
  for (int done = 0; done < days && !out.Closed(); done += kDaysPerPage) {
    const int n = std::min(kDaysPerPage, days - done);
    std::ostringstream page;
    if (done > 0) page << '\n';
    WritePlannerText(page, ChartPicture(PlanDays(first + done, n, settings), PageMarks{}, settings), false);
    out.Write(page.str());
  }
  return std::nullopt;
}
