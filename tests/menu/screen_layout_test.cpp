// Texts that must keep to their places, through the whole program: nothing
// is written over a frame, a label or the next text.
#include <gtest/gtest.h>

#include <string>

#include "console/colors.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/menu_script.h"

namespace {

const std::string kDeg(1, static_cast<char>(248));

// The pulse count of the pulse-counter mount goes under the GHA and the
// pulses per degree; the DX box below keeps its frame.
TEST(ScreenLayout, ThePulseCountLeavesTheDXBoxWhole) {
  SelvcoreRun run;
  run.Settings([](CoreState& s) { s.AntennaeMount = 3; });
  Session session(run.keys);
  session.LocationsLine(5);
  run.keys.Type("dl").Enter();
  session.BackToBar();
  run.keys.Type("c").Type("r");  // the track runs until the script's idle limit
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenChar(1, 6), 218) << ScreenDump();
  EXPECT_EQ(ScreenText(2, 6, 12), std::string(12, static_cast<char>(196)));
  EXPECT_EQ(ScreenText(1, 1, 4), "GHA ");
  EXPECT_EQ(ScreenText(1, 2, 7), "9.20 p" + kDeg);
  const std::string count = ScreenText(1, 3, 4);
  EXPECT_NE(count.find_first_of("0123456789"), std::string::npos) << count;
}

// The station's details: each band block ends a blank before the next.
TEST(ScreenLayout, LongCallInfoTextsStopBeforeTheNextBlock) {
  SelvcoreRun run;
  Session session(run.keys);
  session.LocationsLine(5);
  run.keys.Type("dl").Enter();
  session.BackToBar();
  session.TrackF3(3);  // Display Call Info
  run.keys.Type("zl2exa").Enter();
  ASSERT_FALSE(run.Run().ended);  // waits for the key that resumes
  EXPECT_EQ(ScreenText(1, 8, 33), "Band    50               Band    ") << ScreenDump();
  EXPECT_EQ(ScreenText(1, 11, 41), "QRV     Daily around moo QRV     Weekends");
  EXPECT_EQ(ScreenText(1, 9, 33), "Ant     6 el yagi        Ant     ");
}

// The source screen names the target without the leading blanks of the
// start value; the set-up line keeps the name at its right end.
TEST(ScreenLayout, TheSourceTargetLineKeepsItsAlignment) {
  const struct {
    uint8_t key;
    const char* label;
  } cases[] = {
      {scan::F(1), "Display Source Target        Moon"},
      {scan::F(3), "Display Source Target    Aquarius"},
      {scan::ShiftF(8), "Display Source Target       Virgo"},
      {scan::ShiftF(7), "Display Source Target Centaurus A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SelvcoreRun run;
    run.keys.Type("g").Type("d").Ext(c.key);
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(42, 18, 34), std::string(c.label) + std::string(34 - std::string(c.label).size(), ' '))
        << ScreenDump();
  }
}

// A refused interval: the box asks again with its label whole.
TEST(ScreenLayout, ARefusedIntervalLeavesItsLabelWhole) {
  const struct {
    const char* keys;
    const char* inForce;  // shown again in the field
  } cases[] = {{"0\r", "  10"}, {"2000", "  10"}, {"5\rc0\r", "   5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SelvcoreRun run;
    run.keys.Type("g").Type("c").Type(c.keys);
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(run.keys.bells, 1);
    EXPECT_EQ(ScreenText(6, 15, 22), std::string("  Change to ") + c.inForce + " mins.") << ScreenDump();
  }
}

// A refused beam width: asked again with the width in force and the degree
// sign, nothing of what was typed left.
TEST(ScreenLayout, ARefusedBeamWidthLeavesNothingBehind) {
  for (const char* typed : {"abcd", "5b\r", "123."}) {
    SCOPED_TRACE(typed);
    SelvcoreRun run;
    run.keys.Type("g").Type("b").Type(typed);
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(run.keys.bells, 1);
    EXPECT_EQ(ScreenText(11, 15, 19), " Change to   15.0" + kDeg + " ") << ScreenDump();
  }
}

// The antenna gain calculator keeps its widths in their four cells, before
// the degree sign and the lower table's frame.
TEST(ScreenLayout, TheAntennaGainCalculatorKeepsToItsCells) {
  const struct {
    const char* what;
    double gain;
    const char* typed;  // the E-plane width; the H-plane entry then waits
    const char* eLine;
    const char* hOffered;
  } cases[] = {
      {"a narrow width", 21.0, "9.5\r", "-3dB E Plane  9.5", "9.5 "},
      {"a width as offered", 21.0, "\r", "-3dB E Plane 15.9", "15.9"},
      {"a low gain offers the widest width", 0.0, "\r", "-3dB E Plane 99.9", "99.9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SelvcoreRun run;
    static double gain;
    gain = c.gain;
    run.Settings([](CoreState& s) { s.Ant_Gain = gain; });
    run.keys.Type("c").Type("e").Ext(scan::F(3)).Type(c.typed);
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(10, 18, 18), c.eLine + kDeg) << ScreenDump();
    EXPECT_EQ(ScreenText(10, 19, 13), "-3dB H Plane ");
    EXPECT_EQ(ScreenText(23, 19, 4), c.hOffered);
    EXPECT_EQ(ScreenChar(27, 19), 248);
    EXPECT_EQ(ScreenChar(28, 17), 186);
    EXPECT_EQ(ScreenChar(28, 18), 204);
    EXPECT_EQ(ScreenChar(28, 19), 186);
  }
}

}  // namespace

namespace {

// One printer state, and one band, shown the same everywhere: what another
// screen changed shows on General Setup's next opening.
TEST(OneSettingEverywhere, GeneralSetupShowsWhatOtherScreensChanged) {
  SelvcoreRun run;
  run.keys.Type("c").Type("s").Ext(scan::F(10)).Esc().Esc();  // printer on at the date entry
  run.keys.Type("c").Type("e").Type("+").Esc().Esc();        // 432 MHz in the budget calculator
  run.keys.Type("g");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(state.PP, 1);
  EXPECT_EQ(ScreenText(42, 10, 34), "Printer On/Off             11\" On ") << ScreenDump();
  EXPECT_EQ(ScreenText(42, 12, 34), "Operating Frequency       432 MHz ");

  // Its next step is from that state, and the date entry shows the same.
  SelvcoreRun again;
  again.keys.Type("c").Type("s").Ext(scan::F(10)).Esc().Esc().Type("g").Type("p").Esc();
  again.keys.Type("c").Type("s");
  ASSERT_FALSE(again.Run().ended);
  EXPECT_EQ(state.PP, 2);
  EXPECT_EQ(ScreenText(36, 22, 18), "Printer ..   A4 On");
}

// The menu keeps the line it was left on when it opens again.
TEST(OneSettingEverywhere, GeneralSetupOpensOnTheLineItWasLeftOn) {
  SelvcoreRun run;
  run.keys.Type("g").Type("o").Esc().Type("c").Esc().Type("g");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(ScreenAttr(41, 12), Attr(Yellow, Magenta)) << "line 5";
}

}  // namespace
