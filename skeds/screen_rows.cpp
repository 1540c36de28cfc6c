#include "skeds/screen_rows.h"

#include "console/crt.h"
#include "console/platform.h"

void ShowRow(int y, const std::string& text, Color fg, Color bg) {
  std::string row = text.substr(0, ScreenCols);
  row.resize(ScreenCols, ' ');
  GotoXY(1, y);
  TextColor(fg);
  TextBackground(bg);
  // The last cell of the last row is written without moving on, so the screen does not scroll.
  if (y == ScreenRows) {
    Write(std::string_view(row).substr(0, ScreenCols - 1));
  } else {
    Write(row);
  }
  TextBackground(Black);
}

void ShowHints(int y, const KeyHints& hints) {
  ShowRow(y, "", LightGray);
  GotoXY(1, y);
  for (const auto& [key, text] : hints) {
    TextColor(White);
    Write(key);
    TextColor(Yellow);
    Write(text + " ");
  }
}
