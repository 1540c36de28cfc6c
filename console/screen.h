#pragma once
// The 80 x 25 screen grid and the drawing operations on it. Every cell the
// programs show is written through these functions or through the text
// output of console/crt.h; the grid is the single source of truth and the
// platform only presents it.
#include <cstdint>
#include <string_view>

#include "console/colors.h"
#include "console/colour_roles.h"
#include "console/platform.h"

// A saved screen: the 2000 cells, then the cursor column and row (the copy
// operations leave x and y alone).
struct screens {
  ScreenChars position[ScreenRows][ScreenCols];
  uint8_t x = 1;
  uint8_t y = 1;
};

// Chooses the display kind. A terminal is always a colour display, so
// there is nothing to choose or keep.
void DetectDisplay();

// Direct cell access; cell number (Y - 1) * 80 + (X - 1). Runs past the end
// of the grid are cut.
void ShowScreen(const ScreenChars* source, int firstCell, int count);
void GetScreen(int firstCell, ScreenChars* dest, int count);
void ReadScr(screens& s);
void WriteScr(const screens& s);

// True when the cells from (X, Y) on show the text S in attribute at.
bool ShowsText(int X, int Y, std::string_view S, uint8_t at);

// Cell writes that never move the cursor. Cells past row 25 are dropped.
void XYstring(int X, int Y, std::string_view S, int FG, int BG);
void HorStr(int X, int Y, int Count, int FG, int BG, char Ch);
void VerStr(int X, int Y, int Count, int FG, int BG, char Ch);
void DoubleBox(int X1, int Y1, int X2, int Y2, int FG, int BG);
void SingleBox(int X1, int Y1, int X2, int Y2, int FG, int BG);
void Center(int row, std::string_view S, int FG, int BG);

// A frame drawn through text output in the current colours: Kind 2 double
// lines, any other Kind single lines.
void Box(int Kind, int X1, int Y1, int X2, int Y2);

void CursorOff();
void CursorSmall();
void CursorBig();
CursorShape CurrentCursor();

// The main screen is the whole screen in yellow on black; clears it.
void DefineMainScreen(int X1, int Y1, int X2, int Y2, int FG, int BG);

// The same writes in the colours of a role.
inline void XYstring(int X, int Y, std::string_view S, Role r) { XYstring(X, Y, S, RoleFg(r), RoleBg(r)); }
inline void HorStr(int X, int Y, int Count, Role r, char Ch) { HorStr(X, Y, Count, RoleFg(r), RoleBg(r), Ch); }
inline void VerStr(int X, int Y, int Count, Role r, char Ch) { VerStr(X, Y, Count, RoleFg(r), RoleBg(r), Ch); }
inline void DoubleBox(int X1, int Y1, int X2, int Y2, Role r) { DoubleBox(X1, Y1, X2, Y2, RoleFg(r), RoleBg(r)); }
inline void SingleBox(int X1, int Y1, int X2, int Y2, Role r) { SingleBox(X1, Y1, X2, Y2, RoleFg(r), RoleBg(r)); }
inline void Center(int row, std::string_view S, Role r) { Center(row, S, RoleFg(r), RoleBg(r)); }
inline void DefineMainScreen(int X1, int Y1, int X2, int Y2, Role r) {
  DefineMainScreen(X1, Y1, X2, Y2, RoleFg(r), RoleBg(r));
}
inline bool ShowsText(int X, int Y, std::string_view S, Role r) { return ShowsText(X, Y, S, RoleAttr(r)); }

// Read-only view of the grid and a change counter that grows with every
// write, so a presenter can tell whether anything changed.
const Grid& ScreenGrid();
uint64_t ScreenGeneration();
