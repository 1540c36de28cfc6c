#include "live/cells.h"

#include "console/crt.h"
#include "console/screen.h"

bool CellsShow(int x, int y, std::string_view text, int attr) {
  const Grid& g = ScreenGrid();
  int cell = (y - 1) * ScreenCols + (x - 1);
  for (char c : text) {
    if (cell < 0 || cell >= ScreenCells) return false;
    const ScreenChars& sc = g[static_cast<size_t>(cell)];
    if (sc.ch != static_cast<uint8_t>(c) || sc.at != attr) return false;
    ++cell;
  }
  return true;
}

void WriteAt(int x, int y, std::string_view text) {
  if (CellsShow(x, y, text, TextAttr())) return;
  GotoXY(x, y);
  Write(text);
}

void WriteAt(int x, int y, std::string_view text, Role role) {
  TextRole(role);
  WriteAt(x, y, text);
}
