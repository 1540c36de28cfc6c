#include "tables/screen_cells.h"

#include "console/colors.h"
#include "console/screen.h"

void WriteAt(int x, int y, std::string_view text, int fg) { XYstring(x, y, text, fg, Black); }
