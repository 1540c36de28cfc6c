#include "intro/welcome_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/pckeys.h"

namespace {
const std::string kPicture = "\xC6\xCE\xD8\xD8\xD8\xD8\xD8\xD8\xD8\xB5";

class WelcomeScreenTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
  // The screen as it waits for its key.
  void ShowWaiting() {
    TextColor(White);
    EXPECT_THROW(Heading(), ScriptEnded);
  }
};

void ExpectText(int x, int y, const std::string& text, uint8_t colour) {
  SCOPED_TRACE(testing::Message() << "\"" << text << "\" at " << x << "," << y);
  EXPECT_EQ(ScreenText(x, y, static_cast<int>(text.size())), text);
  for (size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(ScreenAttr(x + static_cast<int>(i), y), Attr(colour, Black)) << "column " << x + i;
}

TEST_F(WelcomeScreenTest, GreenFrameEndsAtColumn79) {
  ShowWaiting();
  const std::string edge(77, '\xCD');
  ExpectText(1, 1, "\xC9" + edge + "\xBB", Green);
  ExpectText(1, 25, "\xC8" + std::string(28, '\xCD'), Green);
  ExpectText(53, 25, std::string(26, '\xCD') + "\xBC", Green);
  for (int y = 2; y <= 24; ++y) {
    ExpectText(1, y, "\xBA", Green);
    ExpectText(79, y, "\xBA", Green);
  }
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(ScreenChar(80, y), ' ') << "row " << y;
}

TEST_F(WelcomeScreenTest, KeyHintOnTheFrame) {
  ShowWaiting();
  ExpectText(30, 25, " [any Key] ", White);
  ExpectText(41, 25, "for Program ", Yellow);
}

TEST_F(WelcomeScreenTest, WelcomeTextLines) {
  ShowWaiting();
  struct Line {
    int row;
    const char* text;
    uint8_t colour;
  };
  const Line lines[] = {
      {3, "           Welcome to the ORVEK SELVORANTIS", Yellow},
      {5, "This Software  was developed primarily as an aid for Amateur", Yellow},
      {6, "Radio Operators wishing to communicate by reflecting signals", Yellow},
      {7, "off the Moon. This communication mode is commonly refered to", Yellow},
      {8, "as EME. (Earth - Moon - Earth).", Yellow},
      {10, "The routines built into this software provide the necessary", Yellow},
      {11, "information  to  track  the  Moon and to measure a stations", Yellow},
      {12, "performance  and  thus  their  capability  of  establishing", Yellow},
      {13, "communications. In addition, common window calculations are", Yellow},
      {14, "provided to ensure both  Stations can visually see the Moon", Yellow},
      {15, "at the same time.", Yellow},
      {17, "Help instructions are available from EME.DOC -- (MS Word 6)", LightRed},
  };
  for (const Line& l : lines) {
    ExpectText(10, l.row, l.text, l.colour);
    const int end = 10 + static_cast<int>(std::string(l.text).size());
    EXPECT_EQ(ScreenText(2, l.row, 8), std::string(8, ' '));
    EXPECT_EQ(ScreenText(end, l.row, 79 - end), std::string(static_cast<size_t>(79 - end), ' '));
  }
  for (int row : {2, 4, 9, 16, 18, 24}) EXPECT_EQ(ScreenText(2, row, 77), std::string(77, ' ')) << "row " << row;
}

TEST_F(WelcomeScreenTest, AntennasAndContactBlock) {
  ShowWaiting();
  ExpectText(10, 19, kPicture, LightGray);
  ExpectText(11, 20, kPicture, White);
  ExpectText(10, 22, kPicture, LightGray);
  ExpectText(11, 23, kPicture, White);
  for (int y = 19; y <= 23; ++y) {
    SCOPED_TRACE(testing::Message() << "contact row " << y);
    EXPECT_NE(ScreenChar(49, y), ' ');
    for (int x = 49; x <= 78; ++x) {
      if (ScreenChar(x, y) != ' ') {
        EXPECT_EQ(ScreenAttr(x, y), Attr(LightCyan, Black)) << x;
      }
    }
    EXPECT_EQ(ScreenText(22, y, 27), std::string(27, ' '));
  }
  EXPECT_EQ(console.platform.cursor, CursorShape::Hidden);
}

TEST_F(WelcomeScreenTest, KeyLeavesPleaseWait) {
  struct Case {
    const char* name;
    void (*script)(HeadlessPlatform&);
  };
  const Case cases[] = {
      {"letter", [](HeadlessPlatform& p) { p.Type("a"); }},
      {"Escape", [](HeadlessPlatform& p) { p.Esc(); }},
      {"F10", [](HeadlessPlatform& p) { p.Ext(scan::F(10)); }},
      {"Alt-F3", [](HeadlessPlatform& p) { p.Ext(scan::AltF(3)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.script(console.platform);
    Heading();
    EXPECT_TRUE(console.platform.ScriptDone());
    ExpectText(30, 25, " Please Wait ", White);
    ExpectText(43, 25, "for Program ", Yellow);
    ExpectText(55, 25, std::string(24, '\xCD') + "\xBC", Green);
  }
}
}  // namespace
