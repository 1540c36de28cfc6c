#include "tables/report.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "console/crt.h"
#include "console/keyboard.h"
#include "console/printer.h"
#include "console/screen.h"
#include "printer/printer_notice.h"
#include "shared/state.h"
#include "tables/printer_page.h"

namespace {

void Tone800() { Tone(800, 50); }

// A write failed in the middle of a table: printing goes off for the rest of
// the run and the table goes on, on an unchanged screen.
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

bool PrinterOn() { return state.PP > 0; }

PrinterSink sink = nullptr;

}  // namespace

void SCROLL() {
  auto& s = state;
  if (s.COUNT >= 23 && s.SS != 1 && s.PP == 0) {
    Tone800();
    GotoXY(5, 24);
    TextColor(White);
    Write("[Space]");
    TextColor(Yellow);
    Write(" Continue with Pause ... ");
    TextColor(White);
    Write("[S]");
    TextColor(Yellow);
    Write(" Continuous Scroll ... ");
    TextColor(White);
    Write("[Esc]");
    TextColor(Yellow);
    Write(" Menu ");
    s.COUNT = s.SCOUNT;
    for (;;) {
      char c = 0;
      bool extended = false;
      KeyType k = NullKey;
      InKey(c, extended, k);
      if (extended) continue;  // an extended key is ignored
      if (k == EscapeKey) {
        s.SS = 0;
        ClrScr();
        s.FinishCalcFlag = 1;
        return;
      }
      if (k == SpaceKey || c == 'S' || c == 's') {
        if (k != SpaceKey) s.SS = 1;
        GotoXY(5, 24);
        Write(std::string(71, ' '));
        return;
      }
    }
  }
  if (s.COUNT >= 23) s.COUNT = s.SCOUNT;
}

void Completed_Calc() {
  auto& s = state;
  // The report ends on a whole page, all of it in the file before the wait.
  if (PrinterOn()) FeedToPageEnd();
  EndPrintJob();
  for (;;) {
    char c = 0;
    bool extended = false;
    KeyType k = NullKey;
    InKey(c, extended, k);
    if (extended) continue;
    if (k == PlusKey) {
      s.EDN = s.DN;
      break;
    }
    if (k == MinusKey) {
      s.DN = s.DN - 2;
      s.EDN = s.DN;
      break;
    }
    if (k == EscapeKey) {
      ClrScr();
      s.FinishCalcFlag = 1;
      return;
    }
  }
  BeginPrintJob();
  ++s.COUNT;
  GotoXY(1, 24);
  Write(std::string(79, ' '));
}

void Line2() {
  auto& s = state;
  // Written a row's worth at a time rather than character by character.
  char run[ScreenCols];
  std::fill(std::begin(run), std::end(run), s.tt);
  s.nn = 0;
  while (s.nn < s.nn1) {
    const int n = std::min<int>(s.nn1 - s.nn, ScreenCols);
    Write(std::string_view(run, static_cast<size_t>(n)));
    s.nn = static_cast<int16_t>(s.nn + n);
  }
}

void SetPrinterSink(PrinterSink s) { sink = s; }

// A sink takes the lines itself; only the printer file needs a job.
void BeginPrintJob() {
  if (PrinterOn() && !sink) PrinterStartJob();
}

void FlushPrintJob() {
  if (PrinterOn() && !PrinterFlush()) PrinterFailed();
}

void EndPrintJob() {
  if (PrinterOn() && !PrinterEndJob()) PrinterFailed();
}

void PrinterLine(std::string_view line) {
  if (!PrinterOn()) return;
  if (sink) {
    sink(line);
    return;
  }
  if (!PrinterWriteLine(line)) PrinterFailed();
}

void PrinterBlankLines(int count) {
  if (!PrinterOn() || count <= 0) return;
  if (sink) {
    for (int i = 0; i < count; ++i) sink("");
    return;
  }
  if (!PrinterWrite(std::string(static_cast<size_t>(count), '\n'))) PrinterFailed();
}
