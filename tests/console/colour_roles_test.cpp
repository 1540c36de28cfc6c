#include "console/colour_roles.h"

#include <gtest/gtest.h>

#include <set>

#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/keyboard.h"
#include "console/screen.h"

namespace {

// The colours the screens were drawn in before they named roles, as their
// code wrote them: the colour set must give each role exactly these.
struct Expected {
  Role role;
  uint8_t attr;
};
const Expected kColourSet[] = {
    {Role::Text, Attr(Yellow, Black)},
    {Role::Title, Attr(Yellow, Black)},
    {Role::Heading, Attr(LightGreen, Black)},
    {Role::Label, Attr(LightGreen, Black)},
    {Role::Value, Attr(Yellow, Black)},
    {Role::Entry, Attr(Yellow, Black)},
    {Role::Key, Attr(White, Black)},
    {Role::KeyAction, Attr(Yellow, Black)},
    {Role::ChoiceKey, Attr(Yellow, Black)},
    {Role::ChoiceAction, Attr(White, Black)},
    {Role::Note, Attr(White, Black)},
    {Role::Hint, Attr(LightCyan, Black)},
    {Role::Example, Attr(LightCyan, Black)},
    {Role::Highlight, Attr(LightRed, Black)},
    {Role::Signature, Attr(LightCyan, Black)},
    {Role::Version, Attr(DarkGray, Black)},
    {Role::Aside, Attr(DarkGray, Black)},
    {Role::Warning, Attr(LightRed, Black)},
    {Role::Done, Attr(LightGreen, Black)},
    {Role::Error, Attr(Yellow, Black)},
    {Role::Question, Attr(Yellow, Black)},
    {Role::Alarm, Attr(LightRed + Blink, Black)},
    {Role::Frame, Attr(Green, Black)},
    {Role::FormLabel, Attr(Green, Black)},
    {Role::FormHeading, Attr(Green, Black)},
    {Role::FormTitle, Attr(LightRed, Black)},
    {Role::BoxTitle, Attr(White, Black)},
    {Role::Box, Attr(Yellow, Black)},
    {Role::SetupFrame, Attr(LightGray, Black)},
    {Role::PanelFrame, Attr(LightGreen, Black)},
    {Role::QuestionFrame, Attr(LightCyan, Black)},
    {Role::ErrorFrame, Attr(LightRed, Black)},
    {Role::NoticeFrame, Attr(LightCyan, Black)},
    {Role::Selection, Attr(Yellow, Cyan)},
    {Role::ClockSelection, Attr(White, Red)},
    {Role::HomeStation, Attr(LightRed, Black)},
    {Role::DxStation, Attr(LightCyan, Black)},
    {Role::DxPosition, Attr(LightRed, Black)},
    {Role::Pointer, Attr(LightCyan, Black)},
    {Role::Distance, Attr(LightCyan, Black)},
    {Role::Setting, Attr(LightRed, Black)},
    {Role::Result, Attr(LightRed, Black)},
    {Role::Supplied, Attr(LightCyan, Black)},
    {Role::ColumnHeading, Attr(Yellow, Black)},
    {Role::DimFrame, Attr(DarkGray, Black)},
    {Role::FrameLabel, Attr(LightGray, Black)},
    {Role::Clock, Attr(White, Black)},
    {Role::ShiftedClock, Attr(LightRed, Black)},
    {Role::LiveFigure, Attr(White, Black)},
    {Role::Figure, Attr(LightGreen, Black)},
    {Role::ZoneMark, Attr(White, Black)},
    {Role::LocalTime, Attr(Yellow, Black)},
    {Role::Sun, Attr(LightRed, Black)},
    {Role::Sky, Attr(LightRed, Black)},
    {Role::Eclipse, Attr(LightMagenta, Black)},
    {Role::Progress, Attr(LightGray, Black)},
    {Role::WindowLow, Attr(Green, Black)},
    {Role::WindowMid, Attr(LightGreen, Black)},
    {Role::WindowHigh, Attr(LightGreen, Black)},
    {Role::WindowPartial, Attr(LightGreen, Black)},
    {Role::SunMark, Attr(LightGreen, Black)},
    {Role::HomeOnly, Attr(Red, Black)},
    {Role::DxOnly, Attr(Cyan, Black)},
    {Role::ScaleTick, Attr(DarkGray, Black)},
    {Role::NowMark, Attr(White, Black)},
    {Role::TodayMark, Attr(White, Black)},
    {Role::PlannerCursor, Attr(Black, LightGray)},
    {Role::DayLabel, Attr(Yellow, Black)},
    {Role::Legend, Attr(LightGreen, Black)},
    {Role::Blank, Attr(LightGray, Black)},
    {Role::ListLine, Attr(White, Black)},
    {Role::UnusableLine, Attr(LightRed, Black)},
    {Role::ChosenLine, Attr(Black, LightGray)},
    {Role::Status, Attr(LightGreen, Black)},
    {Role::TrackText, Attr(Green, Black)},
    {Role::LargeDigits, Attr(Yellow, Black)},
    {Role::Transmit, Attr(LightRed, Black)},
    {Role::Receive, Attr(LightCyan, Black)},
    {Role::DxCall, Attr(LightRed, Black)},
    {Role::Notice, Attr(Yellow, Black)},
    {Role::LinkStatus, Attr(LightCyan, Black)},
    {Role::ToolHeading, Attr(LightCyan, Black)},
    {Role::ToolLabel, Attr(LightCyan, Black)},
    {Role::StationA, Attr(LightRed, Black)},
    {Role::StationB, Attr(LightCyan, Black)},
    {Role::BudgetEntry, Attr(LightRed, Black)},
    {Role::ListHeading, Attr(LightRed, Black)},
    {Role::CallSign, Attr(LightGreen, Black)},
    {Role::Place, Attr(LightCyan, Black)},
    {Role::ListEntry, Attr(LightCyan, Black)},
    {Role::PageMark, Attr(White, Black)},
    {Role::DetailLabel, Attr(Yellow, Black)},
    {Role::Detail, Attr(LightGreen, Black)},
    {Role::DetailBand, Attr(LightRed, Black)},
    {Role::NoiseSource, Attr(LightRed, Black)},
    {Role::QuietSource, Attr(LightCyan, Black)},
    {Role::Pulsar, Attr(LightMagenta, Black)},
    {Role::MoonSource, Attr(LightGray, Black)},
    {Role::NorthAmerica, Attr(LightRed, Black)},
    {Role::LatinAmerica, Attr(LightGreen, Black)},
    {Role::Pacific, Attr(LightBlue, Black)},
    {Role::Europe, Attr(Yellow, Black)},
    {Role::Australia, Attr(LightCyan, Black)},
    {Role::Asia, Attr(LightMagenta, Black)},
    {Role::Africa, Attr(Cyan, Black)},
    {Role::CursorMarker, Attr(Yellow, Black)},
    {Role::PictureShade, Attr(LightGray, Black)},
    {Role::PictureLight, Attr(White, Black)},
    {Role::LetterShade, Attr(Green, Black)},
    {Role::LetterLight, Attr(LightGreen, Black)},
    {Role::ModelMark, Attr(LightCyan, Black)},
    {Role::MenuText, Attr(Yellow, Blue)},
    {Role::MenuInitial, Attr(LightCyan, Blue)},
    {Role::MenuSelection, Attr(Yellow, Magenta)},
    {Role::MenuFrame, Attr(LightGray, Black)},
};

class ColourRolesTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
};

