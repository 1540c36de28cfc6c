#include "tables/screen_cells.h"

#include "console/colors.h"
#include "console/screen.h"

void WriteAt(int x, int y, std::string_view text, int fg) { XYstring(x, y, text, fg, Black); }

void WriteCell(int x, int y, char bar, std::string_view text, int fg) {
  WriteBar(x, y, bar);
  WriteAt(x + 1, y, text, fg);
}

void WriteBar(int x, int y, char bar) { WriteAt(x, y, std::string_view(&bar, 1), Green); }
