#include "intro/yagi.h"

#include <gtest/gtest.h>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"

namespace {
const std::string kPicture = "\xC6\xCE\xD8\xD8\xD8\xD8\xD8\xD8\xD8\xB5";

class YagiTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
};

TEST_F(YagiTest, PictureIsTheTenCharacterAntenna) { EXPECT_EQ(std::string(AntennaPicture), kPicture); }

TEST_F(YagiTest, DrawsTwoAntennasWithTheirWhiteCopies) {
  TextColor(Yellow);
  Yagi(5, 2);
  struct Layer {
    int x, y;
    uint8_t colour;
  };
  const Layer layers[] = {{5, 2, LightGray}, {6, 3, White}, {5, 5, LightGray}, {6, 6, White}};
  for (const Layer& l : layers) {
    SCOPED_TRACE(testing::Message() << "layer at " << l.x << "," << l.y);
    EXPECT_EQ(ScreenText(l.x, l.y, 10), kPicture);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ScreenAttr(l.x + i, l.y), Attr(l.colour, Black));
  }
  // Row y + 2 stays empty, and nothing lands outside columns 5-15.
  EXPECT_EQ(ScreenRow(4), std::string(80, ' '));
  for (int y = 2; y <= 6; ++y) {
    EXPECT_EQ(ScreenChar(4, y), ' ');
    EXPECT_EQ(ScreenChar(16, y), ' ');
  }
  EXPECT_EQ(TextAttr() & 0x0F, White);
}
}  // namespace
