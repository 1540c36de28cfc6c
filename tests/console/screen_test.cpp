// Cell writes, frames, centring and cursor shapes on the grid.
#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/screen.h"

namespace {
// Order: top left, top right, bottom left, bottom right. Where char is signed, \xC9 is -55 and not
// 201, hence the casts to uint8_t in the comparisons.
constexpr char kDoubleCorners[] = "\xC9\xBB\xC8\xBC";  // 201 187 200 188
constexpr uint8_t kDoubleVert = 186, kDoubleHor = 205;
constexpr uint8_t kSingleVert = 179, kSingleHor = 196;

class ScreenTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
  // Counts the cells that differ from an earlier copy of the grid, so a test can demand an exact
  // number of writes and not only look at the cells it expects.
  int ChangedCells(const Grid& before) const {
    int n = 0;
    for (int i = 0; i < ScreenCells; ++i) n += !(ScreenGrid()[i] == before[i]);
    return n;
  }
};

struct NoWrite {
  const char* text;
  int x, y;
};

TEST_F(ScreenTest, XYstringOutsideTheScreenWritesNothing) {
  // Checking only the offset into the grid would let some of these through: column 81 of row 1 is
  // offset 80, the first cell of row 2, and column 0 of row 5 is offset 319, the last cell of row
  // 4.
  const NoWrite cases[] = {{"", 1, 1}, {"AB", 81, 1}, {"AB", 1, 0}, {"AB", 0, 5}, {"AB", 1, 26}, {"AB", 255, 255}};
  for (const NoWrite& c : cases) {
    const Grid before = ScreenGrid();
    XYstring(c.x, c.y, c.text, Yellow, Blue);
    EXPECT_EQ(ChangedCells(before), 0) << "\"" << c.text << "\" at " << c.x << "," << c.y;
  }
}

TEST_F(ScreenTest, XYstringWrapsToTheNextRow) {
  // Columns 75 to 80 hold six characters; the other four go on at column 1 of row 4.
  XYstring(75, 3, "ABCDEFGHIJ", Yellow, Black);
  EXPECT_EQ(ScreenText(75, 3, 6), "ABCDEF");
  EXPECT_EQ(ScreenText(1, 4, 4), "GHIJ");
  EXPECT_EQ(ScreenChar(5, 4), ' ');
  EXPECT_EQ(ScreenChar(74, 3), ' ');
  EXPECT_EQ(ScreenAttr(2, 4), 14);
}

TEST_F(ScreenTest, XYstringPastTheLastCellIsCut) {
  const Grid before = ScreenGrid();
  XYstring(78, 25, "WXYZ!", White, Black);
  EXPECT_EQ(ScreenText(78, 25, 3), "WXY");
  // Exactly three changes: the rest neither wraps to the top nor scrolls the screen.
  EXPECT_EQ(ChangedCells(before), 3);
}

TEST_F(ScreenTest, XYstringDoesNotMoveTheCursor) {
  GotoXY(7, 9);
  XYstring(1, 1, "Hello", Yellow, Black);
  EXPECT_EQ(WhereX(), 7);
  EXPECT_EQ(WhereY(), 9);
}

TEST_F(ScreenTest, AttributeIsForegroundPlusSixteenTimesBackground) {
  XYstring(1, 1, "A", Yellow, Blue);
  // Blink is added to the foreground and ends up as bit 7 of the attribute: 128 + 14 + 16 * 4 =
  // 206.
  XYstring(2, 1, "B", Yellow + Blink, Red);
  XYstring(3, 1, "C", DarkGray, Black);
  EXPECT_EQ(ScreenAttr(1, 1), 14 + 16 * 1);
  EXPECT_EQ(ScreenAttr(2, 1), 128 + 14 + 16 * 4);
  EXPECT_EQ(ScreenAttr(3, 1), 8);
}

TEST_F(ScreenTest, CenterOfAnyKeyStartsAtColumn36) {
  // Nine characters leave 71 free columns; half of that, rounded down, is 35, so the text fills
  // columns 36 to 44.
  Center(24, "[any Key]", White, Black);
  EXPECT_EQ(ScreenText(36, 24, 9), "[any Key]");
  EXPECT_EQ(ScreenChar(35, 24), ' ');
  EXPECT_EQ(ScreenChar(45, 24), ' ');
}

