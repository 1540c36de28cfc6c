// The General Setup menu through the whole program: labels, each action, and
// the menu coming back on the line just used.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/colors.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/selvcore_harness.h"

namespace {

constexpr uint8_t kNorm = Attr(Yellow, Blue);
constexpr uint8_t kSel = Attr(Yellow, Magenta);
const std::string kDeg(1, static_cast<char>(248));
const std::string kHalf(1, static_cast<char>(171));

// The 34 label cells of a General Setup line.
std::string Label(int line) { return ScreenText(42, 7 + line, 34); }
std::string Padded(const std::string& s) { return s + std::string(34 - s.size(), ' '); }
bool Selected(int line) { return ScreenAttr(41, 7 + line) == kSel && ScreenAttr(75, 7 + line) == kSel; }

class GeneralSetupTest : public ::testing::Test {
 protected:
  SelvcoreRun run;
  Recorder& keys = run.keys;
};

TEST_F(GeneralSetupTest, TheLabelsOfTheShippedSettings) {
  keys.Type("g");
  ASSERT_FALSE(run.Run().ended);
  const std::string labels[14] = {
      "Home Location Change        ZZ1EME",
      "Calculation Interval in Mins 0010",
      "Printer On/Off                Off",
      "Local Winter/Summer Time   Winter",
      "Operating Frequency       144 MHz",
      "Beam Width   (-3dB Point)   15.0" + kDeg,
      "Antennae Mount              Az/El",
      "UTC/Local Computer Time       UTC",
      "Transmit Sequence           First",
      "Period to Transmit       1 Minute",
      "Display Source Target        Moon",
      "Warning Sound On/Off           On",
      "Save Set up Parameters to Disk.",
      "   *** Change Computer Time ***",
  };
  for (int line = 1; line <= 14; ++line) EXPECT_EQ(Label(line), Padded(labels[line - 1])) << line;
  EXPECT_TRUE(Selected(1));
}

struct Cycle {
  const char* name;
  std::vector<std::string> open;  // keys that reach the line (letters or "down")
  std::string press;               // the key that runs it ("enter" or a letter)
  int line;
  std::vector<std::string> labels;  // after 1, 2, ... presses
};

void Script(Recorder& k, const std::string& key) {
  if (key == "down") {
    k.Ext(scan::Down);
  } else if (key == "enter") {
    k.Enter();
  } else {
    k.Type(key);
  }
}

TEST_F(GeneralSetupTest, EveryCycleStepsItsLabelAndKeepsItsLineHighlighted) {
  const std::vector<std::string> toPeriod = {"g", "down", "down", "down", "down", "down",
                                             "down", "down", "down", "down"};
  const Cycle cycles[] = {
      {"band", {"g"}, "o", 5,
       {"Operating Frequency       432 MHz", "Operating Frequency      1296 MHz",
        "Operating Frequency      2304 MHz", "Operating Frequency      3300 MHz",
        "Operating Frequency      5600 MHz", "Operating Frequency     10000 MHz",
        "Operating Frequency     24000 MHz", "Operating Frequency        50 MHz",
        "Operating Frequency       144 MHz"}},
      {"mount", {"g"}, "a", 7,
       {"Antennae Mount      Polar GHA/Dec", "Antennae Mount      Polar LHA/Dec",
        "Antennae Mount              Az/El"}},
      {"period", toPeriod, "enter", 10,
       {"Period to Transmit      2 Minutes", "Period to Transmit     2" + kHalf + " Minutes",
        "Period to Transmit     30 Seconds", "Period to Transmit       1 Minute"}},
      {"sequence", {"g"}, "t", 9,
       {"Transmit Sequence          Second", "Transmit Sequence           First"}},
      {"sound", {"g"}, "w", 12, {"Warning Sound On/Off          Off", "Warning Sound On/Off           On"}},
      {"summer time", {"g"}, "l", 4,
       {"Local Winter/Summer Time   Summer", "Local Winter/Summer Time   Winter"}},
      {"printer", {"g"}, "p", 3, {"Printer On/Off             11\" On", "Printer On/Off              A4 On"}},
  };
  for (const Cycle& c : cycles) {
    for (size_t presses = 1; presses <= c.labels.size(); ++presses) {
      SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(presses));
      SelvcoreRun r;
      for (const auto& k : c.open) Script(r.keys, k);
      for (size_t i = 0; i < presses; ++i) Script(r.keys, c.press);
      ASSERT_FALSE(r.Run().ended);
      EXPECT_EQ(Label(c.line), Padded(c.labels[presses - 1]));
      EXPECT_TRUE(Selected(c.line));
    }
  }
}

