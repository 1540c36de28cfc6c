#include "tables/run_loop.h"

#include <cmath>
#include <string>

#include "astro/time_scales.h"
#include "console/crt.h"
#include "console/screen.h"
#include "printer/page.h"
#include "printer/print_job.h"
#include "printer/printer_file.h"
#include "printer/printer_notice.h"
#include "shared/state.h"
#include "tables/model_note.h"
#include "tables/screen_pager.h"

namespace {

constexpr int kLastRow = 22;   // a screen page of rows ends here
constexpr int kPageRows = 23;  // CountClear at which the page is redrawn

// The run starts at the range's first day; a start time of 24 h or more
// (hours up to 29 can be typed) is that time of the following day.
void Start_of_Range() {
  auto& s = state;
  Initialise_Sidereal_Time();
  Date_to_Day_Number();
  End_Date_to_Day_Number();
  if (s.GM >= 24) {
    s.GM -= 24;
    s.DN += 1;
  }
}

void IntervalNotice() {
  TextRole(Role::Box);
  Box(2, 17, 18, 63, 20);
  TextColor(Role::Error);
  GotoXY(19, 19);
  Write("Calculation Interval must be 1 to 1440 mins");
  Delay(3000);
}

// The frame is the same picture on every page: drawn once for the colour the
// clearing finds and the colour set in use, then copied onto each later page
// with the cursor, colour and line-drawing state it leaves.
struct FramePicture {
  bool drawn = false;
  uint8_t clearedIn = 0;  // text colour of the clearing
  bool monochrome = false;  // the set it was drawn in
  screens cells;
  uint8_t attr = 0;
  int x = 1, y = 1;
  char tt = 0;
  int16_t nn = 0, nn1 = 0;
};
FramePicture frame;

void ClearAndDrawFrame(const TableSpec& t) {
  auto& s = state;
  if (frame.drawn && frame.clearedIn == TextAttr() && frame.monochrome == Monochrome()) {
    WriteScr(frame.cells);
    SetTextAttr(frame.attr);
    GotoXY(frame.x, frame.y);
    s.tt = frame.tt;
    s.nn = frame.nn;
    s.nn1 = frame.nn1;
    return;
  }
  frame.clearedIn = TextAttr();
  frame.monochrome = Monochrome();
  ClrScr();
  t.drawFrame();
  ReadScr(frame.cells);
  frame.attr = TextAttr();
  frame.x = WhereX();
  frame.y = WhereY();
  frame.tt = s.tt;
  frame.nn = s.nn;
  frame.nn1 = s.nn1;
  frame.drawn = true;
}

void ClearAndRedraw(const TableSpec& t) {
  auto& s = state;
  ClearAndDrawFrame(t);
  t.screenHeading();
  s.COUNT = s.CountClear = static_cast<int16_t>(t.firstRow);
}

void WriteGapRow(const TableSpec& t) {
  const auto& cols = t.gapColumns;
  TextColor(Role::Frame);
  for (size_t i = 0; i < cols.size(); ++i) {
    GotoXY(cols[i].x, state.COUNT);
    Write(cols[i].ch);
    if (i + 1 < cols.size()) Write(std::string(static_cast<size_t>(cols[i + 1].x - cols[i].x - 1), ' '));
  }
}

// Written on every step; a text already in place is left as it is.
void ShowProgress(const TableSpec& t) {
  TextColor(Role::Progress);
  const ScreenPlace at = t.status.progress;
  if (!ShowsText(at.x, at.y, t.progressText, TextAttr())) {
    GotoXY(at.x, at.y);
    Write(t.progressText);
  }
  GotoXY(t.status.park.x, t.status.park.y);
}

void EraseProgress(const TableSpec& t) {
  GotoXY(t.status.progress.x, t.status.progress.y);
  Write(std::string(std::string_view(t.progressText).size(), ' '));
}

void ShowCompletion(const TableSpec& t) {
  TextColor(Role::Highlight);
  GotoXY(t.status.completedX, 24);
  Write("Completed ... ");
  Tone(800, 50);
  TextColor(Role::Key);
  GotoXY(t.status.escX, 24);
  Write("[Esc]");
  TextColor(Role::KeyAction);
  Write(" Return to Menu");
  TextColor(Role::Key);
  GotoXY(t.status.plusX, 24);
  Write("[+ -] ");
  TextColor(Role::KeyAction);
  Write("Add or Subtract a Day ");
  GotoXY(t.status.completionClear.x, t.status.completionClear.y);
  Write(std::string(static_cast<size_t>(t.status.completionClearCount), ' '));
  GotoXY(1, 25);
}

// A full page is cleared only when the next row comes, so that the last rows
// of a table stay on the screen at its end. Before it goes it is put on the
// screen whole, outside the pace of the rows, so that a table running on by
// itself (printing, or scrolling continuously) shows every row it writes
// however quickly they come.
void TurnPageIfFull(const TableSpec& t) {
  if (state.CountClear < kPageRows) return;
  Refresh();
  ClearAndRedraw(t);
}

// One row the table keeps: on the screen, then on the printer. False when
// the user ended the table at the pause.
bool KeepRow(const TableSpec& t) {
  auto& s = state;
  s.TM = s.GM;
  Hours_Decimal_to_Hours_and_Minutes();
  s.OG = s.GM;
  if (t.rowTexts) t.rowTexts();
  EraseProgress(t);
  TurnPageIfFull(t);
  s.SCOUNT = static_cast<int16_t>(t.firstRow);
  t.screenRow();
  RefreshPaced();  // a table that scrolls on by itself is still seen moving
  ++s.COUNT;
  ++s.CountClear;
  SCROLL();
  s.FLAG = 1;
  if (s.FinishCalcFlag == 1) return false;
  if (s.PP > 0) {
    PageBreakBeforeLine();
    t.printRow();
  }
  return true;
}

// A gap row marks where rows were skipped because the body was down. False
// when the user ended the table at the pause.
bool GapRow(const TableSpec& t) {
  auto& s = state;
  TurnPageIfFull(t);
  WriteGapRow(t);
  if (t.gapWhilePrinting && s.PP > 0 && PageHasRoom()) {
    PrinterLine(" ");
    ++s.PCOUNT;
  }
  s.FLAG = 0;
  ++s.COUNT;
  ++s.CountClear;
  if (s.COUNT > kLastRow) {
    // The gap row filled the page: pause as after a row; the next row
    // turns the page.
    SCROLL();
    if (s.FinishCalcFlag == 1) return false;
  }
  return true;
}

}  // namespace

