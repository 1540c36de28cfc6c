#include "tables/screen_cells.h"

#include "console/colors.h"
#include "console/screen.h"

void TableText(int x, int y, std::string_view text, int fg) { XYstring(x, y, text, fg, Black); }

void WriteCell(int x, int y, char bar, std::string_view text, int fg) {
  WriteBar(x, y, bar);
  TableText(x + 1, y, text, fg);
}

void WriteBar(int x, int y, char bar) { TableText(x, y, std::string_view(&bar, 1), Green); }
