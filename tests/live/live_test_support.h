#pragma once
// Shared set-up of the live screen tests: a headless console with a virtual
// clock, the program's start values and a home station, and readers for the
// large and small digits on the grid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/screen.h"
#include "core/startup.h"
#include "shared/state.h"

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double degrees) { return degrees * kPi / 180; }

// The two fonts as they look, row by row, written out independently of the
// program's own tables.
inline const std::array<std::array<std::string_view, 6>, 10> kLargeFont{{
    {" ▄▄▄ ", "█   █", "█   █", "█   █", "█   █", " ▀▀▀ "},
    {"  ▄  ", " ▀█  ", "  █  ", "  █  ", "  █  ", " ▀▀▀ "},
    {" ▄▄▄ ", "▀   █", "   █ ", "  █  ", " █   ", "▀▀▀▀▀"},
    {" ▄▄▄ ", "▀   █", "  ▄▄▀", "    █", "▄   █", " ▀▀▀ "},
    {"   ▄ ", "  ██ ", " █ █ ", "█▄▄█▄", "   █ ", "   ▀ "},
    {"▄▄▄▄▄", "█    ", "█▄▄▄ ", "    █", "▄   █", " ▀▀▀ "},
    {" ▄▄▄ ", "█   ▀", "█▄▄▄ ", "█   █", "█   █", " ▀▀▀ "},
    {"▄▄▄▄▄", "    █", "   █ ", "  █  ", " █   ", "▀    "},
    {" ▄▄▄ ", "█   █", "▀▄▄▄▀", "█   █", "█   █", " ▀▀▀ "},
    {" ▄▄▄ ", "█   █", "█   █", " ▀▀▀▄", "▄   █", " ▀▀▀ "},
}};

// Code page 437 codes of the small digits, row by row (left, right).
inline constexpr int kSmallFont[10][3][2] = {
    {{218, 191}, {179, 179}, {192, 217}}, {{0, 191}, {0, 179}, {0, 193}},     {{218, 191}, {218, 217}, {192, 217}},
    {{218, 191}, {0, 180}, {192, 217}},   {{218, 218}, {192, 180}, {0, 193}}, {{218, 191}, {192, 191}, {192, 217}},
    {{218, 191}, {195, 191}, {192, 217}}, {{218, 191}, {0, 179}, {0, 193}},   {{218, 191}, {195, 180}, {192, 217}},
    {{218, 191}, {192, 180}, {192, 217}},
};

// The large digit whose top-left cell is (x, y), or -1.
inline int LargeDigitAt(int x, int y) {
  for (int d = 0; d < 10; ++d) {
    bool all = true;
    for (int r = 0; r < 6 && all; ++r) all = Cp437ToUtf8(ScreenText(x, y + r, 5)) == kLargeFont[d][r];
    if (all) return d;
  }
  return -1;
}

inline int SmallDigitAt(int x, int y) {
  for (int d = 0; d < 10; ++d) {
    bool all = true;
    for (int r = 0; r < 3 && all; ++r)
      all = ScreenChar(x, y + r) == kSmallFont[d][r][0] && ScreenChar(x + 1, y + r) == kSmallFont[d][r][1];
    if (all) return d;
  }
  return -1;
}

// The large clock as "hhmmss" ('?' for a cell that is no digit).
inline std::string LargeClock() {
  std::string out;
  for (int x : {18, 25, 33, 40, 50, 57}) {
    const int d = LargeDigitAt(x, 4);
    out.push_back(d < 0 ? '?' : static_cast<char>('0' + d));
  }
  return out;
}

inline int Foreground(int x, int y) { return ScreenAttr(x, y) & 0x0F; }

// The large numbers of the track screen: left ddd.dd, right +-dd.dd.
inline double TrackLeftNumber() {
  return 100 * LargeDigitAt(7, 15) + 10 * LargeDigitAt(14, 15) + LargeDigitAt(21, 15) + 0.1 * LargeDigitAt(31, 15) +
         0.01 * SmallDigitAt(37, 18);
}
inline double TrackRightNumber() {
  const double v =
      10 * LargeDigitAt(51, 15) + LargeDigitAt(58, 15) + 0.1 * LargeDigitAt(68, 15) + 0.01 * SmallDigitAt(74, 18);
  return ScreenChar(46, 18) == 223 ? -v : v;
}

class LiveScreen : public ::testing::Test {
 protected:
  HeadlessConsole console;
  HeadlessPlatform& p = console.platform;

  LiveScreen() {
    state = SharedState{};
    Set_Values();
    state.CALL = "G4ABC";
    state.QTH = "Cambridge";
    state.N1 = Rad(52.0);
    state.E1 = Rad(0.12);
    state.LOS = 'E';
    state.ComputerTime = 'U';
    state.GMT = 0;
    state.T = 0;
    state.TIME = "Winter";
    state.Period = 1;
    state.Tx = 1;
    state.SoundKey = 1;
    state.AntennaeMount = 1;
    state.BAND = -144000000;
    state.B = 2;
    SetClockKeepsLocal(false);
  }
};