TEST_F(ScreenTest, HorStrAndVerStrDropCellsOffTheScreen) {
  // Columns 78 to 82 are asked for; 81 and 82 are dropped.
  HorStr(78, 1, 5, Green, Black, '*');
  EXPECT_EQ(ScreenText(78, 1, 3), "***");
  EXPECT_EQ(ScreenText(1, 2, 3), "   ");  // no wrap: each cell is its own write
  // Rows 23 to 28 are asked for; only 23 to 25 exist.
  VerStr(5, 23, 6, Green, Black, '#');
  EXPECT_EQ(ScreenChar(5, 23), '#');
  EXPECT_EQ(ScreenChar(5, 25), '#');
  const Grid before = ScreenGrid();
  HorStr(1, 10, 0, Green, Black, '*');
  VerStr(1, 10, 0, Green, Black, '*');
  EXPECT_EQ(ChangedCells(before), 0);
}

TEST_F(ScreenTest, DoubleBoxWithOneInteriorRow) {
  // The interior is filled first, so a frame that cleared its inside would be noticed.
  for (int x = 2; x <= 14; ++x) XYstring(x, 23, "x", LightGray, Black);
  DoubleBox(1, 22, 15, 24, Green, Black);
  EXPECT_EQ(ScreenChar(1, 22), static_cast<uint8_t>(kDoubleCorners[0]));
  EXPECT_EQ(ScreenChar(15, 22), static_cast<uint8_t>(kDoubleCorners[1]));
  EXPECT_EQ(ScreenChar(1, 24), static_cast<uint8_t>(kDoubleCorners[2]));
  EXPECT_EQ(ScreenChar(15, 24), static_cast<uint8_t>(kDoubleCorners[3]));
  EXPECT_EQ(ScreenChar(1, 23), kDoubleVert);
  EXPECT_EQ(ScreenChar(15, 23), kDoubleVert);
  for (int x = 2; x <= 14; ++x) {
    EXPECT_EQ(ScreenChar(x, 22), kDoubleHor) << x;
    EXPECT_EQ(ScreenChar(x, 24), kDoubleHor) << x;
    EXPECT_EQ(ScreenChar(x, 23), 'x') << "interior kept at " << x;
  }
  EXPECT_EQ(ScreenAttr(1, 22), Green);
  EXPECT_EQ(ScreenChar(1, 21), ' ');
  EXPECT_EQ(ScreenChar(16, 23), ' ');
}

struct BoxCorners {
  int x1, y1, x2, y2;
};

