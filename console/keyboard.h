#pragma once
// Key decoding and the two field editors every screen uses.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "console/colour_roles.h"

enum KeyType : uint8_t {
  NullKey,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  ShiftF1, ShiftF2, ShiftF3, ShiftF4, ShiftF5, ShiftF6, ShiftF7, ShiftF8, ShiftF9, ShiftF10,
  AltF1, AltF2, AltF5, AltF6, AltF10,
  CtrlF1, CtrlF2, CtrlF3, CtrlF4, CtrlF5, CtrlF6, CtrlF7, CtrlF8, CtrlF9, CtrlF10,
  CarriageReturn, TabKey, BackSpaceKey, UpArrow, DownArrow, RightArrow, LeftArrow,
  DelKey, InsertKey, HomeKey, EndKey, TextKey, NumberKey, SpaceKey, PlusKey, MinusKey,
  PgUp, PgDn, EscapeKey,
};

// A set of KeyType values, one bit per value.
class KeySetType {
 public:
  KeySetType() = default;
  KeySetType(std::initializer_list<KeyType> keys) {
    for (KeyType k : keys) Add(k);
  }
  void Add(KeyType k) { bits_[k / 64] |= uint64_t{1} << (k % 64); }
  bool Has(KeyType k) const { return (bits_[k / 64] >> (k % 64)) & 1; }

 private:
  uint64_t bits_[1] = {0};
};
static_assert(EscapeKey < 64);

// Shared editor state.
extern KeyType Key;     // last key decoded; NullKey at start
extern bool InsertOn;   // insert mode between fields
extern std::string Is;  // shared text buffer of the callers of InputString

// Fill character of an empty field position (light shade).
constexpr char InputFill = static_cast<char>(176);

// Maps one character (or, with Fk, one scan code) to its key; an unknown one
// leaves Key as it was.
KeyType DecodeKey(char Ch, bool Fk, KeyType previous);

// Waits for one keystroke.
void InKey(char& Ch, bool& Fk, KeyType& K);

// Waits for one keystroke and returns its key, which Key also takes. A key the
// decoder does not know gives NullKey: it must not repeat the last one.
KeyType NextKey();

// One keystroke that answers a question: true for Y or y, false for any
// other key.
bool AnsweredYes();
// Keys until Y or y (true) or Escape (false); other keys are ignored.
bool YesBeforeEscape();

// Edits S in place at (X, Y) until a key of the ending set; Key tells which.
void InputString(std::string& S, int X, int Y, int MaxLen, int FG, int BG, const KeySetType& ending);
inline void InputString(std::string& S, int X, int Y, int MaxLen, Role r, const KeySetType& ending) {
  InputString(S, X, Y, MaxLen, RoleFg(r), RoleBg(r), ending);
}

// Reads a number into a field at (x, y); false after Escape, which leaves
// NumberIn unchanged.
bool NumberCheck(double& NumberIn, double TempNumberIn, double MaxValue, int x, int y, int NumFig,
                 int places, int decimal, const std::string& pattern);
