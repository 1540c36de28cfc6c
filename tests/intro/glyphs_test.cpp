#include "intro/glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colors.h"
#include "console/headless.h"
#include "console/screen.h"

namespace {
constexpr uint8_t kBlock = 219;
constexpr uint8_t kShade = 176;

struct GlyphCase {
  char letter;
  void (*draw)(int, int);
};
const GlyphCase kGlyphs[] = {{'S', GlyphS}, {'E', GlyphE}, {'L', GlyphL}, {'V', GlyphV}, {'O', GlyphO},
                             {'R', GlyphR}, {'A', GlyphA}, {'N', GlyphN}, {'T', GlyphT}, {'I', GlyphI}};

class GlyphTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
  // Every cell holds a marker, so a write outside the glyph box shows.
  void FillWithMarker() {
    for (int y = 1; y <= 25; ++y) HorStr(1, y, 80, Magenta, Black, 'z');
  }
};

// Rows of a glyph as drawn, '#' for a full block, '.' for a light shade.
std::vector<std::string> Drawn(int x, int y, int width) {
  std::vector<std::string> rows;
  for (int r = 0; r < 8; ++r) {
    std::string row;
    for (int c = 0; c < width; ++c) {
      const uint8_t ch = ScreenChar(x + c, y + r);
      row.push_back(ch == kBlock ? '#' : ch == kShade ? '.' : static_cast<char>(ch));
    }
    rows.push_back(row);
  }
  return rows;
}

TEST_F(GlyphTest, LetterLAsDrawnByHand) {
  GlyphL(3, 4);
  const std::vector<std::string> expected = {
      "  ..      ", "##..      ", "##..      ", "##..      ",
      "##..      ", "##..      ", "##........", "########  ",
  };
  EXPECT_EQ(Drawn(3, 4, 10), expected);
}

TEST_F(GlyphTest, LetterIAsDrawnByHand) {
  GlyphI(1, 1);
  const std::vector<std::string> expected = {
      "  ......", "######  ", "  ##..  ", "  ##..  ",
      "  ##..  ", "  ##..  ", "  ##....", "######  ",
  };
  EXPECT_EQ(Drawn(1, 1, 8), expected);
}

TEST_F(GlyphTest, EveryGlyphFollowsTheScheme) {
  constexpr int x = 7, y = 9;
  for (const GlyphCase& g : kGlyphs) {
    SCOPED_TRACE(testing::Message() << "glyph " << g.letter);
    FillWithMarker();
    g.draw(x, y);
    const int width = GlyphWidth(g.letter);
    EXPECT_GE(width, 8);
    EXPECT_LE(width, 12);
    auto in = [&](int c, int r) { return c >= x && c < x + width && r >= y && r < y + 8; };
    auto stroke = [&](int c, int r) { return in(c, r) && ScreenChar(c, r) == kBlock; };
    bool firstColumnUsed = false, lastColumnUsed = false;
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        const uint8_t ch = ScreenChar(c, r);
        if (!in(c, r)) {
          ASSERT_EQ(ch, 'z') << "written outside the glyph at " << c << "," << r;
          continue;
        }
        const int row = r - y + 1;  // 1 to 8
        ASSERT_TRUE(ch == ' ' || ch == kBlock || ch == kShade) << c << "," << r;
        if (ch != ' ' && c == x) firstColumnUsed = true;
        if (ch != ' ' && c == x + width - 1) lastColumnUsed = true;
        // The shadow lies exactly two columns right and one row up of the strokes.
        EXPECT_EQ(ch == kShade, !stroke(c, r) && stroke(c - 2, r + 1)) << c << "," << r;
        if (ch == kBlock) {
          EXPECT_GE(row, 2) << "stroke on the shadow row at " << c;
          EXPECT_EQ(ScreenAttr(c, r), Attr(LightGreen, Black));
          // Strokes come in pairs of columns aligned on the glyph's start.
          const bool left = (c - x) % 2 == 0;
          EXPECT_TRUE(left ? stroke(c + 1, r) : stroke(c - 1, r)) << c << "," << r;
        }
        if (ch == kShade) {
          EXPECT_EQ(ScreenAttr(c, r), Attr(row == 1 ? LightGreen : Green, Black)) << c << "," << r;
        }
      }
    }
    EXPECT_TRUE(firstColumnUsed);
    EXPECT_TRUE(lastColumnUsed);
  }
}
}  // namespace
