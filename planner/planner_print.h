#pragma once
// The planner's page on the printer.
#include "planner/planner_picture.h"

// With printing on: the chart as text (its characters without colour) on a
// page of its own through the printer file, the way the tables print; a
// printer that is not ready turns printing off with the tables' notice.
void PrintPlannerPage(const PlannerPicture& chart);
