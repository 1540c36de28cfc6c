// Date range entry before each planning table.
#include <cmath>
#include <string>

#include "astro/time_scales.h"
#include "console/crt.h"
#include "console/format.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/date_entry.h"
#include "core/state.h"
#include "core/station_setup.h"

namespace {

constexpr int kInputRow = 17;

void (*plannerScreen)() = nullptr;

void At(int x, int y, std::string_view text, int fg) {
  TextColor(fg);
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
  TextColor(Yellow);
  TextBackground(Black);
  Box(1, 28, 21, 54, 23);
  At(30, 22, "[F10] ", White);
  At(36, 22, "Printer .. ", Yellow);
  At(47, 22, PrinterLabel(state.PP), LightRed);
}

void StationsBox() {
  const auto& s = state;
  TextColor(Yellow);
  TextBackground(Black);
  Box(2, 10, 3, 70, 9);
  Center(3, " SELECTED LOCATIONS ", LightGreen, Black);
  At(13, 5, "Home Station .. ", LightGreen);
  At(29, 5, s.CALL, Yellow);
  At(13, 7, PositionLine(s.LAD, s.LAM, s.Lase, s.LAS, s.LOD, s.LOM, s.Lose, s.LOS), Yellow);
  At(40, 5, "DX Station .. ", LightGreen);
  TextColor(Yellow);
  if (s.LocationSelected)
    Write(s.DataCallSign);
  else
    Write(s.DXCALL);
  PrinterBox();
  if (!(s.DXCALL == "..Nil"))
    At(40, 7, PositionLine(s.DXLAD, s.DXLAM, s.DXLase, s.DXLAS, s.DXLOD, s.DXLOM, s.DXLose, s.DXLOS), LightRed);
}

// The start time as four digits with leading zeros.
void ShowStartTime() {
  const double t = state.TTT1;
  TextColor(Yellow);
  if (t <= 9) {
    At(65, kInputRow, "000", Yellow);
    At(68, kInputRow, Whole(t), Yellow);
  } else if (t <= 59) {
    At(65, kInputRow, "00", Yellow);
    At(67, kInputRow, FmtReal(t, 2, 0), Yellow);
  } else if (t <= 959) {
    At(65, kInputRow, "0", Yellow);
    At(66, kInputRow, FmtReal(t, 3, 0), Yellow);
  } else {
    At(65, kInputRow, FmtReal(t, 4, 0), Yellow);
  }
}

void InputRow() {
  const auto& s = state;
  At(2, kInputRow, std::string(77, ' '), Yellow);
  At(3, kInputRow, "Start Day", LightGreen);
  At(16, kInputRow, "End Day", LightGreen);
  At(27, kInputRow, "Start Month", LightGreen);
  At(42, kInputRow, "End Month", LightGreen);
  At(55, kInputRow, "UTC Start", LightGreen);
  At(70, kInputRow, "Year   ", LightGreen);
  state.DY = s.DDY;
  At(13, kInputRow, FmtReal(s.DY, 2, 0), Yellow);
  At(24, kInputRow, FmtReal(s.NDY, 2, 0), Yellow);
  At(39, kInputRow, FmtReal(s.MN, 2, 0), Yellow);
  At(52, kInputRow, FmtReal(s.EMN, 2, 0), Yellow);
  ShowStartTime();
  At(75, kInputRow, FmtReal(s.TTYR, 4, 0), Yellow);
}

void KeyHints() {
  At(8, 25, "[CR]", White);
  At(12, 25, " Compute this Date", Yellow);
  At(38, 25, "[Home] ", White);
  At(45, 25, "Change", Yellow);
  At(62, 25, "[Esc] ", White);
  At(68, 25, "Menu", Yellow);
  if (plannerScreen) {
    At(8, 24, "[F9]", White);
    At(12, 24, " Planner", Yellow);
  }
}

void OpenPlanner() {
  screens saved;
  ReadScr(saved);
  plannerScreen();
  WriteScr(saved);
  PrinterBox();  // printing may have been turned off meanwhile
  CursorOff();
}

void Opening() {
  auto& s = state;
  ClrScr();
  CursorSmall();
  uint16_t dow = 0;
  GetDate(s.CYear, s.CMonth, s.CDay, dow);
  StationsBox();
  Center(12, " Note.. Date and Times are UTC ", White, Black);
  TextColor(Yellow);
  Box(2, 1, 15, 80, 19);
  Center(15, " DATE INPUT ", LightGreen, Black);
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
  KeyHints();
  CursorOff();
}

// A whole-number field of the input row. A value typed below the lowest one
// that makes a date is refused with the bell and asked again; Escape keeps
// the value.
void NumberField(double& value, double offered, double lowest, double highest, int x, int typed) {
  for (;;) {
    const double before = value;
    NumberCheck(value, offered, highest, x, kInputRow, typed, 2, 0, "");
    if (value >= lowest || value == before) return;
    value = before;
    Beep();
  }
}

// The four start-time digits hhmm. Enter on the first or last position
// keeps the time; digits typed without a fourth one are dropped.
void StartTimeField() {
  auto& s = state;
  static constexpr char kHighest[4] = {'2', '9', '5', '9'};
  char digits[4] = {'0', '0', '0', '0'};
  int pos = 0;
  TextColor(Yellow);
  for (;;) {
    GotoXY(65 + pos, kInputRow);
    char c = ReadKey();
    if (c == 0) {
      ReadKey();
      Beep();
      continue;
    }
    if (c == 13 && (pos == 0 || pos == 3)) break;
    if (c == 8 && pos > 0) {
      --pos;
      continue;
    }
    if (c >= '0' && c <= kHighest[pos]) {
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
}

void Edit() {
  auto& s = state;
  CursorSmall();
  TextColor(Yellow);
  NumberField(s.DY, s.DDY, 1, 31, 13, 2);
  s.DDY = s.DY;
  enum { EndDay, StartMonth } from = EndDay;
  for (;;) {
    if (from == EndDay) {
      NumberField(s.NDY, s.TempNDY, 1, 31, 24, 2);
      s.TempNDY = s.NDY;
    }
    NumberField(s.MN, s.TempMN, 1, 12, 39, 2);
    s.TempMN = s.MN;
    NumberField(s.EMN, s.TempEMN, 1, 12, 52, 2);
    s.TempEMN = s.EMN;
    if (s.EMN == s.MN && s.NDY < s.DY) {
      Beep();
      from = EndDay;
    } else if (s.EMN < s.MN) {
      Beep();
      from = StartMonth;
    } else {
      break;
    }
  }
  StartTimeField();
  NumberField(s.YR, s.TTYR, 1600, 3000, 75, 4);
  s.TTYR = s.YR;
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

}  // namespace

void Day_Data() {
  auto& s = state;
  Opening();
  for (;;) {
    const char c = ReadKey();
    if (c == 27) {
      s.ExitOut = 1;
      return;
    }
    if (c == 13) {
      s.DY = s.DDY;
      s.TempNDY = s.NDY;
      s.TempMN = s.MN;
      s.TempEMN = s.EMN;
      s.YR = s.TTYR;
      CommonEnd(s.TTT1 == 0 ? 1E-13 : s.TTT1);
      return;
    }
    if (c != 0) continue;
    const auto scanCode = static_cast<uint8_t>(ReadKey());
    if (scanCode == 71) {
      Edit();
      CommonEnd(s.TTT1 == 0 ? 1E-4 : s.TTT1);
      return;
    }
    if (scanCode == 68) PrinterCycle();
    if (scanCode == 67 && plannerScreen) OpenPlanner();
  }
}

void SetDateEntryPlanner(void (*planner)()) { plannerScreen = planner; }
