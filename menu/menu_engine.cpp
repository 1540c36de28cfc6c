#include "menu/menu_engine.h"

#include <cctype>
#include <string>
#include <vector>

#include "console/crt.h"
#include "console/format.h"
#include "core/startup.h"
#include "menu/example_station.h"
#include "menu/menus.h"
#include "shared/state.h"

uint8_t bNorm = RoleAttr(Role::MenuText);
uint8_t bCharHi = RoleAttr(Role::MenuInitial);
uint8_t bSelect = RoleAttr(Role::MenuSelection);

namespace {

constexpr int kBarRow = 4;
constexpr int kClockRow = 24;

const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};

std::string MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

// Reopen requests made by the action that is running now.
std::vector<void (*)()> reopenRequests;

void PutCell(screens& scr, int x, int y, uint8_t ch, uint8_t at) {
  if (x < 1 || x > ScreenCols || y < 1 || y > ScreenRows) return;
  scr.position[y - 1][x - 1] = ScreenChars{ch, at};
}

void DrawLine(MenuType& m, int line, bool selected) {
  if (line < 1 || line > MaxMenuLines) return;
  const int y = m.y1 + line - 1;
  const auto& label = m.Item[static_cast<size_t>(line)].ItemLabel;
  PutCell(m.WScr, m.x1, y, ' ', selected ? bSelect : bNorm);
  for (int x = m.x1 + 1; x <= m.x2; ++x) {
    const size_t i = static_cast<size_t>(x - m.x1 - 1);
    const uint8_t ch = i < label.size() ? static_cast<uint8_t>(label[i]) : ' ';
    const uint8_t at = selected ? bSelect : (i == 0 && !label.empty() ? bCharHi : bNorm);
    PutCell(m.WScr, x, y, ch, at);
  }
}

void RunLine(MenuType& m, int line) {
  if (line < 1 || line > MaxMenuLines) return;
  if (auto action = m.Item[static_cast<size_t>(line)].NextProc) action();
}

// The first selectable line whose label starts with the upper-case form of
// the character; 0 when there is none.
int LineStartingWith(const MenuType& m, char ch) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (int i = 1; i <= m.MaxMenuLabels && i <= MaxMenuLines; ++i) {
    const auto& label = m.Item[static_cast<size_t>(i)].ItemLabel;
    if (!label.empty() && label[0] == upper) return i;
  }
  return 0;
}

void OpenMenu(MenuType& m) {
  ReadScr(m.WScr);
  MenuBox(m.WScr, m.x1, m.y1, m.x2, m.y2);
  ShowMenu(m);
}

}  // namespace

// The menus' set is every screen's set: the one flag switches them all.
void SetMenuColours(bool mono) {
  UseMonochrome(mono);
  bNorm = RoleAttr(Role::MenuText);
  bCharHi = RoleAttr(Role::MenuInitial);
  bSelect = RoleAttr(Role::MenuSelection);
}

void HighlightMenLine(MenuType& menu, int line) { DrawLine(menu, line, true); }
void UnHighlightMenLine(MenuType& menu, int line) { DrawLine(menu, line, false); }

void ShowMenu(MenuType& menu) {
  const int lines = menu.y2 - menu.y1 + 1;
  for (int line = 1; line <= lines && line <= MaxMenuLines; ++line)
    DrawLine(menu, line, line == menu.MenuSelection);
  WriteScr(menu.WScr);
}

void MenuBox(screens& scr, int x1, int y1, int x2, int y2) {
  const uint8_t at = RoleAttr(Role::MenuFrame);
  PutCell(scr, x1 - 1, y1 - 1, 201, at);
  PutCell(scr, x2 + 1, y1 - 1, 187, at);
  PutCell(scr, x2 + 1, y2 + 1, 188, at);
  PutCell(scr, x1 - 1, y2 + 1, 200, at);
  for (int x = x1; x <= x2; ++x) {
    PutCell(scr, x, y1 - 1, 205, at);
    PutCell(scr, x, y2 + 1, 205, at);
  }
  for (int y = y1; y <= y2; ++y) {
    PutCell(scr, x1 - 1, y, 186, at);
    PutCell(scr, x2 + 1, y, 186, at);
  }
}

void UpDateBar(MenuType& menu) {
  for (int x = 1; x <= ScreenCols; ++x) PutCell(menu.WScr, x, kBarRow, ' ', bNorm);
  int k = 0;
  for (int i = 1; i <= menu.MaxMenuLabels && i <= MaxMenuLines; ++i) {
    k += 10;
    const auto& label = menu.Item[static_cast<size_t>(i)].ItemLabel;
    for (size_t c = 0; c < label.size(); ++c) {
      ++k;
      const uint8_t at = i == menu.MenuSelection ? bSelect : (c == 0 ? bCharHi : bNorm);
      PutCell(menu.WScr, k, kBarRow, static_cast<uint8_t>(label[c]), at);
    }
  }
  // The clock line is the clock's own: it stays as last drawn while the bar waits.
  const int rowCells = ScreenCols;
  ShowScreen(&menu.WScr.position[0][0], 0, (kClockRow - 1) * rowCells);
  ShowScreen(&menu.WScr.position[kClockRow][0], kClockRow * rowCells, rowCells);
  DrawMainFrame();
  DrawExampleStationHint();
}