TEST_F(GeneralSetupTest, PrinterLayoutsAndTheUserLayoutRestoredFromTheFile) {
  run.Settings([](CoreState& s) {
    s.PP = 3;
    s.TopMargin = 4, s.BottomMargin = 6, s.PageLength = 60;
  });
  keys.Type("g").Type("p");  // 3 -> 0
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(Label(3), Padded("Printer On/Off                Off"));

  SelvcoreRun a4;
  a4.Settings([](CoreState& s) { s.PP = 3, s.TopMargin = 4, s.BottomMargin = 6, s.PageLength = 60; });
  a4.keys.Type("g").Type("ppp");  // 0, 1, 2
  ASSERT_FALSE(a4.Run().ended);
  EXPECT_EQ(state.PageLength, 70);
  EXPECT_EQ(state.TopMargin, 1);
  EXPECT_EQ(state.BottomMargin, 1);

  // On to mode 3: the box offers the layout loaded at start.
  SelvcoreRun box;
  box.Settings([](CoreState& s) { s.PP = 3, s.TopMargin = 4, s.BottomMargin = 6, s.PageLength = 60; });
  box.keys.Type("g").Type("pppp");
  ASSERT_FALSE(box.Run().ended);
  EXPECT_EQ(ScreenText(10, 13, 21), " Define User Printer ");
  EXPECT_EQ(ScreenText(10, 14, 19), "  Top    Margin   4");
  EXPECT_EQ(ScreenText(10, 15, 19), "  Bottom Margin   6");
  EXPECT_EQ(ScreenText(10, 16, 19), "  Page   Length  60");
}

TEST_F(GeneralSetupTest, UserDefinedTakesTwoEscapesToLeaveTheMenu) {
  run.Settings([](CoreState& s) { s.PP = 2, s.TopMargin = 4, s.BottomMargin = 6, s.PageLength = 60; });
  keys.Type("g").Type("p");   // 2 -> 3
  keys.Esc().Esc().Esc();     // keep the three values
  keys.Esc();                 // the box's menu
  keys.Esc();                 // the printer line's menu
  keys.Esc().Type("y");       // the bar: quit
  const RunResult r = run.Run();
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(keys.ScriptDone());
  EXPECT_EQ(state.PP, 3);
  EXPECT_EQ(state.TopMargin, 4);
  EXPECT_EQ(state.BottomMargin, 6);
  EXPECT_EQ(state.PageLength, 60);

  SelvcoreRun one;
  one.Settings([](CoreState& s) { s.PP = 2; });
  one.keys.Type("g").Type("p").Esc().Esc().Esc().Esc();
  ASSERT_FALSE(one.Run().ended);
  EXPECT_EQ(Label(3), Padded("Printer On/Off    User Defined On"));
  EXPECT_TRUE(Selected(3)) << "after one Escape the menu is still open";
}

TEST_F(GeneralSetupTest, APrinterThatIsNotReadyStaysOff) {
  TempDir::Put("SELVCORE.CFG", "printer = no/such/folder/PRINTER.TXT\n");
  keys.Type("g").Type("p");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_TRUE(keys.PausedShowing("Turn Printer On!!"));
  EXPECT_EQ(state.PP, 0);
  EXPECT_EQ(Label(3), Padded("Printer On/Off                Off"));
}

TEST_F(GeneralSetupTest, ValuesWithoutALabelLeaveTheirLinesBlankUntilChanged) {
  run.Settings([](CoreState& s) {
    s.B = 12, s.PP = 9, s.AntennaeMount = 0, s.Period = -1, s.Tx = 0, s.SoundKey = 5;
    s.ComputerTime = 'x', s.T = 7;
  });
  keys.Type("g");
  ASSERT_FALSE(run.Run().ended);
  for (int line : {3, 5, 7, 8, 9, 10, 12}) EXPECT_EQ(Label(line), std::string(34, ' ')) << line;
  EXPECT_EQ(Label(4), Padded("Local Winter/Summer Time   "));
  EXPECT_EQ(state.BAND, 0.0);

  SelvcoreRun changed;
  changed.Settings([](CoreState& s) { s.B = 12, s.AntennaeMount = 0, s.Period = -1; });
  // A blank line has no letter: reach it with the arrows.
  changed.keys.Type("g");
  for (int i = 0; i < 4; ++i) changed.keys.Ext(scan::Down);
  changed.keys.Enter().Ext(scan::Down).Ext(scan::Down).Enter();
  ASSERT_FALSE(changed.Run().ended);
  EXPECT_EQ(Label(5), Padded("Operating Frequency        50 MHz"));
  EXPECT_EQ(Label(7), Padded("Antennae Mount              Az/El"));
}

TEST_F(GeneralSetupTest, OutOfRangeValuesGoBackToTheFileUnchanged) {
  run.Settings([](CoreState& s) {
    s.B = 12, s.PP = 9, s.AntennaeMount = 0, s.Period = -1, s.DT = 5000, s.T = 7;
  });
  const std::string before = TempDir::Get("EME0.DAT");
  keys.Type("g").Type("s");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(TempDir::Get("EME0.DAT"), before);
  EXPECT_TRUE(Selected(13));
}

