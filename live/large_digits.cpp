#include "live/large_digits.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/screen.h"
#include "live/cells.h"
#include "shared/state.h"

namespace {
constexpr char kFull = static_cast<char>(219);
constexpr char kLower = static_cast<char>(220);
constexpr char kUpper = static_cast<char>(223);

// The large font as pictures: '#' full block, '_' lower half, '^' upper half.
constexpr std::array<std::array<std::string_view, 6>, 10> kLargePicture{{
    {" ___ ", "#   #", "#   #", "#   #", "#   #", " ^^^ "},
    {"  _  ", " ^#  ", "  #  ", "  #  ", "  #  ", " ^^^ "},
    {" ___ ", "^   #", "   # ", "  #  ", " #   ", "^^^^^"},
    {" ___ ", "^   #", "  __^", "    #", "_   #", " ^^^ "},
    {"   _ ", "  ## ", " # # ", "#__#_", "   # ", "   ^ "},
    {"_____", "#    ", "#___ ", "    #", "_   #", " ^^^ "},
    {" ___ ", "#   ^", "#___ ", "#   #", "#   #", " ^^^ "},
    {"_____", "    #", "   # ", "  #  ", " #   ", "^    "},
    {" ___ ", "#   #", "^___^", "#   #", "#   #", " ^^^ "},
    {" ___ ", "#   #", "#   #", " ^^^_", "_   #", " ^^^ "},
}};

// The small font as code page 437 codes, row by row (left, right); 0 is an
// empty cell.
constexpr uint8_t kSmall[10][3][2] = {
    {{218, 191}, {179, 179}, {192, 217}},  // 0
    {{0, 191}, {0, 179}, {0, 193}},        // 1
    {{218, 191}, {218, 217}, {192, 217}},  // 2
    {{218, 191}, {0, 180}, {192, 217}},    // 3
    {{218, 218}, {192, 180}, {0, 193}},    // 4
    {{218, 191}, {192, 191}, {192, 217}},  // 5
    {{218, 191}, {195, 191}, {192, 217}},  // 6
    {{218, 191}, {0, 179}, {0, 193}},      // 7
    {{218, 191}, {195, 180}, {192, 217}},  // 8
    {{218, 191}, {192, 180}, {192, 217}},  // 9
};

std::string LargeRow(int digit, int row) {
  std::string out;
  for (char c : kLargePicture[static_cast<size_t>(digit)][static_cast<size_t>(row)]) {
    out.push_back(c == '#' ? kFull : c == '_' ? kLower : c == '^' ? kUpper : ' ');
  }
  return out;
}

void DrawLarge(int digit) {
  for (int r = 0; r < 6; ++r) WriteAt(state.XC, state.YC + r, LargeRow(digit, r));
}

void DrawSmall(int digit) {
  for (int r = 0; r < 3; ++r) {
    const char row[2] = {static_cast<char>(kSmall[digit][r][0]), static_cast<char>(kSmall[digit][r][1])};
    WriteAt(state.XC, state.YC + r, std::string_view(row, 2));
  }
}

// Digits of a non-negative angle in hundredths, zero padded to `digits`.
void SplitHundredths(double degrees, int digits, double& hundredths, PString<255>& text, int16_t* out[]) {
  hundredths = std::round(degrees * 100);  // halves away from zero
  std::string s = std::to_string(static_cast<long long>(hundredths));
  if (s.size() < static_cast<size_t>(digits)) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
  text = s;
  for (int i = 0; i < digits; ++i) {
    const char c = s[static_cast<size_t>(i)];
    *out[i] = static_cast<int16_t>(c >= '0' && c <= '9' ? c - '0' : 0);
  }
}
}  // namespace

void Zero() { DrawLarge(0); }
void One() { DrawLarge(1); }
void Two() { DrawLarge(2); }
void Three() { DrawLarge(3); }
void Four() { DrawLarge(4); }
void Five() { DrawLarge(5); }
void Six() { DrawLarge(6); }
void Seven() { DrawLarge(7); }
void Eight() { DrawLarge(8); }
void Nine() { DrawLarge(9); }

void SmallZero() { DrawSmall(0); }
void SmallOne() { DrawSmall(1); }
void SmallTwo() { DrawSmall(2); }
void SmallThree() { DrawSmall(3); }
void SmallFour() { DrawSmall(4); }
void SmallFive() { DrawSmall(5); }
void SmallSix() { DrawSmall(6); }
void SmallSeven() { DrawSmall(7); }
void SmallEight() { DrawSmall(8); }
void SmallNine() { DrawSmall(9); }

void Search() {
  if (state.Position >= 0 && state.Position <= 9) DrawLarge(state.Position);
}

void SmallSearch() {
  if (state.Position >= 0 && state.Position <= 9) DrawSmall(state.Position);
}

void AzElSearchConvert() {
  int16_t* az[] = {&state.AI1, &state.AI2, &state.AI3, &state.AI4, &state.AI5};
  SplitHundredths(state.AZ0, 5, state.AzReal, state.TempString, az);
  state.TempAz = state.TempString.view().substr(0, 5);
  int16_t* el[] = {&state.EI1, &state.EI2, &state.EI3, &state.EI4};
  SplitHundredths(state.EL0, 4, state.ElReal, state.TempString, el);
  state.TempEl = state.TempString.view().substr(0, 4);
}

void ScreenDate() {
  static constexpr std::string_view kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                   "July",    "August",   "September", "October", "November", "December"};
  if (state.iword >= 1 && state.iword <= 12) state.MonthString = kMonths[state.iword - 1];
}

void MoonName() {
  TextColor(Role::Frame);
  for (int row = 22; row <= 24; ++row) WriteAt(1, row, std::string(16, ' '));
  DoubleBox(1, 22, 8, 24, Role::Frame);
  WriteAt(3, 23, "Moon", Role::BoxTitle);
}
