// skeds: which stations share common windows with the home station over a
// run of days, by the planner's own rule (the operator's sky included),
// ranked by their window minutes.
#include <memory>
#include <string>
#include <vector>

#include "astro/moment.h"
#include "astro/time_scales.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/number_text.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/sked_stations.h"
#include "cli/sky_options.h"
#include "cli/working_files.h"
#include "config/config.h"
#include "skeds/ranking.h"
#include "skeds/ranking_text.h"
#include "skeds/sked_times.h"

namespace {

constexpr long kDefaultDays = 7;
constexpr long kMostDays = 366;
constexpr long kMostMinMinutes = 1440;

Outcome ReadMinMinutes(const Invocation& inv, int& out) {
  out = 0;
  const std::string* v = inv.Value("min-minutes");
  if (!v) return std::nullopt;
  const auto n = ParseWhole(*v);
  if (!n || *n < 0 || *n > kMostMinMinutes)
    return UsageFailure("--min-minutes " + *v + ": must be whole minutes, 0 to 1440");
  out = static_cast<int>(*n);
  return std::nullopt;
}

UtcDateTime DateTimeOf(const SkedTime& t) { return {{t.year, t.month, t.day}, t.hour, t.minute, t.second}; }

Record RowRecord(const SkedRanking& r, const StationRank& row, const SkedStation& st, const NamedStation& home) {
  const bool usable = st.Usable(), any = row.HasWindow();
  auto when = [&](Value v) { return any ? v : rec::Missing(); };
  Value longestStart = rec::Missing(), longestMinutes = rec::Missing(), bestDay = rec::Missing();
  Value bestEl = rec::Missing(), bestDegradation = rec::Missing();
  if (any) {
    const SkedWindow& longest = row.windows[static_cast<size_t>(row.longest)];
    longestStart = rec::Text(IsoUtc(DateTimeOf(TimeOf(r.firstDn, longest.start * 60))));
    longestMinutes = rec::Number(longest.length, 0, 0);
    bestDay = rec::Text(IsoDate(DateTimeOf(TimeOf(r.firstDn + row.bestDay, 0)).date));
    bestEl = rec::Degrees(row.Best().bestEl);
    bestDegradation = rec::Decibels(row.BestDegradationDb());
  }
  Record rec = {
      {"dx", rec::Text(st.call)},
      {"windows", usable ? rec::Number(static_cast<double>(row.windows.size()), 0, 0) : rec::Missing()},
      {"total_min", usable ? rec::Number(row.totalMinutes, 0, 0) : rec::Missing()},
      {"longest_start_utc", when(longestStart)},
      {"longest_min", when(longestMinutes)},
      {"best_day", when(bestDay)},
      {"best_el_deg", when(bestEl)},
      {"best_degradation_db", when(bestDegradation)},
      {"dx_grid", st.grid.empty() ? rec::Missing() : rec::Text(st.grid)},
      {"note", !usable ? rec::Text("no usable position: " + st.unusable) : any ? rec::Missing() : rec::Text("none")},
      {"home_source", rec::Text(home.source)},
      {"dx_source", rec::Text(st.source)},
  };
  AddModel(rec);
  return rec;
}

}  // namespace

Outcome RunSkeds(const Invocation& inv) {
  NamedStation home;
  if (auto f = PrepareCalculation(inv, home)) return f;
  if (auto f = LoadSkyTable()) return f;
  Format format;
  TableRange range;
  SkedRules rules;
  if (auto f = ReadFormat(inv, format)) return f;
  if (auto f = ReadDays(inv, range, kDefaultDays, kMostDays)) return f;
  if (range.from.hour || range.from.minute) return UsageFailure("--from takes a date: skeds plans whole UTC days");
  if (auto f = ReadMinMinutes(inv, rules.minMinutes)) return f;
  OperatorSky sky;
  if (auto f = ReadOperatorSky(inv, sky)) return f;
  std::vector<SkedStation> stations;
  Outcome listFault;
  if (auto f = ReadSkedStations(inv, stations, listFault)) return f;

  rules.minElDeg = AppConfig().planner_min_el;
  rules.sky = std::make_shared<const OperatorSky>(std::move(sky));
  const double firstDn = Day_Number_of_Date(range.from.date.year, range.from.date.month, range.from.date.day);
  const int days = static_cast<int>(DaysSinceEpoch(range.last) - DaysSinceEpoch(range.from.date)) + 1;
  const SkedRanking ranking = RankStations(stations, Home_Station(), firstDn, days, rules);

  Output& out = StandardOutput();
  if (format == Format::Text) {
    out.Line(ModelComment());
    for (const std::string& line : RankingHeading(ranking, {home.call, StationGrid(home)})) out.Line(line);
    for (const StationRank& row : ranking.rows) out.Line(RankingLine(row, stations, firstDn));
  } else {
    RecordWriter writer(out, format);
    for (const StationRank& row : ranking.rows) writer.Write(RowRecord(ranking, row, stations[row.station], home));
  }
  return listFault;
}
