// The lines of the Calculations menu.
#include "astro/sky.h"
#include "console/screen.h"
#include "live/live.h"
#include "menu/menu_actions.h"
#include "menu/menus.h"
#include "performance/performance.h"
#include "planner/planner_screen.h"
#include "shared/state.h"
#include "tables/date_entry.h"
#include "tables/tables.h"

namespace {

// The flags a table or listing leaves behind, cleared for the next request.
void ResetRequestFlags() {
  state.FinishCalcFlag = 0;
  state.ExitOut = 0;
}

// Sky table, date range, then the table unless the date entry was abandoned.
// A planner given is what F9 opens on the date entry.
void RunTable(void (*table)(), void (*planner)() = nullptr) {
  Noise_Data();
  if (planner)
    Day_Data_With_Planner(planner);
  else
    Day_Data();
  if (state.ExitOut != 1) table();
  ResetRequestFlags();
}

// What F9 opens on the common windows' date entry.
void PlannerFromDateEntry() {
  if (state.DXQTH.empty()) {
    SelectDXFirstNotice();
    return;
  }
  Window_Planner();
}

}  // namespace

void RealTimeTrackAction() { Track(); }

void MoonPositionAction() {
  if (state.InvalidHMTime) HomeTimeZoneNotice();
  RunTable(Home_Moon_Calc);
}

void CommonWindowsAction() {
  if (state.DXQTH.empty()) {
    SelectDXFirstNotice();
    return;
  }
  if (state.InvalidHMTime || state.InvalidDXTime) StationsTimeZoneNotice();
  RunTable(Home_DX_Calc, PlannerFromDateEntry);
}

void SunPositionAction() { RunTable(Home_Sun_Calc); }

void SourcePositionsAction() {
  if (state.ExitOut != 1) SourceCalc();
  ResetRequestFlags();
}

void WorldOffsetsAction() {
  if (state.ExitOut != 1) SpatialCalc();
  ResetRequestFlags();
}

void BudgetAction() {
  CursorSmall();
  EME_Calc();
}

void YFactorAction() {
  CursorSmall();
  YNoise();
}
