#include "printer/printer_notice.h"

#include <string>

#include "console/crt.h"
#include "console/screen.h"
#include "printer/printer_file.h"
#include "shared/state.h"

void ShowPrinterNotice() {
  TextRole(Role::Box);
  Box(1, 28, 21, 54, 23);
  TextColor(Role::Warning);
  GotoXY(29, 22);
  Write("    Turn Printer On!!    ");
  Delay(4000);
}

void PrintError() {
  if (state.PP == 0) return;
  // Readiness is opening the file for appending; nothing is written.
  if (PrinterReady()) return;
  ShowPrinterNotice();
  state.PP = 0;
  for (int y = 21; y <= 23; ++y) {
    GotoXY(28, y);
    Write(std::string(27, ' '));
  }
}
