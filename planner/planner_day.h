#pragma once
// One day of the planner: its columns and the figures beside it.
#include <array>
#include <memory>
#include <vector>

#include "horizon/operator_sky.h"
#include "planner/column_rule.h"
#include "planner/minute_figures.h"

struct PlannerSettings {
  double minElDeg = 0;     // elevation a station needs for the window (planner_min_el)
  double sunLimitDeg = 0;  // Sun to Moon distance that marks sun noise
  // The operator's sky every minute is counted under (horizon profile,
  // antenna and DX limits, refraction); none: the tables' rule alone.
  std::shared_ptr<const OperatorSky> sky = nullptr;
  const OperatorSky* Sky() const { return sky.get(); }
  // Whether a horizon profile is in force.
  bool HasProfile() const { return sky && sky->profile; }
};

// planner_min_el and the operator's sky from SELVCORE.CFG (its profile read
// now; what is wrong with it was told at start) and the beam width BW in
// force.
PlannerSettings CurrentPlannerSettings();
// The same with the sky given (the command line's, its options over the settings).
PlannerSettings CurrentPlannerSettings(OperatorSky sky);

// A window that runs on past the end of a day is followed into the next days
// for at most this many, so that a Moon that never sets at either station
// still ends the count.
inline constexpr int kFollowDays = 31;

// The columns show the day's own minutes from 00:00 to 24:00 UTC. The figures
// beside it are those of the windows that start on the day, each counted
// whole, also where it runs on past midnight: a window that crosses 00:00
// belongs to the day it opens on, and the next day's figures leave it out.
struct PlannerDay {
  double dn = 0;  // day number
  std::array<PlannerColumn, kPlannerColumns> columns{};
  int windowMinutes = 0;  // common minutes of the day's windows: the table's rows at a 1-minute interval
  double highestEl = 0;   // the largest, over those windows, of the lower elevation (degrees)
  // The first minute with that elevation: its day number (the day itself, or
  // a later one for a window that runs on) and minute of that day; -1 without
  // a window.
  double bestDn = 0;
  int bestMinute = -1;
  MinuteFigures best;  // the table's figures at the best minute
  double degradationDb = 0;
};

PlannerDay PlanDay(double dn, const PlannerSettings& settings);
std::vector<PlannerDay> PlanDays(double firstDn, int days, const PlannerSettings& settings);
