// chart: the window planner's picture of common EME windows, one row per day,
// for any number of days; in colour when standard output is a terminal. The
// current moment (or --at) is marked where it falls among the days. In CSV
// and JSON a row a day holds the figures the picture shows beside the day.
#include <unistd.h>

#include <sstream>
#include <utility>
#include <vector>

#include "astro/time_scales.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/sky_options.h"
#include "cli/working_files.h"
#include "planner/planner_chart.h"
#include "planner/planner_day.h"
#include "shared/state.h"

namespace {

double DayNumber(const CivilDate& d) { return Day_Number_of_Date(d.year, d.month, d.day); }

// A day without a common window has its length (0) and nothing else.
Record DayRecord(const PlannerDay& day, const NamedStation& home, const NamedStation& dx) {
  const bool any = day.bestMinute >= 0;
  auto when = [&](Value v) { return any ? v : rec::Missing(); };
  UtcDateTime best{DateOfDayNumber(day.bestDn), day.bestMinute / 60, day.bestMinute % 60, 0};
  Record r = {
      {"date", rec::Text(IsoDate(DateOfDayNumber(day.dn)))},
      {"window_min", rec::Minutes(day.windowMinutes)},
      {"best_utc", when(rec::Text(IsoUtc(best)))},
      {"best_el_deg", when(rec::Degrees(day.highestEl))},
      {"dec_deg", when(rec::Degrees(day.best.declination * state.RD))},
      {"path_loss_db", when(rec::Decibels(day.best.pathLoss))},
      {"sky_temp_k", when(rec::Kelvin(day.best.skyK))},
      {"degradation_db", when(rec::Decibels(day.degradationDb))},
  };
  AddSources(r, home, &dx);
  AddModel(r);
  return r;
}

}  // namespace

Outcome RunChart(const Invocation& inv) {
  NamedStation home;
  if (auto f = PrepareCalculation(inv, home)) return f;
  if (auto f = LoadSkyTable()) return f;
  Format format;
  if (auto f = ReadFormat(inv, format)) return f;
  NamedStation dx;
  if (auto f = ReadNeededDx(inv, "chart", dx)) return f;
  TableRange range;
  if (auto f = ReadRange(inv, range)) return f;
  UseAsDX(dx);
  const double first = DayNumber(range.from.date);
  const int days = static_cast<int>(DaysSinceEpoch(range.last) - DaysSinceEpoch(range.from.date)) + 1;
  UtcDateTime now;
  if (auto f = ReadMoment(inv, now)) return f;
  OperatorSky sky;
  if (auto f = ReadOperatorSky(inv, sky)) return f;
  const PlannerSettings settings = CurrentPlannerSettings(std::move(sky));
  Output& out = StandardOutput();
  if (format != Format::Text) {
    RecordWriter writer(out, format);
    for (const PlannerDay& day : PlanDays(first, days, settings)) {
      writer.Write(DayRecord(day, home, dx));
      if (out.Closed()) break;
    }
    return std::nullopt;
  }
  std::ostringstream text;
  text << ModelComment() << '\n';
  WriteChart(text, first, days, DayNumber(now.date), now.hour * 60 + now.minute, ::isatty(STDOUT_FILENO) == 1,
             settings);
  out.Write(text.str());
  return std::nullopt;
}
