#include "menu/program.h"

#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/startup.h"
#include "core/state.h"
#include "locations/locations.h"
#include "menu/menu_engine.h"

int RunSelvcore(Platform& platform) {
  UsePlatform(platform);
  try {
    ResetConsole();
    DetectDisplay();
    InsertOn = true;
    Key = NullKey;
    TextColor(Yellow);
    TextBackground(Black);
    state = SharedState{};
    Set_Values();
    state.TopMarginTemp = state.TopMargin;
    state.BottomMarginTemp = state.BottomMargin;
    state.PageLengthTemp = state.PageLength;
    ReadMembers();
    ClrScr();
    DefineMainScreen(1, 1, 80, 25, Yellow, Black);
    StartMenu();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}
