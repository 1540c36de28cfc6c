#pragma once
// The planner's chart as text, for the command line.
#include <ostream>

#include "planner/planner_day.h"

// `days` days (any number) from day number firstDn for the stations in force
// and the settings given (by default those in force), the current moment
// (day number and minute of the day, UTC) marked where it falls among them;
// ANSI colours when asked.
void WriteChart(std::ostream& out, double firstDn, int days, double nowDn, int nowMinute, bool ansi,
                const PlannerSettings& settings);
void WriteChart(std::ostream& out, double firstDn, int days, double nowDn, int nowMinute, bool ansi);
