// The lines of the Calculations menu.
#include "astro/sky.h"
#include "console/screen.h"
#include "live/live.h"
#include "menu/menu_actions.h"
#include "menu/menus.h"
#include "performance/performance.h"
#include "planner/planner_screen.h"
#include "shared/state.h"
#include "skeds/ranking_screen.h"
#include "skeds/sheet_screen.h"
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

// The sked screens the planner opens: the stations ranked over the page's
// days (F2) and the sked sheet at the cursor (F3), both by the page's own
// rule and sky.
struct SkedsOnPlanner {
  SkedsOnPlanner() {
    SetPlannerHandOffs({.stations = [](const PlannerView& v) {
                          return Sked_Stations(v.firstDn, static_cast<int>(v.days.size()), v.settings.minElDeg,
                                               v.settings.sky);
                        },
                        .sheet = [](const PlannerView& v, double dn, int minute) {
                          Sked_Sheet(dn, minute, v.settings.minElDeg, v.settings.Sky());
                        }});
  }
  ~SkedsOnPlanner() { SetPlannerHandOffs({}); }
  SkedsOnPlanner(const SkedsOnPlanner&) = delete;
  SkedsOnPlanner& operator=(const SkedsOnPlanner&) = delete;
};

// What F9 opens on the common windows' date entry.
void PlannerFromDateEntry() {
  if (state.DXQTH.empty()) {
    SelectDXFirstNotice();
    return;
  }
  const SkedsOnPlanner skeds;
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
