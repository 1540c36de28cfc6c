#include "planner/planner_text.h"

#include <string_view>

#include "console/cp437.h"

namespace {

// The eight PC colours in the order of the terminal's colour numbers.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Sgr(uint8_t attr) {
  const int fg = attr & 15, bg = (attr >> 4) & 7;
  const int fgCode = (fg < 8 ? 30 : 90) + kAnsiColour[fg & 7];
  return "\x1b[0;" + std::to_string(fgCode) + ";" + std::to_string(40 + kAnsiColour[bg]) + "m";
}

size_t UsedCells(const PictureRow& row) {
  size_t n = row.size();
  while (n > 0 && row[n - 1].ch == ' ' && (row[n - 1].at & 0x70) == 0) --n;
  return n;
}

}  // namespace

std::string RowText(const PictureRow& row) {
  std::string text;
  const size_t n = UsedCells(row);
  for (size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(row[i].ch));
  return text;
}

void WritePlannerText(std::ostream& out, const PlannerPicture& picture, bool ansi) {
  for (const PictureRow& row : picture.rows) {
    if (!ansi) {
      out << Cp437ToUtf8(RowText(row)) << '\n';
      continue;
    }
    const size_t n = UsedCells(row);
    std::string line;
    int current = -1;
    for (size_t i = 0; i < n; ++i) {
      if (row[i].at != current) {
        current = row[i].at;
        line += Sgr(row[i].at);
      }
      line += Cp437ToUtf8(std::string_view(reinterpret_cast<const char*>(&row[i].ch), 1));
    }
    if (current >= 0) line += "\x1b[0m";
    out << line << '\n';
  }
}