TEST_F(ColourRolesTest, TheColourSetIsTheScreensPalette) {
  std::set<Role> seen;
  for (const Expected& e : kColourSet) {
    EXPECT_EQ(RoleAttr(e.role), e.attr) << static_cast<int>(e.role);
    seen.insert(e.role);
  }
  EXPECT_EQ(seen.size(), RoleCount) << "every role has its expected colour here";
}

TEST_F(ColourRolesTest, TheMonochromeSetKeepsToNormalBrightAndReverse) {
  UseMonochrome(true);
  const std::set<int> steady = {Attr(LightGray, Black), Attr(White, Black), Attr(Black, LightGray)};
  for (size_t i = 0; i < RoleCount; ++i) {
    const Role r = static_cast<Role>(i);
    EXPECT_TRUE(steady.count(RoleAttr(r) & 0x7F)) << i;
    // Blinking stays where the colours blink, and only there.
    EXPECT_EQ(RoleAttr(r) & Blink, role_table::kSets[0][i] & Blink) << i;
  }
}

// The menus' alternative set, and the menu frame that stays light grey.
TEST_F(ColourRolesTest, TheMenusMonochromeSet) {
  UseMonochrome(true);
  EXPECT_EQ(RoleAttr(Role::MenuText), 15);
  EXPECT_EQ(RoleAttr(Role::MenuInitial), 15);
  EXPECT_EQ(RoleAttr(Role::MenuSelection), 112);
  EXPECT_EQ(RoleAttr(Role::MenuFrame), 7);
}

TEST_F(ColourRolesTest, OneFlagSwitchesAndAFreshConsoleStartsInColour) {
  UseMonochrome(true);
  EXPECT_TRUE(Monochrome());
  EXPECT_EQ(RoleAttr(Role::Selection), Attr(Black, LightGray));
  UseMonochrome(false);
  EXPECT_EQ(RoleAttr(Role::Selection), Attr(Yellow, Cyan));
  UseMonochrome(true);
  ResetConsole();
  EXPECT_FALSE(Monochrome());
}

// Drawing by role writes the role's attribute of the set in use; the
// current colours take the foreground, the background or both.
TEST_F(ColourRolesTest, DrawingByRole) {
  XYstring(1, 1, "ab", Role::Selection);
  EXPECT_EQ(ScreenAttr(1, 1), Attr(Yellow, Cyan));
  EXPECT_EQ(ScreenAttr(2, 1), Attr(Yellow, Cyan));
  UseMonochrome(true);
  HorStr(1, 2, 3, Role::Alarm, '*');
  EXPECT_EQ(ScreenAttr(3, 2), Attr(White, Black) + Blink);
  SingleBox(10, 10, 20, 15, Role::Selection);
  EXPECT_EQ(ScreenAttr(10, 10), Attr(Black, LightGray));
  UseMonochrome(false);

  TextRole(Role::Selection);
  EXPECT_EQ(TextAttr(), Attr(Yellow, Cyan));
  TextColor(Role::Key);
  EXPECT_EQ(TextAttr(), Attr(White, Cyan));
  TextBackground(Role::Key);
  EXPECT_EQ(TextAttr(), Attr(White, Black));
}

}  // namespace
