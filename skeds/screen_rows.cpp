#include "skeds/screen_rows.h"

#include <array>

#include "console/platform.h"
#include "console/screen.h"

namespace {

using Row = std::array<ScreenChars, ScreenCols>;

Row Blank(Role role) {
  Row row;
  row.fill({' ', RoleAttr(role)});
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

void ShowRow(int y, const std::string& text, Role role) {
  Row row = Blank(role);
  Put(row, 1, text, RoleAttr(role));
  Show(y, row);
}

void ShowHints(int y, const KeyHints& hints) {
  Row row = Blank(Role::Blank);
  int x = 1;
  for (const auto& [key, text] : hints) {
    x = Put(row, x, key, RoleAttr(Role::Key));
    x = Put(row, x, text, RoleAttr(Role::KeyAction)) + 1;
  }
  Show(y, row);
}
