// The menu bar: each item opens its pull-down.
#include "menu/menu_actions.h"
#include "menu/menus.h"

void OpenCalculations() { GeneralMenuProc(CalculationMenu); }
void OpenLocations() { GeneralMenuProc(DXSelectMenu); }
void OpenGeneralSetup() { GeneralMenuProc(General_SetupMenu); }
