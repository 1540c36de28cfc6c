// The title and the welcome screen in the monochrome set: only normal, bright
// and reverse text, and the letters, the antennae and the key hints keep a
// bright part against a normal one.
#include <gtest/gtest.h>

#include "console/colors.h"
#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/screen.h"
#include "intro/title_screen.h"
#include "intro/version.h"
#include "intro/welcome_screen.h"
#include "tests/console/monochrome_watch.h"

namespace {

class IntroMonochrome : public ::testing::Test {
 protected:
  IntroMonochrome() {
    ResetConsole();
    UsePlatform(watch);
    UseMonochrome(true);
    DefineMainScreen(1, 1, 80, 25, Role::Text);
    SetVersion();
  }
  ~IntroMonochrome() override { ResetConsole(); }
  MonochromeWatch<> watch;
};

TEST_F(IntroMonochrome, TitleScreen) {
  watch.Type("x");
  Intro();
  watch.Check(ScreenGrid());
  EXPECT_EQ(watch.fault, "");
  EXPECT_GT(watch.frames, 0);
  EXPECT_EQ(ScreenText(70, 25, 9), "[any Key]");
  EXPECT_EQ(ScreenAttr(70, 25), Attr(White, Black));
}

TEST_F(IntroMonochrome, WelcomeScreen) {
  watch.Type("x");
  Heading();
  watch.Check(ScreenGrid());
  EXPECT_EQ(watch.fault, "");
  EXPECT_GT(watch.frames, 0);
  EXPECT_EQ(ScreenText(10, 3, 43), "           Welcome to the ORVEK SELVORANTIS");
  EXPECT_EQ(ScreenAttr(21, 3), Attr(LightGray, Black));  // the running text
  EXPECT_EQ(ScreenAttr(1, 1), Attr(LightGray, Black));   // the frame
}

}  // namespace