TEST_F(GeneralSetupTest, IntervalEntry) {
  keys.Type("g").Type("c").Type("15").Enter();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(Label(2), Padded("Calculation Interval in Mins 0015"));
  EXPECT_TRUE(Selected(2));
  EXPECT_EQ(ScreenText(4, 12, 30), std::string(30, ' ')) << "the box is gone";

  SelvcoreRun refused;
  refused.keys.Type("g").Type("c").Type("2000").Esc();
  ASSERT_FALSE(refused.Run().ended);
  EXPECT_EQ(refused.keys.bells, 1);
  EXPECT_EQ(Label(2), Padded("Calculation Interval in Mins 0010"));
}

TEST_F(GeneralSetupTest, BeamWidthEntry) {
  const struct {
    const char* typed;
    std::string label;
  } cases[] = {{"9.5\r", "09.5" + kDeg}, {"12.5", "12.5" + kDeg}, {"0.5\r", "00.5" + kDeg}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SelvcoreRun r;
    r.keys.Type("g").Type("b").Type(c.typed);
    ASSERT_FALSE(r.Run().ended);
    EXPECT_EQ(Label(6), Padded("Beam Width   (-3dB Point)   " + c.label));
    EXPECT_TRUE(Selected(6));
  }
}

TEST_F(GeneralSetupTest, AThirtySixCharacterLabelShowsItsFirst34) {
  run.Settings([](CoreState& s) { s.CALL = "ABCDEFGH"; });
  keys.Type("g");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(Label(1), "Home Location Change        ABCDEF");
  EXPECT_EQ(ScreenChar(76, 8), 186) << "the frame is not overwritten";
}

TEST_F(GeneralSetupTest, TheHomeEditorFromTheMenu) {
  keys.Type("g").Type("h").Type("K1JT").Ext(scan::Delete).Ext(scan::Delete).Enter().Esc();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(Label(1), Padded("Home Location Change        K1JT"));
  EXPECT_TRUE(Selected(1));
  EXPECT_EQ(ScreenText(31, 1, 17), "ORVEK SELVORANTIS") << "the main screen is back";
}

TEST_F(GeneralSetupTest, SaveWritesTheChangedBand) {
  keys.Type("g").Type("o").Type("s");
  ASSERT_FALSE(run.Run().ended);
  std::string bytes = TempDir::Get("EME0.DAT");
  ASSERT_EQ(bytes.size(), 155u);
  CoreState s;
  DecodeSettings(reinterpret_cast<const uint8_t*>(bytes.data()), s);
  EXPECT_EQ(s.B, 3);
  EXPECT_TRUE(Selected(13));
}

TEST_F(GeneralSetupTest, ASaveShowsThatItSavedAndTheMenuComesBack) {
  const std::string notice = " Set up Parameters saved to EME0.DAT ";
  keys.Type("g").Type("o").Type("s");
  ASSERT_FALSE(run.Run().ended);
  const Recorder::Pause* shown = nullptr;
  for (const auto& p : keys.pauses)
    if (p.screen.find(notice) != std::string::npos) shown = &p;
  ASSERT_NE(shown, nullptr) << "no notice after the save";
  EXPECT_EQ(shown->ms, 2000);
  // Row 19 from column 1 to 68: the frame from column 12 to 68 and the
  // text centred on the screen, from column Trunc(40 - 37 / 2) = 22.
  std::istringstream rows(shown->screen);
  std::string row;
  for (int y = 1; y <= 19; ++y) std::getline(rows, row);
  const std::string blanks9(9, ' ');
  EXPECT_EQ(row.substr(0, row.find("║", 20) + 3), std::string(11, ' ') + "║" + blanks9 + notice + blanks9 + "║");
  EXPECT_TRUE(Selected(13));
  EXPECT_EQ(Label(12), Padded("Warning Sound On/Off           On")) << "the menu is whole again";
  EXPECT_EQ(TempDir::Get("EME0.DAT").size(), 155u);
}

TEST_F(GeneralSetupTest, AFailedSaveSaysSoAndTheProgramGoesOn) {
  const std::string before = TempDir::Get("EME0.DAT");
  keys.Type("g").Type("o").Type("s").Esc().Esc().Type("y");
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit lim = old;
  lim.rlim_cur = 100;  // a full disk after 100 bytes
  const auto handler = ::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &lim);
  const RunResult r = run.Run();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, handler);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(keys.PausedShowing("settings NOT saved"));
  EXPECT_FALSE(keys.PausedShowing("saved to EME0.DAT")) << "a failed save never says it saved";
  EXPECT_EQ(TempDir::Get("EME0.DAT"), before);
}

}  // namespace
