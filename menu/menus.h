#pragma once
// The four menus of the program and their builders.
#include <string>

#include "menu/menu_engine.h"

extern MenuType MainBarMenu;
extern MenuType CalculationMenu;
extern MenuType DXSelectMenu;       // Locations
extern MenuType General_SetupMenu;

void DefineBarMenu();
void DefineCalculationMenu();
void DefineDXSelectMenu();
void DefineGeneral_SetupMenu();

// The label of a General Setup line (1 to 14) for the current settings;
// empty for a setting whose value has no label.
std::string GeneralSetupLabel(int line);
// The information line of the Locations menu.
std::string CurrentSettingsLabel();

// Notices shown before a table when a station lacks time-zone data, and when
// the common windows are asked for without a DX station.
void HomeTimeZoneNotice();
void StationsTimeZoneNotice();
void SelectDXFirstNotice();
// After "Save Set up Parameters to Disk." wrote EME0.DAT: a short notice
// that it did.
void SettingsSavedNotice();
