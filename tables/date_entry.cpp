// Date range entry before each planning table.
#include <cmath>
#include <string>

#include "astro/time_scales.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/station_setup.h"
#include "printer/printer_notice.h"
#include "shared/civil_date.h"
#include "shared/state.h"
#include "tables/date_entry.h"

namespace {

constexpr int kInputRow = 17;

void At(int x, int y, std::string_view text, Role role) {
  TextColor(role);
  GotoXY(x, y);
  Write(text);
}

std::string Whole(double v) { return FmtReal(v, 0, 0); }

std::string PositionLine(int d1, int m1, int s1, char h1, int d2, int m2, int s2, char h2) {
  auto part = [](int d, int m, int s, char h) {
    std::string out = FmtInt(d);
    for (const std::string& piece : {FmtInt(m), FmtInt(s), std::string(1, h == 0 ? ' ' : h)}) {
      out.push_back(' ');
      out += piece;
    }
    return out;
  };
  return part(d1, m1, s1, h1) + "  " + part(d2, m2, s2, h2);
}

const char* PrinterLabel(int pp) {
  switch (pp) {
    case 0: return "    Off";
    case 1: return " 11\" On";
    case 2: return "  A4 On";
    case 3: return "User On";
    default: return "       ";
  }
}

void PrinterBox() {
  TextRole(Role::Box);
  Box(1, 28, 21, 54, 23);
  At(30, 22, "[F10] ", Role::Key);
  At(36, 22, "Printer .. ", Role::KeyAction);
  At(47, 22, PrinterLabel(state.PP), Role::Setting);
}

void StationsBox() {
  const auto& s = state;
  TextRole(Role::Box);
  Box(2, 10, 3, 70, 9);
  Center(3, " SELECTED LOCATIONS ", Role::Heading);
  At(13, 5, "Home Station .. ", Role::Label);
  At(29, 5, s.CALL, Role::Value);
  At(13, 7, PositionLine(s.LAD, s.LAM, s.Lase, s.LAS, s.LOD, s.LOM, s.Lose, s.LOS), Role::Value);
  At(40, 5, "DX Station .. ", Role::Label);
  TextColor(Role::Value);
  if (s.LocationSelected)
    Write(s.DataCallSign);
  else
    Write(s.DXCALL);
  PrinterBox();
  if (!(s.DXCALL == "..Nil"))
    At(40, 7, PositionLine(s.DXLAD, s.DXLAM, s.DXLase, s.DXLAS, s.DXLOD, s.DXLOM, s.DXLose, s.DXLOS), Role::DxPosition);
}

// The start time as four digits with leading zeros.
void ShowStartTime() {
  const double t = state.TTT1;
  TextColor(Role::Value);
  if (t <= 9) {
    At(65, kInputRow, "000", Role::Value);
    At(68, kInputRow, Whole(t), Role::Value);
  } else if (t <= 59) {
    At(65, kInputRow, "00", Role::Value);
    At(67, kInputRow, FmtReal(t, 2, 0), Role::Value);
  } else if (t <= 959) {
    At(65, kInputRow, "0", Role::Value);
    At(66, kInputRow, FmtReal(t, 3, 0), Role::Value);
  } else {
    At(65, kInputRow, FmtReal(t, 4, 0), Role::Value);
  }
}

void InputRow() {
  const auto& s = state;
  At(2, kInputRow, std::string(77, ' '), Role::Text);
  At(3, kInputRow, "Start Day", Role::Label);
  At(16, kInputRow, "End Day", Role::Label);
  At(27, kInputRow, "Start Month", Role::Label);
  At(42, kInputRow, "End Month", Role::Label);
  At(55, kInputRow, "UTC Start", Role::Label);
  At(70, kInputRow, "Year   ", Role::Label);
  state.DY = s.DDY;
  At(13, kInputRow, FmtReal(s.DY, 2, 0), Role::Value);
  At(24, kInputRow, FmtReal(s.NDY, 2, 0), Role::Value);
  At(39, kInputRow, FmtReal(s.MN, 2, 0), Role::Value);
  At(52, kInputRow, FmtReal(s.EMN, 2, 0), Role::Value);
  ShowStartTime();
  At(75, kInputRow, FmtReal(s.TTYR, 4, 0), Role::Value);
}

void KeyHints(bool planner) {
  At(8, 25, "[CR]", Role::Key);
  At(12, 25, " Compute this Date", Role::KeyAction);
  At(38, 25, "[Home] ", Role::Key);
  At(45, 25, "Change", Role::KeyAction);
  At(62, 25, "[Esc] ", Role::Key);
  At(68, 25, "Menu", Role::KeyAction);
  if (planner) {
    At(8, 24, "[F9]", Role::Key);
    At(12, 24, " Planner", Role::KeyAction);
  }
}

void OpenPlanner(void (*planner)()) {
  screens saved;
  ReadScr(saved);
  planner();
  WriteScr(saved);
  PrinterBox();  // printing may have been turned off meanwhile
  CursorOff();
}

void Opening(bool planner) {
  auto& s = state;
  ClrScr();
  CursorSmall();
  uint16_t dow = 0;
  GetDate(s.CYear, s.CMonth, s.CDay, dow);
  StationsBox();
  Center(12, " Note.. Date and Times are UTC ", Role::Note);
  TextColor(Role::Box);
  Box(2, 1, 15, 80, 19);
  Center(15, " DATE INPUT ", Role::Heading);
  s.GM = 0;
  if (s.DAYSELECT == 0) {
    s.DY = s.DDY = s.NDY = s.TempNDY = s.CDay;
    s.MN = s.TempMN = s.EMN = s.TempEMN = s.CMonth;
    s.YR = s.TTYR = s.CYear;
    s.TTT1 = 0;
  } else {
    s.NDY = s.TempNDY;
    s.MN = s.TempMN;
    s.EMN = s.TempEMN;
  }
  InputRow();
  KeyHints(planner);
  CursorOff();
}

// A whole-number field of the input row. A value typed below the lowest one
// that makes a date is refused with the bell and asked again; false after
// Escape.
bool NumberField(double& value, double offered, double lowest, double highest, int x, int typed) {
  for (;;) {
    const double before = value;
    if (!NumberCheck(value, offered, highest, x, kInputRow, typed, 2, 0, "")) return false;
    if (value >= lowest || value == before) return true;
    value = before;
    Beep();
  }
}

// The four start-time digits hhmm, a time of day from 0000 to 2359. Enter on
// the first position keeps the time shown; on a later one the digits typed
// are no time yet, and Enter is refused with the bell rather than taken as
// something else. Backspace shows the kept time again from the position it
// returns to, so the field always reads as what Enter would keep. False
// after Escape.
bool StartTimeField() {
  auto& s = state;
  char digits[4] = {'0', '0', '0', '0'};
  int pos = 0;
  TextColor(Role::Entry);
  for (;;) {
    GotoXY(65 + pos, kInputRow);
    char c = 0;
    bool fk = false;
    KeyType k = NullKey;
    InKey(c, fk, k);
    if (k == EscapeKey) return false;
    if (k == CarriageReturn && pos == 0) break;
    if (k == BackSpaceKey && pos > 0) {
      --pos;
      ShowStartTime();
      At(65, kInputRow, std::string_view(digits, static_cast<size_t>(pos)), Role::Entry);
      continue;
    }
    // Hours 00 to 23, minutes 00 to 59.
    const char highest[4] = {'2', digits[0] == '2' ? '3' : '9', '5', '9'};
    if (!fk && k == NumberKey && c >= '0' && c <= highest[pos]) {
      digits[pos] = c;
      Write(c);
      if (pos == 3) {
        s.S = std::string_view(digits, 4);
        s.TTT1 = std::stod(s.S.str());
        break;
      }
      ++pos;
      continue;
    }
    Beep();
  }
  ShowStartTime();
  return true;
}

// Days of the month in `year`; any month number counts as a 31-day month.
int MonthLength(double year, double month) { return DaysInMonth(static_cast<int>(year), static_cast<int>(month)); }

// The values of the entry, to give back when it is left with Escape.
struct EnteredDates {
  double DY, DDY, NDY, TempNDY, MN, TempMN, EMN, TempEMN, YR, TTYR, TTT1;
  PString<15> S;
  static EnteredDates Take() {
    const auto& s = state;
    return {s.DY, s.DDY, s.NDY, s.TempNDY, s.MN, s.TempMN, s.EMN, s.TempEMN, s.YR, s.TTYR, s.TTT1, s.S};
  }
  void Restore() const {
    auto& s = state;
    s.DY = DY, s.DDY = DDY, s.NDY = NDY, s.TempNDY = TempNDY, s.MN = MN, s.TempMN = TempMN;
    s.EMN = EMN, s.TempEMN = TempEMN, s.YR = YR, s.TTYR = TTYR, s.TTT1 = TTT1, s.S = S;
  }
};

enum class Field { StartDay, EndDay, StartMonth, EndMonth, StartTime, Year, Done };

// Where the entry goes on once both months are typed: back to a field that
// makes no range of dates (bell), else on to the start time.
Field AfterTheMonths() {
  const auto& s = state;
  Field back = Field::StartTime;
  if (s.EMN == s.MN && s.NDY < s.DY) {
    back = Field::EndDay;
  } else if (s.EMN < s.MN) {
    back = Field::StartMonth;
  } else if (s.DY > MonthLength(s.TTYR, s.MN)) {
    back = Field::StartDay;
  } else if (s.NDY > MonthLength(s.TTYR, s.EMN)) {
    back = Field::EndDay;
  }
  if (back != Field::StartTime) Beep();
  return back;
}

// Once the year is typed: a 29 February it does not have sends the entry
// back to that day (bell).
Field AfterTheYear() {
  const auto& s = state;
  Field back = Field::Done;
  if (s.DY > MonthLength(s.YR, s.MN)) {
    back = Field::StartDay;
  } else if (s.NDY > MonthLength(s.YR, s.EMN)) {
    back = Field::EndDay;
  }
  if (back != Field::Done) Beep();
  return back;
}

// The fields in turn, each checked where it is typed; false after Escape in
// any of them, with the entry as it was before.
bool Edit() {
  auto& s = state;
  const EnteredDates entered = EnteredDates::Take();
  CursorSmall();
  TextColor(Role::Entry);
  Field field = Field::StartDay;
  bool going = true;
  while (going && field != Field::Done) {
    switch (field) {
      case Field::StartDay:
        going = NumberField(s.DY, s.DDY, 1, 31, 13, 2);
        s.DDY = s.DY;
        field = Field::EndDay;
        break;
      case Field::EndDay:
        going = NumberField(s.NDY, s.TempNDY, 1, 31, 24, 2);
        s.TempNDY = s.NDY;
        field = Field::StartMonth;
        break;
      case Field::StartMonth:
        going = NumberField(s.MN, s.TempMN, 1, 12, 39, 2);
        s.TempMN = s.MN;
        field = Field::EndMonth;
        break;
      case Field::EndMonth:
        going = NumberField(s.EMN, s.TempEMN, 1, 12, 52, 2);
        s.TempEMN = s.EMN;
        field = AfterTheMonths();
        break;
      case Field::StartTime:
        going = StartTimeField();
        field = Field::Year;
        break;
      case Field::Year:
        going = NumberField(s.YR, s.TTYR, 1600, 3000, 75, 4);
        s.TTYR = s.YR;
        field = AfterTheYear();
        break;
      case Field::Done:
        break;
    }
  }
  if (going) return true;
  entered.Restore();
  return false;
}

void CommonEnd(double t) {
  auto& s = state;
  s.GM = (60 * std::trunc(t / 100) + 100 * FNC(t / 100)) / 60;
  s.DT1 = s.DT / 60.0;
  s.DAYSELECT = 1;
}

void PrinterCycle() {
  auto& s = state;
  s.PP = static_cast<Integer>(s.PP + 1);
  if (s.PP > 3) s.PP = 0;
  if (s.PP > 0) PrintError();
  ApplyPrinterLayout();
  PrinterBox();
}

// The entry, with F9 and its hint when a planner is given.
void Entry(void (*planner)()) {
  auto& s = state;
  Opening(planner != nullptr);
  for (;;) {
    switch (NextKey()) {
      case EscapeKey:
        s.ExitOut = 1;
        return;
      case CarriageReturn:
        s.DY = s.DDY;
        s.TempNDY = s.NDY;
        s.TempMN = s.MN;
        s.TempEMN = s.EMN;
        s.YR = s.TTYR;
        CommonEnd(s.TTT1 == 0 ? 1E-13 : s.TTT1);
        return;
      case HomeKey:
        if (!Edit()) {
          s.ExitOut = 1;
          return;
        }
        CommonEnd(s.TTT1 == 0 ? 1E-4 : s.TTT1);
        return;
      case F10:
        PrinterCycle();
        break;
      case F9:
        if (planner) OpenPlanner(planner);
        break;
      default:
        break;
    }
  }
}

}  // namespace

void Day_Data() { Entry(nullptr); }

void Day_Data_With_Planner(void (*planner)()) { Entry(planner); }
