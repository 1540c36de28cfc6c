#include "skeds/ranking.h"

#include <algorithm>

#include "planner/conditions.h"
#include "planner/minute_figures.h"

namespace {

// The planner's degradation figure at a minute of the run.
double DegradationAt(double firstDn, SkedMinute g, const OperatorSky* sky) {
  const DayAndMinute d = SplitMinute(g);
  const MinuteFigures f = FiguresAt(firstDn + static_cast<double>(d.day), d.minute, sky);
  return DegradationDb(f.ro, f.skyK);
}

StationRank RankOne(HomeMinutes& home, const SkedStation& st, int days, const SkedRules& rules) {
  StationRank r;
  CommonMinutes minutes(home, st.where);
  for (const SkedWindow& w : WindowsOpening(minutes, days))
    if (w.length >= rules.minMinutes) r.windows.push_back(w);
  r.days.resize(static_cast<size_t>(days));
  for (size_t i = 0; i < r.windows.size(); ++i) {
    const SkedWindow& w = r.windows[i];
    SkedDay& day = r.days[static_cast<size_t>(SplitMinute(w.start).day)];
    day.minutes += w.length;
    // The day's best moment: the first with its highest elevation.
    if (day.best < 0 || w.bestEl > r.windows[static_cast<size_t>(day.best)].bestEl) day.best = static_cast<int>(i);
    r.totalMinutes += w.length;
    if (r.longest < 0 || w.length > r.windows[static_cast<size_t>(r.longest)].length) r.longest = static_cast<int>(i);
  }
  for (size_t d = 0; d < r.days.size(); ++d) {
    SkedDay& day = r.days[d];
    if (day.best < 0) continue;
    const SkedWindow& w = r.windows[static_cast<size_t>(day.best)];
    day.degradationDb = DegradationAt(home.FirstDn(), w.best, rules.Sky());
    if (r.bestDay < 0) {
      r.bestDay = static_cast<int>(d);
      continue;
    }
    const SkedDay& best = r.days[static_cast<size_t>(r.bestDay)];
    const double bestEl = r.windows[static_cast<size_t>(best.best)].bestEl;
    if (day.degradationDb < best.degradationDb || (day.degradationDb == best.degradationDb && w.bestEl > bestEl))
      r.bestDay = static_cast<int>(d);
  }
  return r;
}

// Groups in the order of the list: with windows, without, without position.
int GroupOf(const StationRank& r, const SkedStation& st) {
  if (!st.Usable()) return 2;
  return r.HasWindow() ? 0 : 1;
}

}  // namespace

SkedRanking RankStations(const std::vector<SkedStation>& stations, const Station& home, double firstDn, int days,
                         const SkedRules& rules) {
  SkedRanking ranking;
  ranking.firstDn = firstDn;
  ranking.days = std::max(days, 0);
  ranking.rules = rules;
  HomeMinutes homeMinutes(home, firstDn, rules.minElDeg, rules.Sky());
  for (size_t i = 0; i < stations.size(); ++i) {
    StationRank r;
    if (stations[i].Usable()) r = RankOne(homeMinutes, stations[i], ranking.days, rules);
    r.station = i;
    ranking.rows.push_back(std::move(r));
  }
  std::stable_sort(ranking.rows.begin(), ranking.rows.end(), [&](const StationRank& a, const StationRank& b) {
    const int ga = GroupOf(a, stations[a.station]), gb = GroupOf(b, stations[b.station]);
    if (ga != gb) return ga < gb;
    if (ga != 0) return false;
    if (a.totalMinutes != b.totalMinutes) return a.totalMinutes > b.totalMinutes;
    return a.BestDegradationDb() < b.BestDegradationDb();
  });
  return ranking;
}

double DayNumberOf(const SkedRanking& r, SkedMinute g) { return r.firstDn + static_cast<double>(SplitMinute(g).day); }

int MinuteOfDay(SkedMinute g) { return SplitMinute(g).minute; }
