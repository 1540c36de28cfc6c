#include "planner/planner_chart.h"

#include "planner/planner_text.h"

void WriteChart(std::ostream& out, double firstDn, int days, double nowDn, int nowMinute, bool ansi,
                const PlannerSettings& settings) {
  PageMarks marks;
  marks.nowDn = nowDn;
  marks.nowMinute = nowMinute;
  WritePlannerText(out, ChartPicture(PlanDays(firstDn, days, settings), marks, settings), ansi);
}

void WriteChart(std::ostream& out, double firstDn, int days, double nowDn, int nowMinute, bool ansi) {
  WriteChart(out, firstDn, days, nowDn, nowMinute, ansi, CurrentPlannerSettings());
}
