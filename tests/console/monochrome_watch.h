#pragma once
// What a display without colours can show: normal, bright and reverse text,
// blinking or not, and black. A blank cell shows nothing of its foreground,
// so there only the background counts. The watch checks every frame a
// program presents while the monochrome set is in use.
#include <cstdint>
#include <sstream>
#include <string>

#include "console/colors.h"
#include "console/colour_roles.h"
#include "console/headless.h"

inline bool ShownInMonochrome(const ScreenChars& c) {
  const int bg = (c.at >> 4) & 7;
  if (c.ch == ' ' || c.ch == 0 || c.ch == 255) return bg == Black || bg == LightGray;
  const uint8_t steady = c.at & 0x7F;
  return steady == Attr(Black, Black) || steady == Attr(LightGray, Black) || steady == Attr(White, Black) ||
         steady == Attr(Black, LightGray);
}

// The first cell outside the monochrome set, with the screen it is on; empty
// when there is none.
inline std::string OutsideMonochrome(const Grid& cells) {
  for (int i = 0; i < ScreenCells; ++i) {
    const ScreenChars& c = cells[static_cast<size_t>(i)];
    if (ShownInMonochrome(c)) continue;
    std::ostringstream out;
    out << "column " << i % ScreenCols + 1 << ", row " << i / ScreenCols + 1 << ": character " << int{c.ch}
        << " in attribute 0x" << std::hex << int{c.at} << "\n";
    for (int row = 0; row < ScreenRows; ++row) {
      for (int col = 0; col < ScreenCols; ++col) {
        const uint8_t ch = cells[static_cast<size_t>(row * ScreenCols + col)].ch;
        out << (ch >= 32 && ch < 127 ? static_cast<char>(ch) : '.');
      }
      out << "\n";
    }
    return out.str();
  }
  return {};
}

// Checks each frame shown in the monochrome set; keeps the first fault and
// notes whether a wanted text was on screen, so a run is known to have
// reached the screen it is about.
template <class Base = HeadlessPlatform>
class MonochromeWatch : public Base {
 public:
  std::string fault;
  int frames = 0;
  std::string wanted;
  bool sawWanted = false;

  void Present(const Grid& cells, int x, int y, CursorShape shape) override {
    Check(cells);
    Base::Present(cells, x, y, shape);
  }
  void Check(const Grid& cells) {
    if (!Monochrome()) return;
    ++frames;
    std::string text;
    for (const ScreenChars& c : cells) text.push_back(static_cast<char>(c.ch));
    if (!wanted.empty() && text.find(wanted) != std::string::npos) sawWanted = true;
    if (fault.empty()) {
      const std::string outside = OutsideMonochrome(cells);
      if (!outside.empty()) fault = "frame " + std::to_string(frames) + ", " + outside;
    }
  }
};
