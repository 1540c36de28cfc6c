#include "app/selvcore.h"

#include <string>
#include <vector>

#include "config/config.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/settings_file.h"
#include "core/startup.h"
#include "horizon/horizon_settings.h"
#include "horizon/operator_sky.h"
#include "locations/locations.h"
#include "menu/menu_engine.h"
#include "menu/menus.h"
#include "printer/printer_file.h"
#include "shared/state.h"
#include "station/station_config.h"

namespace {

// SELVCORE.CFG: its refused lines are shown once, one line each, then the
// printer file it names is put in use.
void ApplyConfig() {
  std::vector<std::string> reports = LoadConfig();
  LoadStationConfig(reports);  // unusable rotator or radio settings are told here once
  MakeOperatorSky(LoadHorizonSettings(reports), reports);  // and the horizon settings, the profile's lines
  if (!reports.empty()) {
    ClrScr();
    int row = 1;
    for (const auto& line : reports) {
      if (row > ScreenRows) break;
      XYstring(1, row++, line.substr(0, ScreenCols), Role::Error);
    }
    Delay(2000);
  }
  SetPrinterPath(AppConfig().printer);
}

}  // namespace

int RunSelvcore(Platform& platform) {
  UsePlatform(platform);
  try {
    ResetConsole();
    DetectDisplay();
    InsertOn = true;
    Key = NullKey;
    TextRole(Role::Text);
    state = SharedState{};
    Set_Values();
    HOMEDATA();
    state.TopMarginTemp = state.TopMargin;
    state.BottomMarginTemp = state.BottomMargin;
    state.PageLengthTemp = state.PageLength;
    ApplyConfig();
    SetClockKeepsLocal(state.ComputerTime == 'L');
    ReadMembers();
    ClrScr();
    DefineBarMenu();
    DefineGeneral_SetupMenu();
    DefineCalculationMenu();
    DefineDXSelectMenu();
    DefineMainScreen(1, 1, 80, 25, Role::Text);
    StartMenu();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}
