// Interim intro: clears the screen and ends, until the title screen lands.
#include "intro/intro.h"

#include "console/crt.h"
#include "console/screen.h"

int RunSelvgreet(Platform& platform) {
  UsePlatform(platform);
  try {
    ResetConsole();
    DetectDisplay();
    ClrScr();
    EndProgram(0);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}
