// Interim bar loop: the frame and the quit question, until the menus land.
#include "menu/menu_engine.h"

#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/startup.h"

[[noreturn]] void StartMenu() {
  CursorOff();
  for (;;) {
    DrawMainFrame();
    char ch;
    bool fk;
    InKey(ch, fk, Key);
    if (Key == EscapeKey) {
      ConfirmQuit();
      Key = NullKey;
      ClrScr();
    }
  }
}
