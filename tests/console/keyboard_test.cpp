// Key decoding and the two field editors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/keyboard.h"
#include "console/pckeys.h"
#include "console/screen.h"

namespace {
class KeyboardTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
  HeadlessPlatform& keys() { return console.platform; }
};

struct Decoded {
  bool extended;
  int code;
  KeyType key;
};

// The decoding table, written out key by key.
const std::vector<Decoded> kDecodeTable = {
    {true, 59, F1},       {true, 60, F2},       {true, 61, F3},       {true, 62, F4},       {true, 63, F5},
    {true, 64, F6},       {true, 65, F7},       {true, 66, F8},       {true, 67, F9},       {true, 68, F10},
    {true, 84, ShiftF1},  {true, 85, ShiftF2},  {true, 86, ShiftF3},  {true, 87, ShiftF4},  {true, 88, ShiftF5},
    {true, 89, ShiftF6},  {true, 90, ShiftF7},  {true, 91, ShiftF8},  {true, 92, ShiftF9},  {true, 93, ShiftF10},
    {true, 94, CtrlF1},   {true, 95, CtrlF2},   {true, 96, CtrlF3},   {true, 97, CtrlF4},   {true, 98, CtrlF5},
    {true, 99, CtrlF6},   {true, 100, CtrlF7},  {true, 101, CtrlF8},  {true, 102, CtrlF9},  {true, 103, CtrlF10},
    {true, 104, AltF1},   {true, 105, AltF2},   {true, 108, AltF5},   {true, 109, AltF6},   {true, 113, AltF10},
    {true, 71, HomeKey},  {true, 72, UpArrow},  {true, 73, PgUp},     {true, 75, LeftArrow}, {true, 77, RightArrow},
    {true, 79, EndKey},   {true, 80, DownArrow}, {true, 81, PgDn},    {true, 82, InsertKey}, {true, 83, DelKey},
    {false, 8, BackSpaceKey}, {false, 9, TabKey}, {false, 13, CarriageReturn}, {false, 27, EscapeKey},
    {false, 32, SpaceKey}, {false, '+', PlusKey}, {false, '-', MinusKey}, {false, '.', NumberKey},
    {false, '0', NumberKey}, {false, '5', NumberKey}, {false, '9', NumberKey},
    {false, '!', TextKey}, {false, '*', TextKey}, {false, ',', TextKey}, {false, '/', TextKey},
    {false, ':', TextKey}, {false, 'A', TextKey}, {false, 'z', TextKey}, {false, 127, TextKey},
    {false, 176, TextKey}, {false, 255, TextKey},
};

TEST_F(KeyboardTest, InKeyDecodesTheTable) {
  for (const Decoded& d : kDecodeTable) {
    if (d.extended) {
      keys().Ext(static_cast<uint8_t>(d.code));
    } else {
      keys().Type(std::string(1, static_cast<char>(d.code)));
    }
    char ch = 0;
    bool fk = !d.extended;
    KeyType k = NullKey;
    InKey(ch, fk, k);
    EXPECT_EQ(k, d.key) << (d.extended ? "scan " : "char ") << d.code;
    EXPECT_EQ(fk, d.extended) << d.code;
    EXPECT_EQ(static_cast<uint8_t>(ch), d.code);
  }
}

TEST_F(KeyboardTest, UnknownCodesLeaveKeyUnchanged) {
  const Decoded cases[] = {
      {true, 106, PgDn},   // Alt-F3
      {true, 107, PgDn},   // Alt-F4
      {true, 110, PgDn},   // Alt-F7
      {true, 15, PgDn},    // Shift-Tab
      {true, 133, PgDn},   // F11
      {false, 1, PgDn},    // Ctrl-A
      {false, 7, PgDn},
      {false, 31, PgDn},
  };
  for (const Decoded& d : cases) {
    if (d.extended) {
      keys().Ext(static_cast<uint8_t>(d.code));
    } else {
      keys().Type(std::string(1, static_cast<char>(d.code)));
    }
    char ch;
    bool fk;
    KeyType k = PgDn;
    InKey(ch, fk, k);
    EXPECT_EQ(k, PgDn) << d.code;
  }
  keys().Ext(scan::ShiftF(3));
  char ch;
  bool fk;
  InKey(ch, fk, Key);
  EXPECT_EQ(Key, ShiftF3);
}

std::string Fill(int n) { return std::string(static_cast<size_t>(n), InputFill); }

struct EditCase {
  const char* name;
  const char* start;
  int maxLen;
  std::vector<int> keys;  // characters; values above 255 are extended keys (256 + scan code)
  const char* result;
};

constexpr int Ext(uint8_t scanCode) { return 256 + scanCode; }

