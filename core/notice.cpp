#include "core/notice.h"

#include "console/colour_roles.h"
#include "console/crt.h"

void StopWithMessage(std::string_view message, int pauseMs) {
  TextRole(Role::Text);
  ClrScr();
  GotoXY(1, 1);
  Write(message);
  Delay(pauseMs);
  EndProgram(0);
}
