#pragma once
// Which stations share windows with the home station over a run of days, by
// the planner's own rule, and how good they are: ranked by total window
// minutes, ties by the degradation at the best moment.
#include <memory>
#include <vector>

#include "horizon/operator_sky.h"
#include "skeds/sked_station.h"
#include "skeds/sked_windows.h"

struct SkedRules {
  double minElDeg = 0;  // the planner's minimum elevation (planner_min_el)
  int minMinutes = 0;   // windows shorter than this are left out
  // The operator's sky every minute is counted under, as the planner's;
  // none: the tables' rule alone.
  std::shared_ptr<const OperatorSky> sky = nullptr;
  const OperatorSky* Sky() const { return sky.get(); }
};

// A day's figures as the planner's day gives them: its windows are those
// that open on it, each counted whole.
struct SkedDay {
  int minutes = 0;      // window minutes
  int best = -1;        // index into the station's windows of the day's best; -1 without one
  double degradationDb = 0;  // at the best moment
};

struct StationRank {
  size_t station = 0;               // index into the stations ranked
  std::vector<SkedWindow> windows;  // those counted, in the order of time
  std::vector<SkedDay> days;        // one a day of the run (empty for a station without position)
  int totalMinutes = 0;
  int longest = -1;                 // index of the first longest window; -1 without one
  // The best day: the one whose best moment has the least degradation (then
  // the higher elevation, then the earlier day); -1 without a window.
  int bestDay = -1;
  bool HasWindow() const { return !windows.empty(); }
  const SkedWindow& Best() const { return windows[static_cast<size_t>(days[static_cast<size_t>(bestDay)].best)]; }
  double BestDegradationDb() const { return days[static_cast<size_t>(bestDay)].degradationDb; }
};

struct SkedRanking {
  double firstDn = 0;  // the first day
  int days = 0;
  SkedRules rules;
  // Stations with windows, most minutes first (ties: less degradation, then
  // the order given); then those without a window; then those without a
  // usable position, in the order given.
  std::vector<StationRank> rows;
};

// Ranks the stations against home (with the band and settings in force)
// for `days` days from day number firstDn. The home station's Moon is worked
// out once for all of them.
SkedRanking RankStations(const std::vector<SkedStation>& stations, const Station& home, double firstDn, int days,
                         const SkedRules& rules);

// The day number and minute of the day of a minute of the ranking.
double DayNumberOf(const SkedRanking& r, SkedMinute g);
int MinuteOfDay(SkedMinute g);
