// The four menus: texts, positions and the action of every line.
#include <string>
#include <vector>

#include "console/crt.h"
#include "console/format.h"
#include "menu/menu_actions.h"
#include "menu/menus.h"
#include "shared/state.h"

MenuType MainBarMenu;
MenuType CalculationMenu;
MenuType DXSelectMenu;
MenuType General_SetupMenu;

namespace {

struct Line {
  std::string label;
  void (*action)();
};

void Build(MenuType& m, int x1, int y1, int x2, int y2, int selectable,
           const std::vector<Line>& lines) {
  m = MenuType{};
  m.x1 = static_cast<uint8_t>(x1), m.y1 = static_cast<uint8_t>(y1);
  m.x2 = static_cast<uint8_t>(x2), m.y2 = static_cast<uint8_t>(y2);
  m.MaxMenuLabels = static_cast<uint8_t>(selectable);
  for (size_t i = 0; i < lines.size() && i < MaxMenuLines; ++i) {
    m.Item[i + 1].ItemLabel = lines[i].label;
    m.Item[i + 1].NextProc = lines[i].action;
  }
  // A rebuilt pull-down highlights the line named by MenuSelect (2 or more);
  // a line it does not have falls back to line 1.
  const int wanted = state.MenuSelect;
  m.MenuSelection = static_cast<uint8_t>(wanted >= 2 && wanted <= selectable ? wanted : 1);
}

}  // namespace

void DefineBarMenu() {
  Build(MainBarMenu, 0, 0, 0, 0, 3,
        {{"Calculations", OpenCalculations},
         {"Locations", OpenLocations},
         {"General Setup", OpenGeneralSetup}});
  MainBarMenu.MenuSelection = 1;
}

void DefineCalculationMenu() {
  Build(CalculationMenu, 5, 8, 29, 15, 8,
        {{"Real Time Track", RealTimeTrackAction},
         {"Moon Position", MoonPositionAction},
         {"Common EME Windows", CommonWindowsAction},
         {"Sun Position", SunPositionAction},
         {"Current Source Positions", SourcePositionsAction},
         {"World Spatial Offsets   ", WorldOffsetsAction},
         {"EME Budget Calculator", BudgetAction},
         {"Y Factor Calculator", YFactorAction}});
}

std::string CurrentSettingsLabel() {
  return "Home ... " + state.CALL + "      DX ... " + state.DXCALL;
}

void DefineDXSelectMenu() {
  ClrScr();
  Build(DXSelectMenu, 20, 8, 56, 19, 10,
        {{"Select a DX QTH from Call Sign Data", DXFromCallSignAction},
         {"Select a HM QTH from Call Sign Data", HomeFromCallSignAction},
         {"Input  a DX Grid Square            ", DXGridSquareAction},
         {"Input  a HM Grid Square            ", HomeGridSquareAction},
         {"Choose a DX QTH from ORVEK Data Base", DXFromDataBaseAction},
         {"Choose a HM QTH from ORVEK Data Base", HomeFromDataBaseAction},
         {"Edit the ORVEK Data Base           ", EditDataBaseAction},
         {"Add New QTH to the ORVEK Data Base ", AddToDataBaseAction},
         {"Delete a User from ORVEK Data Base ", DeleteFromDataBaseAction},
         {"Grid and Distance Calculator.", DistanceAction},
         {"         Current Settings", nullptr},
         {CurrentSettingsLabel(), nullptr}});
  state.MenuSelect = 1;
}

void DefineGeneral_SetupMenu() {
  static void (*const actions[MaxMenuLines])() = {
      HomeLocationAction, IntervalAction,   PrinterModeAction,       WinterSummerAction,
      BandAction,         BeamWidthAction,  MountAction,             ComputerClockKindAction,
      SequenceAction,     PeriodAction,     SourceTargetAction,      SoundAction,
      SaveAction,         ComputerTimeAction};
  std::vector<Line> lines;
  for (int i = 1; i <= MaxMenuLines; ++i) lines.push_back({GeneralSetupLabel(i), actions[i - 1]});
  Build(General_SetupMenu, 41, 8, 75, 21, 14, lines);
}
