#pragma once
// The menu engine: the menu bar on row 4 and the pull-down menus under it.
#include <array>
#include <cstdint>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "shared/pstring.h"

struct MenuItem {
  PString<36> ItemLabel;
  void (*NextProc)() = nullptr;  // none: the line only shows information
};

constexpr int MaxMenuLines = 14;

struct MenuType {
  std::array<MenuItem, MaxMenuLines + 1> Item{};  // lines 1 to 14; Item[0] unused
  uint8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rows y1..y2; label from column x1 + 1 to x2
  uint8_t MaxMenuLabels = 0;                // selectable lines, counted from line 1
  uint8_t MenuSelection = 0;                // selected line
  KeyType Key = NullKey;                    // last key read for this menu
  screens WScr{};                           // the menu's saved screen
};
using MenuPtr = MenuType*;

// Attribute bytes of the current colour set. SetMenuColours picks the set,
// the colour set or the monochrome one, for the menus and every screen.
extern uint8_t bNorm, bCharHi, bSelect;
void SetMenuColours(bool mono);

// The bar loop on MainBarMenu. Does not return: the program ends through the
// quit question.
[[noreturn]] void StartMenu();

// Opens a pull-down and runs it until Escape.
void GeneralMenuProc(MenuType& menu);
// Waits for one key in an open pull-down (showing the clock line meanwhile)
// and moves the selection for the arrow keys.
void GetMenSelection(MenuType& menu, char& Ch, bool& Fk);
// Draws the bar into its saved screen, shows it and draws the main frame.
void UpDateBar(MenuType& menu);
// Draws every line into the saved screen and shows the saved screen.
void ShowMenu(MenuType& menu);
// Redraw one line, selected or not, in the saved screen only.
void HighlightMenLine(MenuType& menu, int line);
void UnHighlightMenLine(MenuType& menu, int line);
// The double-line frame one cell outside x1, y1, x2, y2, in the saved screen.
void MenuBox(screens& scr, int x1, int y1, int x2, int y2);

// An action that has rebuilt its menu asks for it to be opened again with
// this, instead of entering the menu loop once more: the running loop of that
// menu reopens it when the action returns, so nesting stays bounded however
// many actions the user takes. A second request from the same action opens
// the menu once more after the user leaves the first with Escape, after
// calling `rebuild` (when given) to build it afresh.
void ReopenMenu(void (*rebuild)() = nullptr);

// The clock line text, for example "0915:07 05 December 2001", and its column.
std::string ClockLineText(int hour, int minute, int second, int day, int month, int year);
int ClockLineColumn(int day, int month);
