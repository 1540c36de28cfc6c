#include "tables/screen_cells.h"

#include "console/screen.h"

void TableText(int x, int y, std::string_view text, Role role) { XYstring(x, y, text, role); }

void WriteCell(int x, int y, char bar, std::string_view text, Role role) {
  WriteBar(x, y, bar);
  TableText(x + 1, y, text, role);
}

void WriteBar(int x, int y, char bar) { TableText(x, y, std::string_view(&bar, 1), Role::Frame); }
