// The menu bar: each item opens its pull-down.
#include "menu/menu_actions.h"
#include "menu/menus.h"
#include "shared/state.h"

void OpenCalculations() { GeneralMenuProc(CalculationMenu); }
void OpenLocations() { GeneralMenuProc(DXSelectMenu); }

// Other screens change settings too (the date entry's F10 the printer, the
// budget calculator the band and the beam width): the labels show the
// settings in force whenever the menu opens, on the line it was left on.
void OpenGeneralSetup() {
  const Integer menuSelect = state.MenuSelect;
  state.MenuSelect = General_SetupMenu.MenuSelection;
  DefineGeneral_SetupMenu();
  state.MenuSelect = menuSelect;
  GeneralMenuProc(General_SetupMenu);
}
