/*
 * Turns the key stream of ReadKey into KeyType values and builds the prompts and field editors on
 * it. InKey reads one key, taking a second byte after a 0, and DecodeKey maps it by scan code or
 * by character. NextKey and InputString leave their result in the shared Key, while the yes/no
 * prompts use local variables and do not touch it. NumberCheck reads ReadKey directly and judges
 * the typed text only once it is complete.
 */
#include "console/keyboard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/crt.h"
#include "console/format.h"
#include "console/pckeys.h"
#include "console/screen.h"

KeyType Key = NullKey;
bool InsertOn = true;
std::string Is;

namespace {
// The three range tests rely on each group being consecutive in both KeyType and the scan codes:
// 61 is F1 + 2 and gives F3. KeyType has only five Alt keys, so those are matched one by one.
KeyType DecodeScan(uint8_t c, KeyType previous) {
  if (c >= scan::F(1) && c <= scan::F(10)) return static_cast<KeyType>(F1 + (c - scan::F1));
  if (c >= scan::ShiftF(1) && c <= scan::ShiftF(10)) return static_cast<KeyType>(ShiftF1 + (c - scan::ShiftF1));
  if (c >= scan::CtrlF(1) && c <= scan::CtrlF(10)) return static_cast<KeyType>(CtrlF1 + (c - scan::CtrlF1));
  switch (c) {
    case scan::AltF(1): return AltF1;
    case scan::AltF(2): return AltF2;
    case scan::AltF(5): return AltF5;
    case scan::AltF(6): return AltF6;
    case scan::AltF(10): return AltF10;
    case scan::Home: return HomeKey;
    case scan::Up: return UpArrow;
    case scan::PgUp: return PgUp;
    case scan::Left: return LeftArrow;
    case scan::Right: return RightArrow;
    case scan::End: return EndKey;
    case scan::Down: return DownArrow;
    case scan::PgDn: return PgDn;
    case scan::Insert: return InsertKey;
    case scan::Delete: return DelKey;
    default: return previous;
  }
}

KeyType DecodeChar(uint8_t c, KeyType previous) {
  switch (c) {
    case kc::Backspace: return BackSpaceKey;
    case kc::Tab: return TabKey;
    case kc::Enter: return CarriageReturn;
    case kc::Escape: return EscapeKey;
    case 32: return SpaceKey;
    case 43: return PlusKey;
    case 45: return MinusKey;
    case 46: return NumberKey;
    default: break;
  }
  if (c >= 48 && c <= 57) return NumberKey;
  // Everything from 58 up that is not matched above is text, the upper half of code page 437
  // included. Control codes without a case fall through to previous.
  if ((c >= 33 && c <= 42) || c == 44 || c == 47 || c >= 58) return TextKey;
  return previous;
}
}  // namespace

KeyType DecodeKey(char Ch, bool Fk, KeyType previous) {
  const auto c = static_cast<uint8_t>(Ch);
  return Fk ? DecodeScan(c, previous) : DecodeChar(c, previous);
}

// K is read as well as written: a key the decoder does not know leaves the caller's value in
// place. After an extended key Ch holds the scan code, so Ch means nothing without Fk.
void InKey(char& Ch, bool& Fk, KeyType& K) {
  Ch = ReadKey();
  Fk = false;
  if (Ch == 0) {
    Fk = true;
    Ch = ReadKey();
  }
  K = DecodeKey(Ch, Fk, K);
}

KeyType NextKey() {
  char ch = 0;
  bool fk = false;
  KeyType k = NullKey;
  InKey(ch, fk, k);
  Key = k;
  return k;
}

namespace {
// The fk test matters because scan codes overlap letters: Shift-F6 has scan code 89, which is also
// 'Y'.
bool IsYes(char ch, bool fk) { return !fk && (ch == 'Y' || ch == 'y'); }
}  // namespace

bool AnsweredYes() {
  char ch = 0;
  bool fk = false;
  KeyType k = NullKey;
  InKey(ch, fk, k);
  return IsYes(ch, fk);
}

bool YesBeforeEscape() {
  for (;;) {
    char ch = 0;
    bool fk = false;
    KeyType k = NullKey;
    InKey(ch, fk, k);
    if (IsYes(ch, fk)) return true;
    if (k == EscapeKey) return false;
  }
}

