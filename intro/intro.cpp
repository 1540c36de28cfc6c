#include "intro/intro.h"

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/screen.h"
#include "intro/title_screen.h"
#include "intro/version.h"
#include "intro/welcome_screen.h"

int RunSelvgreet(Platform& platform) {
  UsePlatform(platform);
  try {
    // The same console start as the main program: display kind, a blank
    // screen, editor state reset, yellow on black. The printer needs no
    // opening here: printed text goes to a file opened per write, and the
    // intro prints nothing.
    ResetConsole();
    DetectDisplay();
    DefineMainScreen(1, 1, 80, 25, Role::Text);
    SetVersion();
    Intro();
    Heading();
    EndProgram(0);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}