std::string ClockLineText(int hour, int minute, int second, int day, int month, int year) {
  return FmtZero(hour, 2) + FmtZero(minute, 2) + ":" + FmtZero(second, 2) + " " + FmtZero(day, 2) +
         " " + MonthName(month) + " " + FmtZero(year, 4);
}

int ClockLineColumn(int day, int month) {
  const int l = static_cast<int>(FmtZero(day, 2).size() + MonthName(month).size());
  return static_cast<int>(40 - (l + 14) / 2.0);
}

void GetMenSelection(MenuType& menu, char& Ch, bool& Fk) {
  HighlightMenLine(menu, menu.MenuSelection);
  WriteScr(menu.WScr);
  // The clock line is written only when its text changes; a shorter text
  // (a new month) first blanks what the longer one left.
  // Between two seconds of the clock nothing here changes: the wait sleeps
  // until the next one or a key.
  std::string shown;
  int shownColumn = 0;
  for (bool waiting = KeyPressed(); !waiting; waiting = KeyPressedBeforeNextSecond()) {
    uint16_t year, month, day, weekday, hour, minute, second, hundredths;
    GetTime(hour, minute, second, hundredths);
    GetDate(year, month, day, weekday);
    CursorOff();
    const std::string text = ClockLineText(hour, minute, second, day, month, year);
    if (text == shown) continue;
    const int column = ClockLineColumn(day, month);
    if (!shown.empty() && (column != shownColumn || text.size() != shown.size()))
      HorStr(shownColumn, kClockRow, static_cast<int>(shown.size()), Role::Value, ' ');
    state.MonthString = MonthName(month);
    XYstring(column, kClockRow, text, Role::Value);
    shown = text;
    shownColumn = column;
  }
  menu.Key = NullKey;  // a key that means nothing here must not repeat the last one
  InKey(Ch, Fk, menu.Key);
  UnHighlightMenLine(menu, menu.MenuSelection);
  const int last = menu.MaxMenuLabels;
  if (last < 1) return;
  if (menu.Key == DownArrow) menu.MenuSelection = menu.MenuSelection >= last ? 1 : menu.MenuSelection + 1;
  if (menu.Key == UpArrow) menu.MenuSelection = menu.MenuSelection <= 1 ? last : menu.MenuSelection - 1;
}

void ReopenMenu(void (*rebuild)()) { reopenRequests.push_back(rebuild); }

void GeneralMenuProc(MenuType& menu) {
  // Further openings asked for by one action, the innermost last.
  std::vector<void (*)()> later;
  reopenRequests.clear();
  OpenMenu(menu);
  for (;;) {
    char ch = 0;
    bool fk = false;
    GetMenSelection(menu, ch, fk);
    bool ran = false;
    if (menu.Key == CarriageReturn) {
      RunLine(menu, menu.MenuSelection);
      ran = true;
    } else if (menu.Key == TextKey) {
      if (const int line = LineStartingWith(menu, ch)) {
        menu.MenuSelection = static_cast<uint8_t>(line);
        RunLine(menu, line);
        ran = true;
      }
    }
    if (ran && !reopenRequests.empty()) {
      // The first request has already rebuilt the menu; the others wait.
      for (size_t i = reopenRequests.size(); i-- > 1;) later.push_back(reopenRequests[i]);
      reopenRequests.clear();
      OpenMenu(menu);
      continue;
    }
    if (menu.Key == EscapeKey) {
      if (later.empty()) return;
      const auto rebuild = later.back();
      later.pop_back();
      if (rebuild) rebuild();
      OpenMenu(menu);
    }
  }
}

[[noreturn]] void StartMenu() {
  MenuType& bar = MainBarMenu;
  for (;;) {
    CursorOff();
    SetMenuColours(state.MonoScreen);
    bool exitMenu = false;
    bool pending = false;
    bool restart = false;
    while (!exitMenu && !restart) {
      UpDateBar(bar);
      if (pending) {
        // The pull-down chosen by its letter; its key has been handled.
        pending = false;
        RunLine(bar, bar.MenuSelection);
        continue;
      }
      char ch = 0;
      bool fk = false;
      bar.Key = NullKey;
      InKey(ch, fk, bar.Key);
      const int last = bar.MaxMenuLabels;
      switch (bar.Key) {
        case EscapeKey:
          exitMenu = true;
          break;
        case F10:
          state.MonoScreen = !state.MonoScreen;
          restart = true;
          break;
        case RightArrow:
          bar.MenuSelection = bar.MenuSelection >= last ? 1 : bar.MenuSelection + 1;
          break;
        case LeftArrow:
          bar.MenuSelection = bar.MenuSelection <= 1 ? last : bar.MenuSelection - 1;
          break;
        case CarriageReturn:
        case DownArrow:
          RunLine(bar, bar.MenuSelection);
          break;
        case TextKey:
          if (const int item = LineStartingWith(bar, ch)) {
            bar.MenuSelection = static_cast<uint8_t>(item);
            pending = true;
          }
          break;
        default:
          break;
      }
    }
    if (exitMenu) ConfirmQuit();
  }
}
