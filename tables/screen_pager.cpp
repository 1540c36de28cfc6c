#include "tables/screen_pager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "printer/page.h"
#include "printer/print_job.h"
#include "shared/state.h"

namespace {

void Tone800() { Tone(800, 50); }

bool PrinterOn() { return state.PP > 0; }

}  // namespace

void SCROLL() {
  auto& s = state;
  if (s.COUNT >= 23 && s.SS != 1 && s.PP == 0) {
    Tone800();
    GotoXY(5, 24);
    TextColor(Role::Key);
    Write("[Space]");
    TextColor(Role::KeyAction);
    Write(" Continue with Pause ... ");
    TextColor(Role::Key);
    Write("[S]");
    TextColor(Role::KeyAction);
    Write(" Continuous Scroll ... ");
    TextColor(Role::Key);
    Write("[Esc]");
    TextColor(Role::KeyAction);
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