void InputString(std::string& S, int X, int Y, int MaxLen, int FG, int BG, const KeySetType& ending) {
  if (MaxLen < 1) MaxLen = 1;
  InsertOn = false;
  // From here to the end of the loop S is exactly MaxLen long, so indexing by P - 1 stays in
  // range. With MaxLen 5, "AB" becomes "AB" and three fill characters.
  if (static_cast<int>(S.size()) >= MaxLen) {
    S.resize(static_cast<size_t>(MaxLen));
  } else {
    S.append(static_cast<size_t>(MaxLen) - S.size(), InputFill);
  }
  // Cursor position within the field, counted from 1 and kept between 1 and max.
  size_t P = 1;
  const auto max = static_cast<size_t>(MaxLen);
  for (;;) {
    XYstring(X, Y, S, FG, BG);
    GotoXY(X + static_cast<int>(P) - 1, Y);
    if (InsertOn) {
      CursorSmall();
    } else {
      CursorBig();
    }
    char Ch;
    bool Fk;
    InKey(Ch, Fk, Key);
    // A key with no meaning (Ctrl-A, Alt-F3) leaves Key as it was; it must
    // neither type the previous kind of character nor end the field.
    if (DecodeKey(Ch, Fk, NullKey) == NullKey) continue;
    switch (Key) {
      case TextKey:
      case NumberKey:
      case SpaceKey:
      case MinusKey:
        if (InsertOn) {
          // The insertion pushes the rest right and the resize drops what leaves the field, so a
          // full field loses its last character.
          S.insert(P - 1, 1, Ch);
          S.resize(max);
        } else {
          S[P - 1] = Ch;
        }
        // At the last position the cursor stays put, and the next character typed lands there
        // again.
        if (P < max) ++P;
        break;
      case InsertKey:
        InsertOn = !InsertOn;
        break;
      case DelKey:
        S.erase(P - 1, 1);
        // Each erased character is made up for by a fill at the end, which keeps the length at
        // max.
        S.push_back(InputFill);
        break;
      case BackSpaceKey:
        if (P > 1) {
          --P;
          S.erase(P - 1, 1);
          S.push_back(InputFill);
        }
        break;
      case LeftArrow:
        if (P > 1) --P;
        break;
      case RightArrow: {
        // The cursor moves right only as far as the last character before the first fill: with
        // "AB" in a field of 5, fill is 2 and P stops at 2.
        const size_t fill = S.find(InputFill);
        const size_t used = fill == std::string::npos ? max : fill;
        if (P < used) ++P;
        break;
      }
      default:
        break;
    }
    // Tested after the edit, so a key that both edits and ends the field does its edit first.
    if (ending.Has(Key)) break;
  }
  // Only the text before the first fill goes back to the caller; a full field has no fill and is
  // returned whole.
  const size_t fill = S.find(InputFill);
  if (fill != std::string::npos) S.resize(fill);
  InsertOn = true;
  CursorSmall();
}

namespace {
// A decimal number as typed: optional sign, digits with at most one point,
// optional exponent; nothing else.
bool ParseNumber(const std::string& text, double& value) {
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // Digits on either side of the point will do: "5." and ".5" pass, a lone "." or sign does not.
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  // strtod alone would also take forms such as "inf" or hexadecimal, hence the scan before it. A
  // number too large, such as 1e999, becomes infinite and is refused by the last test.
  value = std::strtod(text.c_str(), nullptr);
  return std::isfinite(value);
}

void Blank(int x, int y, int count) {
  GotoXY(x < 1 ? 1 : x, y);
  if (count > 0) Write(std::string(static_cast<size_t>(count), ' '));
}

void ShowAt(int x, int y, double value, int width, int decimal) {
  GotoXY(x < 1 ? 1 : x, y);
  Write(FmtReal(value, width, decimal));
}

// How an accepted value is shown after Enter.
void ShowAccepted(double value, int x, int y, int places, int decimal) {
  // Values below 10, negative ones included, get a field one narrower that ends at column x: for x
  // = 20 and places = 6, a width of 5 from column 16 spans 16 to 20. Larger values start at x.
  if (value < 10) {
    Blank(x - 1, y, places + 1);
    ShowAt(x - places + 2, y, value, places - 1, decimal);
  } else {
    Blank(x, y, places);
    ShowAt(x, y, value, places, decimal);
  }
}
}  // namespace

bool NumberCheck(double& NumberIn, double TempNumberIn, double MaxValue, int x, int y, int NumFig,
                 int places, int decimal, const std::string& pattern) {
  // Each pass shows the default again and starts with an empty entry; a refused number leads back
  // here.
  for (;;) {
    ShowAt(x, y, TempNumberIn, places, decimal);
    GotoXY(x, y);
    std::string typed;
    int count = 0;
    bool refused = false;
    while (!refused) {
      const char c = ReadKey();
      if (c == 0) {
        ReadKey();  // an extended key: its scan code is no part of a number
        continue;
      }
      if (c == 27) return false;
      const bool enter = c == 13;
      // Enter on an untouched field takes the default as it is, without comparing it with
      // MaxValue.
      if (enter && count == 0) {
        NumberIn = TempNumberIn;
        Blank(x, y, places);
        ShowAccepted(NumberIn, x, y, places, decimal);
        return true;
      }
      if (!enter) {
        // The first character typed replaces the default shown with the pattern, and the entry is
        // then written over it.
        if (count == 0) {
          GotoXY(x, y);
          Write(pattern);
          typed.clear();
          GotoXY(x, y);
        }
        Write(c);
        typed.push_back(c);
        ++count;
        // The entry completes itself at NumFig characters: with NumFig 3, typing 125 is accepted
        // without Enter.
        if (count < NumFig) continue;
      }
      double value = 0;
      if (!ParseNumber(typed, value) || value > MaxValue) {
        // All that was typed goes, however narrow the field is shown.
        Blank(x, y, std::max({places, count, static_cast<int>(pattern.size())}));
        Beep();
        refused = true;
        continue;
      }
      NumberIn = value;
      if (enter) {
        ShowAccepted(value, x, y, places, decimal);
      } else {
        Blank(x, y, places);
        ShowAt(x, y, value, places, decimal);
      }
      return true;
    }
  }
}