bool IntervalUsable() {
  const double minutes = state.DT1 * 60;
  return minutes >= 1 - 1e-9 && minutes <= 1440 + 1e-9;
}

void RunTable(const TableSpec& t) {
  auto& s = state;
  if (!IntervalUsable()) {
    IntervalNotice();
    s.SS = 0;
    return;
  }
  PrintError();
  BeginPrintJob();
  // However the run ends, nothing it printed stays behind in the job.
  struct JobEnd {
    ~JobEnd() { PrinterEndJob(); }
  } jobEnd;
  PageRules page = t.page;
  page.headingLines += ModelHeadingLines();  // the precise model's own line
  StartPrintedReport(page);
  s.COUNT = static_cast<int16_t>(t.firstRow);
  s.CountClear = static_cast<int16_t>(t.firstRow);
  s.SCOUNT = static_cast<int16_t>(t.firstRow);
  CursorOff();
  if (t.setObserver) t.setObserver();
  Start_of_Range();
  // A cleared screen, so the date entry's boxes do not show through the
  // table; the frame is drawn afresh for each run.
  frame.drawn = false;
  ClearAndDrawFrame(t);

  for (;;) {
    t.screenHeading();
    if (s.PP > 0) {
      StartPrinterPage();
      t.printHeading();
      FlushPrintJob();
    }
    bool going = true;
    do {
      if (t.step()) going = KeepRow(t);
      if (!going) break;
      s.GM += s.DT1;
      ShowProgress(t);
      if (std::fabs(s.OG - s.GM) > 1.5 * s.DT1 && s.FLAG == 1 && (t.gapWhilePrinting || s.PP == 0))
        going = GapRow(t);
    } while (going && s.GM < 24);
    if (!going) break;

    s.GM -= 24;
    s.DN += 1;
    s.FLAG = 0;
    // Past the last day (or a start that lies beyond the end day): done.
    if (s.DN > s.EDN) {
      ShowCompletion(t);
      Completed_Calc();
      if (s.FinishCalcFlag == 1) break;
      // The day added or taken back starts a page of its own.
      ClearAndRedraw(t);
    }
  }
  EndPrintJob();
  s.SS = 0;
}

long SweepTable(const TableSpec& t) {
  auto& s = state;
  if (!IntervalUsable()) return 0;
  if (t.setObserver) t.setObserver();
  Start_of_Range();
  long rows = 0;
  for (;;) {
    do {
      if (t.step()) ++rows;
      s.GM += s.DT1;
    } while (s.GM < 24);
    s.GM -= 24;
    s.DN += 1;
    if (s.DN > s.EDN) return rows;
  }
}