TEST_F(KeyboardTest, InputStringEdits) {
  const EditCase cases[] = {
      {"enter at once", "AB", 5, {13}, "AB"},
      {"overwrite at 1", "AB", 5, {'X', 13}, "XB"},
      {"insert at 1", "AB", 5, {Ext(scan::Insert), 'X', 13}, "XAB"},
      {"insert into a full field drops the last", "ABCDE", 5, {Ext(scan::Insert), 'X', 13}, "XABCD"},
      {"right stops after the text", "ABC", 5, {Ext(scan::Right), Ext(scan::Right), Ext(scan::Right), 'Z', 13},
       "ABZ"},
      {"right reaches the last cell of a full field", "ABCDE", 5,
       {Ext(scan::Right), Ext(scan::Right), Ext(scan::Right), Ext(scan::Right), Ext(scan::Right), 'Z', 13},
       "ABCDZ"},
      {"plus is no text", "AB", 5, {'+', 'X', 13}, "XB"},
      {"space, minus and digits are text", "", 5, {' ', '-', '7', '.', 13}, " -7."},
      {"delete at the cursor", "ABC", 5, {Ext(scan::Delete), 13}, "BC"},
      {"backspace at 1 does nothing", "ABC", 5, {8, 13}, "ABC"},
      {"backspace removes the character before", "ABC", 5, {Ext(scan::Right), 8, 13}, "BC"},
      {"left stops at 1", "ABC", 5, {Ext(scan::Left), 'Q', 13}, "QBC"},
      {"typing stays on the last cell", "", 3, {'1', '2', '3', '4', '5', 13}, "125"},
      {"a long start text is cut", "ABCDEFG", 4, {13}, "ABCD"},
      {"a key with no meaning changes nothing", "AB", 5, {'X', 1, Ext(106), 13}, "XB"},
      {"escape returns the edited text", "AB", 5, {'Q', 27}, "QB"},
      {"text after a fill cell is cut", "", 5, {Ext(scan::Insert), 'A', Ext(scan::Right), Ext(scan::Right), 13}, "A"},
  };
  for (const EditCase& c : cases) {
    HeadlessConsole fresh;
    for (int k : c.keys) {
      if (k > 255) {
        fresh.platform.Ext(static_cast<uint8_t>(k - 256));
      } else {
        fresh.platform.Type(std::string(1, static_cast<char>(k)));
      }
    }
    std::string s = c.start;
    InputString(s, 10, 5, c.maxLen, White, Blue, {CarriageReturn, EscapeKey});
    EXPECT_EQ(s, c.result) << c.name;
    EXPECT_TRUE(fresh.platform.ScriptDone()) << c.name;
    EXPECT_TRUE(InsertOn) << c.name;
    EXPECT_EQ(CurrentCursor(), CursorShape::Underline) << c.name;
  }
}

TEST_F(KeyboardTest, InputStringShowsFillCellsAndEndsOnItsKeys) {
  keys().Ext(scan::F(3));
  std::string s = "AB";
  InputString(s, 10, 5, 5, White, Blue, {F3, CarriageReturn, EscapeKey});
  EXPECT_EQ(ScreenText(10, 5, 5), "AB" + Fill(3));
  EXPECT_EQ(ScreenAttr(12, 5), White + 16 * Blue);
  EXPECT_EQ(Key, F3);
  EXPECT_EQ(s, "AB");

  keys().Esc();
  InputString(s, 10, 5, 5, White, Blue, {CarriageReturn, EscapeKey});
  EXPECT_EQ(Key, EscapeKey);
}

TEST_F(KeyboardTest, InputStringCursorFollowsTheMode) {
  keys().Type("X");
  std::string s = "AB";
  try {
    InputString(s, 10, 5, 5, White, Blue, {CarriageReturn});
  } catch (const ScriptEnded&) {
  }
  // Overwrite mode at the start: block cursor, now on the second cell.
  EXPECT_EQ(CurrentCursor(), CursorShape::Block);
  EXPECT_EQ(WhereX(), 11);
  EXPECT_FALSE(InsertOn);
}

// NumberCheck at column 10, row 5: 4 characters, width 4, no decimals.
class NumberCheckTest : public KeyboardTest {
 protected:
  double Run(double start, double old, double max = 1440) {
    double value = start;
    NumberCheck(value, old, max, 10, 5, 4, 4, 0, "xxxx");
    return value;
  }
};

TEST_F(NumberCheckTest, TooLargeBeepsAndShowsTheOldValue) {
  keys().Type("2000").Esc();
  EXPECT_EQ(Run(77, 120), 77);
  EXPECT_EQ(console.platform.bells, 1);
  EXPECT_EQ(ScreenText(10, 5, 4), " 120");
}

TEST_F(NumberCheckTest, EnterAtOnceKeepsTheOldValue) {
  keys().Enter();
  EXPECT_EQ(Run(77, 120), 120);
  EXPECT_EQ(ScreenText(10, 5, 4), " 120");
  EXPECT_EQ(console.platform.bells, 0);
}

TEST_F(NumberCheckTest, EscapeAfterTypingReturnsTheOldValue) {
  keys().Type("12").Esc();
  EXPECT_EQ(Run(77, 120), 77);
  EXPECT_EQ(ScreenText(10, 5, 4), "12xx");
}

TEST_F(NumberCheckTest, FullCountIsTakenWithoutEnter) {
  keys().Type("1000");
  EXPECT_EQ(Run(77, 120), 1000);
  EXPECT_EQ(ScreenText(10, 5, 4), "1000");
  EXPECT_TRUE(keys().ScriptDone());
}

TEST_F(NumberCheckTest, ShortNumbersWithEnter) {
  keys().Type("12").Enter();
  EXPECT_EQ(Run(77, 120), 12);
  EXPECT_EQ(ScreenText(10, 5, 4), "  12");

  // Below 10: one column to the left is blanked and the digit ends at column x.
  XYstring(9, 5, "#", White, Black);
  keys().Type("5").Enter();
  EXPECT_EQ(Run(77, 120), 5);
  EXPECT_EQ(ScreenText(8, 5, 6), "  5   ");
}

TEST_F(NumberCheckTest, NotANumberBeepsAndAsksAgain) {
  keys().Type("1a").Enter().Type("-3").Enter();
  EXPECT_EQ(Run(77, 120), -3);
  EXPECT_EQ(console.platform.bells, 1);
}

TEST_F(NumberCheckTest, TheMaximumItselfIsAccepted) {
  keys().Type("1440");
  EXPECT_EQ(Run(77, 120), 1440);
  keys().Type("1441").Type("9").Enter();
  EXPECT_EQ(Run(77, 120), 9);
  EXPECT_EQ(console.platform.bells, 1);
}
}  // namespace
