#include "planner/planner_screen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "astro/moment.h"
#include "astro/time_scales.h"
#include "console/crt.h"
#include "console/screen.h"
#include "planner/planner_print.h"
#include "printer/printer_file.h"
#include "shared/state.h"

namespace {

PlannerHandOffs& HandOffs() {
  static PlannerHandOffs handOffs;
  return handOffs;
}

// The keys of the hand-offs, for the whole legend.
constexpr const char* kHandOffKeys = "[F2] Stations ranked for skeds over these days  [F3] Sked sheet at the cursor";

// The pages keep to the years the date entry accepts, 1600 to 3000.
double FirstDayAllowed() { return Day_Number_of_Date(1600, 1, 1); }
double LastPageAllowed() { return Day_Number_of_Date(3000, 12, 31) - (kDaysPerPage - 1); }

// The program's clock as UTC.
ClockReading ClockNowUtc() {
  uint16_t year = 0, month = 0, day = 0, dow = 0, hour = 0, minute = 0, second = 0, hundredths = 0;
  GetDate(year, month, day, dow);
  GetTime(hour, minute, second, hundredths);
  return Computer_Reading_to_UTC({year, month, day, hour, minute, second});
}

void PlanPage(PlannerView& v) {
  v.firstDn = std::clamp(v.firstDn, FirstDayAllowed(), LastPageAllowed());
  v.days = PlanDays(v.firstDn, kDaysPerPage, v.settings);
}

void ReadCursor(PlannerView& v) {
  v.cursorFigures = FiguresAt(v.days[static_cast<size_t>(v.marks.cursorDay)].dn, ColumnMinute(v.marks.cursorColumn),
                              v.settings.Sky());
}

// The cursor first shows at the first day's best moment (on the next day's
// row for a window that is best after midnight), or its first slice.
void ShowCursor(PlannerView& v) {
  auto& m = v.marks;
  m.cursorOn = true;
  const PlannerDay& first = v.days.front();
  if (first.bestMinute < 0) {
    m.cursorDay = m.cursorColumn = 0;
    return;
  }
  m.cursorDay = std::clamp(static_cast<int>(std::lround(first.bestDn - first.dn)), 0, kDaysPerPage - 1);
  m.cursorColumn = first.bestMinute / kSliceMinutes;
}

// F10: the page to the printer, and what came of it.
void PrintPage(PlannerView& v) {
  auto& notice = v.overlay;
  if (state.PP == 0) {
    Beep();
    notice.notice = "Printer is Off: [Esc] and [F10] on the date input turn it on";
    notice.refused = true;
    return;
  }
  PrintPlannerPage(ChartPicture(v.days, v.marks, v.settings));
  notice.refused = state.PP == 0;
  notice.notice = notice.refused ? "Not printed: the printer is not ready, printing is now Off"
                                 : "Page printed to " + std::filesystem::path(PrinterPath()).filename().string();
}

void MoveCursor(PlannerView& v, int days, int columns) {
  auto& m = v.marks;
  if (!m.cursorOn) {
    ShowCursor(v);
  } else {
    m.cursorDay = std::clamp(m.cursorDay + days, 0, kDaysPerPage - 1);
    m.cursorColumn = std::clamp(m.cursorColumn + columns, 0, kPlannerColumns - 1);
  }
  ReadCursor(v);
}

void TurnTo(PlannerView& v, double firstDn) {
  v.firstDn = firstDn;
  PlanPage(v);
  if (v.marks.cursorOn) ReadCursor(v);
}

// F2: the ranked stations; the page again for a station chosen there.
void OpenStations(PlannerView& v) {
  if (!HandOffs().stations || !HandOffs().stations(v)) return;
  PlanPage(v);
  if (v.marks.cursorOn) ReadCursor(v);
}

// F3: the sked sheet at the cursor, which shows first where it would on an arrow.
void OpenSheet(PlannerView& v) {
  if (!HandOffs().sheet) return;
  if (!v.marks.cursorOn) {
    ShowCursor(v);
    ReadCursor(v);
  }
  HandOffs().sheet(v, v.days[static_cast<size_t>(v.marks.cursorDay)].dn, ColumnMinute(v.marks.cursorColumn));
}

}  // namespace

void SetPlannerHandOffs(const PlannerHandOffs& handOffs) { HandOffs() = handOffs; }

PlannerView OpenPlannerView(double startDn, double nowDn, int nowMinute, const PlannerSettings& settings) {
  PlannerView v;
  v.startDn = startDn;
  v.firstDn = startDn;
  v.settings = settings;
  v.marks.nowDn = nowDn;
  v.marks.nowMinute = nowMinute;
  PlanPage(v);
  return v;
}

void DrawPlanner(const PlannerView& v) {
  const PlannerPicture p = ScreenPicture(v.days, v.marks, v.settings, v.cursorFigures, v.overlay);
  for (size_t y = 0; y < p.rows.size() && y < ScreenRows; ++y)
    ShowScreen(p.rows[y].data(), static_cast<int>(y) * ScreenCols, ScreenCols);
}

PlannerStep PlannerKey(PlannerView& v, KeyType key) {
  const bool legendWasShown = v.overlay.legend;
  v.overlay = {};
  switch (key) {
    case EscapeKey:
      return PlannerStep::Leave;
    case LeftArrow:
      MoveCursor(v, 0, -1);
      break;
    case RightArrow:
      MoveCursor(v, 0, 1);
      break;
    case UpArrow:
      MoveCursor(v, -1, 0);
      break;
    case DownArrow:
      MoveCursor(v, 1, 0);
      break;
    case PgDn:
      TurnTo(v, v.firstDn + kDaysPerPage);
      break;
    case PgUp:
      TurnTo(v, v.firstDn - kDaysPerPage);
      break;
    case HomeKey:
      v.marks.cursorOn = false;
      TurnTo(v, v.startDn);
      break;
    case F1:
      v.overlay.legend = !legendWasShown;
      if (HandOffs().stations || HandOffs().sheet) v.overlay.keys = kHandOffKeys;
      break;
    case F2:
      OpenStations(v);
      break;
    case F3:
      OpenSheet(v);
      break;
    case F10:
      PrintPage(v);
      break;
    default:
      break;
  }
  return PlannerStep::Stay;
}

namespace {

// The date entry's values, as they are shown, put back however the planner is left.
class KeepDateEntry {
 public:
  KeepDateEntry() : entered_(state) {}
  ~KeepDateEntry() { static_cast<DateState&>(state) = entered_; }
  KeepDateEntry(const KeepDateEntry&) = delete;
  KeepDateEntry& operator=(const KeepDateEntry&) = delete;
  const DateState& Entered() const { return entered_; }

 private:
  const DateState entered_;
};

}  // namespace

void Window_Planner() {
  const KeepDateEntry keep;
  const DateState& entered = keep.Entered();
  const ClockReading now = ClockNowUtc();
  const double nowDn = Day_Number_of_Date(now.year, now.month, now.day);
  const double startDn = Day_Number_of_Date(entered.TTYR, entered.MN, entered.DDY);
  CursorOff();
  PlannerView v = OpenPlannerView(startDn, nowDn, now.hour * 60 + now.minute, CurrentPlannerSettings());
  do {
    DrawPlanner(v);
  } while (PlannerKey(v, NextKey()) == PlannerStep::Stay);
}
