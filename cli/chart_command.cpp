// chart: the window planner's picture of common EME windows, one row per day,
// for any number of days; in colour when standard output is a terminal. The
// current moment (or --at) is marked where it falls among the days.
#include <unistd.h>

#include <sstream>
#include <utility>
#include <vector>

#include "astro/time_scales.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/sky_options.h"
#include "cli/working_files.h"
#include "planner/planner_chart.h"

namespace {

double DayNumber(const CivilDate& d) { return Day_Number_of_Date(d.year, d.month, d.day); }

}  // namespace

Outcome RunChart(const Invocation& inv) {
  if (auto f = PrepareCalculation(inv)) return f;
  if (auto f = LoadSkyTable()) return f;
  std::vector<NamedStation> dx;
  if (auto f = ReadDxStations(inv, dx)) return f;
  if (dx.empty()) return UsageFailure("chart needs a --dx STATION");
  TableRange range;
  if (auto f = ReadRange(inv, range)) return f;
  UseAsDX(dx.front());
  const double first = DayNumber(range.from.date);
  const int days = static_cast<int>(DaysSinceEpoch(range.last) - DaysSinceEpoch(range.from.date)) + 1;
  UtcDateTime now;
  if (auto f = ReadMoment(inv, now)) return f;
  OperatorSky sky;
  if (auto f = ReadOperatorSky(inv, sky)) return f;
  std::ostringstream text;
  text << ModelComment() << '\n';
  WriteChart(text, first, days, DayNumber(now.date), now.hour * 60 + now.minute, ::isatty(STDOUT_FILENO) == 1,
             CurrentPlannerSettings(std::move(sky)));
  StandardOutput().Write(text.str());
  return std::nullopt;
}
