#include "printer/print_job.h"

#include <string>

#include "console/crt.h"
#include "console/screen.h"
#include "printer/printer_file.h"
#include "printer/printer_notice.h"
#include "shared/state.h"

namespace {

bool PrinterOn() { return state.PP > 0; }

// A write failed in the middle of a report: printing goes off for the rest
// of the run and the report goes on, on an unchanged screen.
void PrinterFailed() {
  screens saved;
  ReadScr(saved);
  const uint8_t attr = TextAttr();
  const int x = WhereX(), y = WhereY();
  ShowPrinterNotice();
  state.PP = 0;
  PrinterEndJob();  // what it still held is dropped
  WriteScr(saved);
  SetTextAttr(attr);
  GotoXY(x, y);
}

}  // namespace

void BeginPrintJob() {
  if (PrinterOn()) PrinterStartJob();
}

void FlushPrintJob() {
  if (PrinterOn() && !PrinterFlush()) PrinterFailed();
}

void EndPrintJob() {
  if (PrinterOn() && !PrinterEndJob()) PrinterFailed();
}

void PrinterLine(std::string_view line) {
  if (PrinterOn() && !PrinterWriteLine(line)) PrinterFailed();
}

void PrinterBlankLines(int count) {
  if (!PrinterOn() || count <= 0) return;
  if (!PrinterWrite(std::string(static_cast<size_t>(count), '\n'))) PrinterFailed();
}