TEST_F(ScreenTest, FramesOutsideTheirLimitsDrawNothing) {
  // A frame needs at least one column and one row inside it, so X2 must be X1 + 2 or more, and Y2
  // likewise. The next test draws the smallest one allowed.
  const BoxCorners cases[] = {
      {10, 5, 11, 9},   // X2 = X1 + 1
      {10, 5, 14, 6},   // Y2 = Y1 + 1
      {0, 5, 14, 9},    // X1 = 0
      {10, 0, 14, 9},   // Y1 = 0
      {70, 5, 81, 9},   // X2 past column 80
      {10, 20, 14, 26}, // Y2 past row 25
      {14, 9, 10, 5},   // corners swapped
  };
  for (const BoxCorners& c : cases) {
    const Grid before = ScreenGrid();
    // Both kinds are drawn against one copy of the grid, so a stray cell from either fails the
    // case.
    SingleBox(c.x1, c.y1, c.x2, c.y2, White, Black);
    DoubleBox(c.x1, c.y1, c.x2, c.y2, White, Black);
    EXPECT_EQ(ChangedCells(before), 0) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(ScreenTest, SmallestSingleBoxAndTheWholeScreen) {
  SingleBox(10, 5, 12, 7, LightCyan, Blue);
  EXPECT_EQ(ScreenText(10, 5, 3), "\xDA\xC4\xBF");
  EXPECT_EQ(ScreenText(10, 6, 3), "\xB3 \xB3");
  EXPECT_EQ(ScreenText(10, 7, 3), "\xC0\xC4\xD9");
  EXPECT_EQ(ScreenAttr(11, 5), LightCyan + 16 * Blue);
  // The last corner lands in the last cell of the screen. Had that scrolled the grid, the bottom
  // corners would no longer be in row 25.
  DoubleBox(1, 1, 80, 25, White, Black);
  EXPECT_EQ(ScreenChar(80, 25), 188);
  EXPECT_EQ(ScreenChar(1, 25), 200);
}

TEST_F(ScreenTest, BoxThroughTextOutput) {
  // Box takes no colours; it draws with the current text colours set here.
  TextColor(LightCyan);
  TextBackground(Black);
  for (int x = 19; x <= 55; ++x) XYstring(x, 11, "x", LightGray, Black);
  // The kind comes first, then X1, Y1, X2, Y2: 2 asks for double lines from column 18, row 10 to
  // column 56, row 12.
  Box(2, 18, 10, 56, 12);
  for (int row : {10, 12}) {
    int horizontals = 0;
    for (int x = 1; x <= 80; ++x) horizontals += ScreenChar(x, row) == kDoubleHor;
    // Columns 19 to 55 between the corners are 37 cells. Counting over the whole row also catches
    // a line that runs too far.
    EXPECT_EQ(horizontals, 37) << "row " << row;
  }
  EXPECT_EQ(ScreenText(18, 10, 1), "\xC9");
  EXPECT_EQ(ScreenText(56, 10, 1), "\xBB");
  EXPECT_EQ(ScreenText(18, 12, 1), "\xC8");
  EXPECT_EQ(ScreenText(56, 12, 1), "\xBC");
  EXPECT_EQ(ScreenChar(18, 11), kDoubleVert);
  EXPECT_EQ(ScreenChar(56, 11), kDoubleVert);
  int verticals = 0;
  for (int x = 1; x <= 80; ++x) verticals += ScreenChar(x, 11) == kDoubleVert;
  EXPECT_EQ(verticals, 2);
  EXPECT_EQ(ScreenChar(19, 11), 'x');
  EXPECT_EQ(ScreenAttr(18, 10), LightCyan);

  Box(1, 2, 2, 6, 4);  // any other kind: single lines
  EXPECT_EQ(ScreenText(2, 2, 5), "\xDA\xC4\xC4\xC4\xBF");
  EXPECT_EQ(ScreenChar(2, 3), kSingleVert);
  EXPECT_EQ(ScreenChar(4, 4), kSingleHor);
}

TEST_F(ScreenTest, CursorStaysHiddenUntilShownAgain) {
  CursorOff();
  GotoXY(10, 10);
  Write("text");
  XYstring(1, 1, "x", White, Black);
  // The platform learns of the cursor at Refresh, so each shape is checked after one.
  Refresh();
  EXPECT_EQ(CurrentCursor(), CursorShape::Hidden);
  EXPECT_EQ(console.platform.cursor, CursorShape::Hidden);
  CursorSmall();
  Refresh();
  EXPECT_EQ(console.platform.cursor, CursorShape::Underline);
  CursorBig();
  Refresh();
  EXPECT_EQ(console.platform.cursor, CursorShape::Block);
  // Write moved the cursor four columns on from 10; XYstring left it alone.
  EXPECT_EQ(console.platform.cursorX, 14);
  EXPECT_EQ(console.platform.cursorY, 10);
}

TEST_F(ScreenTest, SavedScreenRestoresExactly) {
  XYstring(1, 1, "first", Yellow, Blue);
  XYstring(75, 25, "last!", White + Blink, Red);
  screens saved;
  saved.x = 33;
  saved.y = 7;
  // ReadScr copies the screen into the record and WriteScr copies it back. Neither touches x and
  // y, which belong to the caller.
  ReadScr(saved);
  const Grid before = ScreenGrid();
  // Clearing in another background changes attributes as well as characters, so both must be
  // restored to get back to zero changes.
  TextBackground(Cyan);
  ClrScr();
  WriteScr(saved);
  EXPECT_EQ(ChangedCells(before), 0);
  EXPECT_EQ(saved.x, 33);
  EXPECT_EQ(saved.y, 7);
}

TEST_F(ScreenTest, MainScreenIsYellowOnBlack) {
  XYstring(1, 1, "junk", White, Red);
  DefineMainScreen(1, 1, 80, 25, Yellow, Black);
  EXPECT_EQ(ScreenChar(1, 1), ' ');
  EXPECT_EQ(ScreenAttr(80, 25), Yellow);
  // The current text attribute is set along with the cells, so later Write calls use the same
  // colours.
  EXPECT_EQ(TextAttr(), Yellow);
}
}  // namespace
