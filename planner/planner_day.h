#pragma once
// One day of the planner: its columns and the figures beside it.
#include <array>
#include <vector>

#include "planner/column_rule.h"
#include "planner/minute_figures.h"

struct PlannerSettings {
  double minElDeg = 0;     // elevation a station needs for the window (planner_min_el)
  double sunLimitDeg = 0;  // Sun to Moon distance that marks sun noise
};

// planner_min_el from SELVCORE.CFG and the beam width BW in force.
PlannerSettings CurrentPlannerSettings();

struct PlannerDay {
  double dn = 0;  // day number
  std::array<PlannerColumn, kPlannerColumns> columns{};
  int windowMinutes = 0;  // common minutes: the table's rows at a 1-minute interval
  double highestEl = 0;   // the largest, over the window, of the lower elevation (degrees)
  int bestMinute = -1;    // the first minute with that elevation; -1 without a window
  MinuteFigures best;     // the table's figures at the best minute
  double degradationDb = 0;
};

PlannerDay PlanDay(double dn, const PlannerSettings& settings);
std::vector<PlannerDay> PlanDays(double firstDn, int days, const PlannerSettings& settings);
