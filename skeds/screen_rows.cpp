#include "skeds/screen_rows.h"

#include <array>

#include "console/platform.h"
#include "console/screen.h"

namespace {

using Row = std::array<ScreenChars, ScreenCols>;

Row Blank(Color fg, Color bg) {
  Row row;
  row.fill({' ', Attr(fg, bg)});
  return row;
}

// Texts into the row's cells from column x on, cut at the row's end.
int Put(Row& row, int x, const std::string& text, uint8_t attr) {
  for (char c : text) {
    if (x > ScreenCols) break;
    row[static_cast<size_t>(x - 1)] = {static_cast<uint8_t>(c), attr};
    ++x;
  }
  return x;
}

void Show(int y, const Row& row) { ShowScreen(row.data(), (y - 1) * ScreenCols, ScreenCols); }

}  // namespace

void ShowRow(int y, const std::string& text, Color fg, Color bg) {
  Row row = Blank(fg, bg);
  Put(row, 1, text, Attr(fg, bg));
  Show(y, row);
}

void ShowHints(int y, const KeyHints& hints) {
  Row row = Blank(LightGray, Black);
  int x = 1;
  for (const auto& [key, text] : hints) {
    x = Put(row, x, key, Attr(White, Black));
    x = Put(row, x, text, Attr(Yellow, Black)) + 1;
  }
  Show(y, row);
}
