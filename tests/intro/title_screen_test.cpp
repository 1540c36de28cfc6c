#include "intro/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "intro/glyphs.h"
#include "intro/version.h"

namespace {
constexpr uint8_t kBlock = 219;
constexpr uint8_t kShade = 176;
const std::string kPicture = "\xC6\xCE\xD8\xD8\xD8\xD8\xD8\xD8\xD8\xB5";

class TitleScreenTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
  void ShowTitle() {
    SetVersion();
    TextColor(Yellow);
    console.platform.Type("x");
    Intro();
  }
};

bool IsGlyphCell(int x, int y) {
  const uint8_t ch = ScreenChar(x, y);
  return ch == kBlock || ch == kShade;
}

TEST_F(TitleScreenTest, AntennaPairsInTheTopCorners) {
  ShowTitle();
  for (int x : {5, 65}) {
    SCOPED_TRACE(testing::Message() << "antennas at column " << x);
    EXPECT_EQ(ScreenText(x, 2, 10), kPicture);
    EXPECT_EQ(ScreenText(x + 1, 3, 10), kPicture);
    EXPECT_EQ(ScreenText(x, 5, 10), kPicture);
    EXPECT_EQ(ScreenText(x + 1, 6, 10), kPicture);  // the glyphs below leave it whole
    EXPECT_EQ(ScreenAttr(x, 2), Attr(LightGray, Black));
    EXPECT_EQ(ScreenAttr(x + 10, 6), Attr(White, Black));
  }
}

TEST_F(TitleScreenTest, EmblemInYellowAtColumns31To45) {
  ShowTitle();
  for (int y = 1; y <= 3; ++y) {
    SCOPED_TRACE(testing::Message() << "row " << y);
    EXPECT_NE(ScreenChar(31, y), ' ');
    EXPECT_NE(ScreenChar(45, y), ' ');
    for (int x = 31; x <= 45; ++x) {
      if (ScreenChar(x, y) != ' ') {
        EXPECT_EQ(ScreenAttr(x, y), Attr(Yellow, Black)) << x;
      }
    }
    for (int x = 16; x <= 64; ++x) {
      if (x < 31 || x > 45) {
        EXPECT_EQ(ScreenChar(x, y), ' ') << x;
      }
    }
  }
}

TEST_F(TitleScreenTest, VersionCentredOnTheLastRowAndKeyHint) {
  ShowTitle();
  EXPECT_EQ(ScreenText(29, 25, 22), "May 2001  Version 9:03");
  for (int x = 29; x <= 50; ++x) EXPECT_EQ(ScreenAttr(x, 25), Attr(DarkGray, Black)) << x;
  EXPECT_EQ(ScreenChar(28, 25), ' ');
  EXPECT_EQ(ScreenChar(51, 25), ' ');
  EXPECT_EQ(ScreenText(70, 25, 9), "[any Key]");
  for (int x = 70; x <= 78; ++x) EXPECT_EQ(ScreenAttr(x, 25), Attr(White, Black)) << x;
}

TEST_F(TitleScreenTest, GlyphsOnlyOnTheTwoGlyphLines) {
  ShowTitle();
  for (int y = 1; y <= 25; ++y) {
    const bool glyphRow = (y >= 6 && y <= 13) || (y >= 16 && y <= 23);
    int cells = 0;
    for (int x = 1; x <= 80; ++x) cells += IsGlyphCell(x, y);
    if (glyphRow) {
      EXPECT_GT(cells, 0) << "row " << y;
    } else {
      EXPECT_EQ(cells, 0) << "row " << y;
    }
  }
  // The top row of each glyph line holds only shadows.
  for (int x = 1; x <= 80; ++x) {
    EXPECT_NE(ScreenChar(x, 6), kBlock) << x;
    EXPECT_NE(ScreenChar(x, 16), kBlock) << x;
  }
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(ScreenChar(80, y), ' ') << "row " << y;
}

