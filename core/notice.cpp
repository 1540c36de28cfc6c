#include "core/notice.h"

#include "console/colors.h"
#include "console/crt.h"

void StopWithMessage(std::string_view message, int pauseMs) {
  TextColor(Yellow);
  TextBackground(Black);
  ClrScr();
  GotoXY(1, 1);
  Write(message);
  Delay(pauseMs);
  EndProgram(0);
}