// A glyph line cut into the glyphs it shows: runs of columns with glyph
// cells, separated by empty columns.
struct Segment {
  int first, last;
};
std::vector<Segment> Segments(int top) {
  std::vector<Segment> out;
  bool inside = false;
  for (int x = 1; x <= 80; ++x) {
    bool used = false;
    for (int y = top; y < top + 8; ++y) used = used || IsGlyphCell(x, y);
    if (used && !inside) out.push_back({x, x});
    if (used) out.back().last = x;
    inside = used;
  }
  return out;
}

using Cells = std::vector<ScreenChars>;
Cells Region(int x, int y, int width) {
  Cells out;
  for (int r = y; r < y + 8; ++r)
    for (int c = x; c < x + width; ++c) out.push_back(ScreenGrid()[static_cast<size_t>((r - 1) * 80 + c - 1)]);
  return out;
}

struct GlyphCase {
  char letter;
  void (*draw)(int, int);
};
const GlyphCase kGlyphs[] = {{'S', GlyphS}, {'E', GlyphE}, {'L', GlyphL}, {'V', GlyphV}, {'O', GlyphO},
                             {'R', GlyphR}, {'A', GlyphA}, {'N', GlyphN}, {'T', GlyphT}, {'I', GlyphI}};

// The letter whose glyph, drawn alone, matches the cells at (x, top).
char LetterAt(const Grid& screen, int x, int top, int width) {
  const Grid saved = screen;
  for (const GlyphCase& g : kGlyphs) {
    if (GlyphWidth(g.letter) != width) continue;
    ShowScreen(saved.data(), 0, ScreenCells);
    const Cells shown = Region(x, top, width);
    g.draw(x, top);
    if (Region(x, top, width) == shown) {
      ShowScreen(saved.data(), 0, ScreenCells);
      return g.letter;
    }
  }
  ShowScreen(saved.data(), 0, ScreenCells);
  return '?';
}

TEST_F(TitleScreenTest, NameReadsSelvorantisOverTwoCentredLines) {
  ShowTitle();
  const Grid screen = ScreenGrid();
  std::string name;
  for (int top : {6, 16}) {
    SCOPED_TRACE(testing::Message() << "glyph line at row " << top);
    const std::vector<Segment> glyphs = Segments(top);
    ASSERT_FALSE(glyphs.empty());
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const int width = glyphs[i].last - glyphs[i].first + 1;
      EXPECT_GE(width, 8);
      EXPECT_LE(width, 12);
      if (i > 0) {
        const int gap = glyphs[i].first - glyphs[i - 1].last - 1;
        EXPECT_GE(gap, 1);
        EXPECT_LE(gap, 3);
      }
      name.push_back(LetterAt(screen, glyphs[i].first, top, width));
    }
    const double middle = (glyphs.front().first + glyphs.back().last) / 2.0;
    EXPECT_NEAR(middle, 40.5, 2.0);
    EXPECT_LE(glyphs.back().last, 79);
  }
  EXPECT_EQ(name, "SELVORANTIS");
}

TEST_F(TitleScreenTest, CursorHiddenWhileWaiting) {
  ShowTitle();
  EXPECT_EQ(console.platform.cursor, CursorShape::Hidden);
}

// The title waits for exactly one keystroke, whatever key it is.
TEST_F(TitleScreenTest, AnyOneKeystrokeEndsIt) {
  struct Case {
    const char* name;
    void (*script)(HeadlessPlatform&);
  };
  const Case cases[] = {
      {"letter", [](HeadlessPlatform& p) { p.Type("q"); }},
      {"Enter", [](HeadlessPlatform& p) { p.Enter(); }},
      {"Escape", [](HeadlessPlatform& p) { p.Esc(); }},
      {"F1", [](HeadlessPlatform& p) { p.Ext(scan::F(1)); }},
      {"Up arrow", [](HeadlessPlatform& p) { p.Ext(scan::Up); }},
      {"Alt-F3, no key of its own", [](HeadlessPlatform& p) { p.Ext(scan::AltF(3)); }},
      {"Ctrl-A, no key of its own", [](HeadlessPlatform& p) { p.Type("\x01"); }},
  };
  SetVersion();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.script(console.platform);
    console.platform.Type("!");  // the next screen's key, left unread
    Intro();
    EXPECT_EQ(ReadKey(), '!');
    EXPECT_TRUE(console.platform.ScriptDone());
  }
}
}  // namespace
