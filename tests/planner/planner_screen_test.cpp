// The planner's screen through the headless console: a page's texts and
// colours, the cursor's read-out against the printed table, paging, F9 and
// Escape on the date entry, the whole legend on F1, the printed page and
// what F10 says, and the text form.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>
#include <sstream>

#include "astro/ephemeris_model.h"
#include "console/colors.h"
#include "console/cp437.h"
#include "console/format.h"
#include "console/headless.h"
#include "console/pckeys.h"
#include "config/config.h"
#include "menu/menu_actions.h"
#include "planner/planner_chart.h"
#include "planner/planner_screen.h"
#include "planner/planner_text.h"
#include "shared/state.h"
#include "tests/core/temp_dir.h"
#include "tests/planner/planner_fixture.h"

namespace {

constexpr auto kFull = static_cast<uint8_t>(219);
constexpr auto kUpperHalf = static_cast<uint8_t>(223);
constexpr auto kLowerHalf = static_cast<uint8_t>(220);

class PlannerScreenTest : public PlannerTest {
 protected:
  void SetUp() override {
    PlannerTest::SetUp();
    StartOnDecember2001();
  }
  bool Planner() { return Run(Window_Planner); }
  // Grid column of a slice.
  static int X(int column) { return 11 + column; }
  // Whether a minute of a December 2001 day is common: the Moon up at both by the tables' rule.
  bool Common(int day, int minute) {
    const double dn = ref::DayNumber(2001, 12, day), gm = 1E-13 + minute / 60.0;
    return ref::MoonAt(setup.home, dn, gm, 2001).geoElDeg > 0 && ref::MoonAt(setup.dx, dn, gm, 2001).geoElDeg > 0;
  }
  // The lower elevation shown at both stations at a minute of a December 2001 day.
  double LowerEl(int day, int minute) {
    const double dn = ref::DayNumber(2001, 12, day), gm = 1E-13 + minute / 60.0;
    return std::min(ref::MoonAt(setup.home, dn, gm, 2001).elDeg, ref::MoonAt(setup.dx, dn, gm, 2001).elDeg);
  }
};

TEST_F(PlannerScreenTest, APageShowsTwentyDaysWithScalesFiguresAndLegend) {
  EXPECT_FALSE(Planner());  // waits for a key
  EXPECT_EQ(ShownLine(1), "WINDOW PLANNER  G4ABC - W1XYZ   144 MHz  01/12/2001 - 20/12/2001");
  EXPECT_EQ(ShownLine(2), "UTC       00   03   06   09   12   15   18   21    Total El Dec Loss  Sky  Degr");
  EXPECT_EQ(ShownLine(3), "Local     00   03   06   09   12   15   18   21    hh:mm  °   °   dB   °K    dB");
  EXPECT_EQ(ShownLine(24), "Window ▒<10°  ▓10-30°  █>30°  ░<18 min  ☼Sun  ▀Home only  ▄DX only  ·3 h  ►Today");
  EXPECT_EQ(ShownLine(25), "[Arrows] Cursor [PgUp PgDn] Page [Home] Start [F1] Legend [F10] Print [Esc] Back");
  EXPECT_EQ(ScreenAttr(1, 25), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(9, 25), Attr(Yellow, Black));
  EXPECT_EQ(ScreenAttr(1, 2), Attr(LightGreen, Black));
  EXPECT_EQ(ScreenAttr(1, 3), Attr(Yellow, Black));

  const char* days[] = {"Sat 01/12", "Sun 02/12", "Mon 03/12", "Tue 04/12", "Wed 05/12"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ScreenText(1, 4 + i, 9), days[i]);
  EXPECT_EQ(ScreenText(1, 23, 9), "Thu 20/12");

  // Each day's total is the common minutes of the windows that open on it,
  // as the reference model counts them minute by minute.
  for (int day : {1, 5, 14}) {
    SCOPED_TRACE(day);
    const int minutes = RefWindowsOpeningOn(ref::DayNumber(2001, 12, day), 0).minutes;
    EXPECT_EQ(ScreenText(52, 3 + day, 5), FmtZero(minutes / 60, 2) + ":" + FmtZero(minutes % 60, 2));
  }

  // Today: the marker, a white label, and the current slice (09:15 is in the
  // slice from 09:00) marked on its row.
  EXPECT_EQ(ScreenChar(10, 8), 16);
  EXPECT_EQ(ScreenAttr(1, 8), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(1, 7), Attr(Yellow, Black));
  EXPECT_EQ(ScreenChar(X(15), 8), 179);
  EXPECT_EQ(ScreenAttr(X(15), 8), Attr(White, Black));
  EXPECT_EQ(ScreenChar(10, 7), ' ');
}

TEST_F(PlannerScreenTest, ThePreciseEphemerisIsNamedInTheTitle) {
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ScreenText(73, 1, 8), std::string(8, ' ')) << "nothing for the classic model";
  UseEphemeris(EphemerisKind::Precise);
  EXPECT_FALSE(Planner());
  UseEphemeris(EphemerisKind::Classic);
  EXPECT_EQ(ScreenText(73, 1, 8), "Precise ");
  EXPECT_EQ(ScreenAttr(73, 1), Attr(LightCyan, Black));
}

TEST_F(PlannerScreenTest, TheLocalScaleFollowsTheHomeZoneAndSummerTime) {
  struct Case {
    const char* what;
    double gmt;
    int summer;
    bool noZone;
    std::vector<std::pair<int, const char*>> labels;  // grid column, local hour
  };
  const Case cases[] = {
      // UTC + 10: local midnight is 14:00 UTC, in the slice from 13:48 (column 23).
      {"UTC + 10", 10, 0, false, {{3, "12"}, {8, "15"}, {13, "18"}, {18, "21"}, {23, "00"}, {28, "03"}, {33, "06"}, {38, "09"}}},
      // UTC - 3.5 with summer time: UTC - 2.5; 21 local is 23:30 UTC (column
      // 39), a column early so that it fits.
      {"UTC - 3.5 summer", -3.5, 1, false, {{4, "00"}, {9, "03"}, {14, "06"}, {19, "09"}, {24, "12"}, {29, "15"}, {34, "18"}, {38, "21"}}},
      {"no zone", 0, 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessConsole fresh;
    auto& s = state;
    s.GMT = c.gmt;
    s.T = static_cast<Integer>(c.summer);
    s.InvalidHMTime = c.noZone;
    EXPECT_FALSE(Planner());
    std::string expected = c.noZone ? std::string(10, ' ') : std::string("Local     ");
    expected += std::string(40, ' ');
    for (const auto& [column, hour] : c.labels) expected.replace(static_cast<size_t>(10 + column), 2, hour);
    EXPECT_EQ(ScreenText(1, 3, 50), expected);
  }
}

TEST_F(PlannerScreenTest, ColumnsShowTheWindowShadedByTheLowerElevationAndTheNearMisses) {
  EXPECT_FALSE(Planner());
  // 1 December: the window from the start of the day, home only in the
  // evening before the Moon rises at Boston, DX only after it set at home.
  struct Expect {
    int column;
    uint8_t ch;
    Color fg;
  };
  for (const Expect& e : {Expect{14, kLowerHalf, Cyan}, Expect{30, kUpperHalf, Red}, Expect{24, ' ', LightGray}}) {
    EXPECT_EQ(ScreenChar(X(e.column), 4), e.ch) << e.column;
    EXPECT_EQ(ScreenAttr(X(e.column), 4), Attr(e.fg, Black)) << e.column;
  }
  // Window slices by the lowest, over the slice's common minutes, of the
  // lower elevation; slices with fewer than 18 common minutes in the light
  // shade; the Sun near in the colour of the shade it stands for.
  int shaded = 0, partial = 0, sun = 0;
  for (int day = 1; day <= 20; ++day) {
    for (int c = 0; c < 40; ++c) {
      int common = 0;
      double lowest = 90;
      for (int m = c * 36; m < c * 36 + 36; ++m) {
        if (!Common(day, m)) continue;
        ++common;
        lowest = std::min(lowest, LowerEl(day, m));
      }
      if (day == 5 && c == 15) continue;  // the current moment's mark
      const uint8_t ch = ScreenChar(X(c), 3 + day);
      const uint8_t at = ScreenAttr(X(c), 3 + day);
      SCOPED_TRACE(std::to_string(day) + " slice " + std::to_string(c) + ": " + std::to_string(common));
      if (common == 0) {
        EXPECT_TRUE(ch != 176 && ch != 177 && ch != 178 && ch != kFull && ch != 15);
        continue;
      }
      if (common < 18) {
        EXPECT_TRUE(ch == 176 || ch == 15);
        EXPECT_EQ(at, Attr(LightGreen, Black));
        partial += ch == 176;
      } else {
        if (ch != 15) {
          EXPECT_EQ(ch, lowest < 10 ? 177 : lowest < 30 ? 178 : kFull) << lowest;
        }
        EXPECT_EQ(at, Attr(lowest < 10 ? Green : LightGreen, Black)) << lowest;
        shaded += ch != 15;
      }
      sun += ch == 15;
    }
  }
  EXPECT_GT(shaded, 100);
  EXPECT_GT(partial, 5);
  // Days near the new moon of 14 December carry the sun-noise mark.
  EXPECT_GT(sun, 5);
  EXPECT_EQ(ScreenChar(X(20), 17), 15);
}

TEST_F(PlannerScreenTest, TheCursorReadsOutTheTablesFiguresUnderIt) {
  // The cursor shows at the best moment of the first day's windows: 1
  // December's opens in the evening and is best after midnight, on the row of
  // the 2nd.
  const RefWindows best = RefWindowsOpeningOn(ref::DayNumber(2001, 12, 1), 0);
  ASSERT_GE(best.bestMinute, 0);
  const int day = static_cast<int>(best.bestDn - ref::DayNumber(2001, 12, 1)) + 1;
  EXPECT_EQ(day, 2);
  const auto rows = TableRows(2001, 12, day);
  console.platform.Ext(scan::Right);
  EXPECT_FALSE(Planner());
  const std::string utc = ScreenText(7, 24, 4);
  const int minute = std::stoi(utc.substr(0, 2)) * 60 + std::stoi(utc.substr(2, 2));
  ASSERT_EQ(minute % 36, 0) << "the read-out is for the slice's first minute";
  EXPECT_EQ(minute, best.bestMinute / 36 * 36);
  const int column = minute / 36;
  EXPECT_EQ(ScreenAttr(X(column), 3 + day), Attr(Black, LightGray));
  EXPECT_EQ(ScreenText(1, 24, 5), FmtZero(day, 2) + "/12");
  ASSERT_TRUE(rows.count(utc)) << utc;
  const std::string& row = rows.at(utc);
  struct Field {
    int x, width, at;  // place on the read-out row, place in the printed row
  };
  for (const Field f : {Field{16, 5, 11}, Field{22, 4, 17}, Field{31, 5, 46}, Field{37, 4, 52}, Field{47, 5, 34},
                        Field{53, 5, 57}, Field{64, 3, 63}, Field{73, 4, 72}})
    EXPECT_EQ(ScreenText(f.x, 24, f.width), row.substr(static_cast<size_t>(f.at), static_cast<size_t>(f.width)))
        << f.x << " in " << row;
  EXPECT_EQ(ScreenText(13, 24, 2), "HM");
  EXPECT_EQ(ScreenAttr(13, 24), Attr(LightRed, Black));
  EXPECT_EQ(ScreenText(28, 24, 2), "DX");
  EXPECT_EQ(ScreenAttr(28, 24), Attr(LightCyan, Black));
}

TEST_F(PlannerScreenTest, OutsideTheWindowTheCursorStillReadsBothStations) {
  // From the first day's best moment up to the first row, then to the
  // DX-only slice 16 of 2 December.
  auto& keys = console.platform;
  keys.Ext(scan::Right).Ext(scan::Up).Ext(scan::Up).Ext(scan::Down);
  for (int i = 0; i < 40; ++i) keys.Ext(scan::Left);
  for (int i = 0; i < 16; ++i) keys.Ext(scan::Right);
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ScreenText(1, 24, 10), "02/12 0936");
  EXPECT_EQ(ScreenChar(X(16), 5), kLowerHalf);
  const double dn = ref::DayNumber(2001, 12, 2), gm = 1E-13 + (9 * 60 + 36) / 60.0;
  const auto home = ref::MoonAt(setup.home, dn, gm, 2001), dx = ref::MoonAt(setup.dx, dn, gm, 2001);
  EXPECT_LT(home.geoElDeg, 0);
  EXPECT_GT(dx.geoElDeg, 0);
  EXPECT_EQ(ScreenText(16, 24, 5), FmtReal(home.azDeg, 5, 1));
  EXPECT_EQ(ScreenText(22, 24, 4), FmtReal(home.elDeg, 4, 1));
  EXPECT_EQ(ScreenText(31, 24, 5), FmtReal(dx.azDeg, 5, 1));
  EXPECT_EQ(ScreenText(37, 24, 4), FmtReal(dx.elDeg, 4, 1));
}

TEST_F(PlannerScreenTest, PagesTurnByTwentyDaysAndHomeGoesBackToTheStartDay) {
  auto& keys = console.platform;
  const auto page = [&](const char* title, const char* firstDay) {
    EXPECT_FALSE(Planner());
    EXPECT_EQ(ShownLine(1).substr(41), title);
    EXPECT_EQ(ScreenText(1, 4, 9), firstDay);
  };
  keys.Ext(scan::PgDn);
  page("21/12/2001 - 09/01/2002", "Fri 21/12");
  EXPECT_EQ(ScreenChar(10, 8), ' ') << "today is not on this page";
  keys.Ext(scan::PgDn).Ext(scan::PgUp).Ext(scan::PgUp);
  page("11/11/2001 - 30/11/2001", "Sun 11/11");
  keys.Ext(scan::PgUp).Ext(scan::Down).Ext(scan::Home);
  page("01/12/2001 - 20/12/2001", "Sat 01/12");
  EXPECT_EQ(ScreenText(1, 24, 6), "Window") << "Home takes the cursor away";
}

TEST_F(PlannerScreenTest, F9OnTheWindowsDateEntryOpensThePlannerAndEscapeComesBackAsItWas) {
  TempDir dir;
  std::filesystem::copy_file(std::filesystem::path(SELV_SOURCE_DIR) / "data" / "EME1.DAT", dir.File("EME1.DAT"));
  auto& s = state;
  s.DDY = 7;
  s.TempNDY = 9;
  s.TTT1 = 1230;
  s.DT = 60;
  // The date entry as it opens.
  EXPECT_THROW(CommonWindowsAction(), ScriptEnded);
  const std::string before = ScreenDump();
  EXPECT_EQ(ScreenText(8, 24, 12), "[F9] Planner");
  EXPECT_EQ(ScreenAttr(8, 24), Attr(White, Black));
  EXPECT_EQ(ScreenAttr(13, 24), Attr(Yellow, Black));
  const DateState entered = s;

  // F9: the planner for the start day shown.
  console.platform.Ext(scan::F(9));
  EXPECT_THROW(CommonWindowsAction(), ScriptEnded);
  EXPECT_EQ(ScreenText(1, 4, 9), "Fri 07/12");
  // Escape, after paging and a cursor: the date entry exactly as it was.
  console.platform.Ext(scan::F(9)).Ext(scan::PgDn).Ext(scan::Right).Esc();
  EXPECT_THROW(CommonWindowsAction(), ScriptEnded);
  EXPECT_EQ(ScreenDump(), before);
  EXPECT_EQ(s.DDY, entered.DDY);
  EXPECT_EQ(s.MN, entered.MN);
  EXPECT_EQ(s.TTYR, entered.TTYR);
  EXPECT_EQ(s.NDY, entered.NDY);
  EXPECT_EQ(s.EMN, entered.EMN);
  EXPECT_EQ(s.TTT1, entered.TTT1);
  // And Enter there runs the table for the dates shown.
  console.platform.Ext(scan::F(9)).Esc().Enter();
  EXPECT_THROW(CommonWindowsAction(), ScriptEnded);
  EXPECT_EQ(ScreenText(16, 2, 47), "COMMON MOON WINDOW for UTC Friday     7/12/2001");

  // The other tables' date entries have no F9.
  HeadlessConsole other;
  other.platform.SetNowUtc(2001, 12, 5, 9, 15, 7);
  other.platform.Ext(scan::F(9));
  EXPECT_THROW(MoonPositionAction(), ScriptEnded);
  EXPECT_EQ(ScreenText(8, 24, 12), std::string(12, ' '));
  EXPECT_EQ(ScreenText(34, 15, 12), " DATE INPUT ") << "F9 left the Moon table's date entry as it was";
}

// The legend's rules as the printer, the command line and F1 give them.
const std::vector<std::string> kNotes = {
    "Columns of 36 min: shaded where 18 min or more are common, by the lowest common",
    "elevation in them; ░ where fewer are. ☼ Sun within 3 beam widths. · every 3 h.",
    "Total and the figures beside a day: the windows that start on it, each whole,",
    "also past 00:00 UTC. El: the highest common elevation (of the lower station); it",
    "can be just below 0, as the tables count the Moon up from the Earth's centre.",
};

// Characters of a UTF-8 line.
size_t Width(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST_F(PlannerScreenTest, F10PrintsThePageWithItsLegendWithinThePageWidth) {
  EXPECT_FALSE(Planner());
  std::vector<std::string> shown;
  for (int y = 1; y <= 24; ++y) shown.push_back(ShownLine(y));

  UserPage(2, 1, 40);
  console.platform.Ext(scan::F(10));
  EXPECT_FALSE(Planner());
  const auto printed = PrinterLines();
  ASSERT_EQ(printed.size(), 40u);
  std::vector<std::string> expected = {"", ""};
  expected.insert(expected.end(), shown.begin(), shown.end());  // title, scales, days, legend row
  expected.insert(expected.end(), kNotes.begin(), kNotes.end());
  expected.resize(40);
  EXPECT_EQ(printed, expected);
  for (const std::string& line : printed) EXPECT_LE(Width(line), 80u) << line;
  // The screen stays as it was and says where the page went.
  EXPECT_EQ(ShownLine(1), shown[0]);
  EXPECT_EQ(ShownLine(24),
            std::string("Page printed to tables_test_printer_F10PrintsThePageWithItsLegendWithinThePageWidth.txt")
                .substr(0, 80));
  EXPECT_EQ(ScreenAttr(1, 24), Attr(LightGreen, Black));
}

TEST_F(PlannerScreenTest, F10WithThePrinterOffSaysSoAndTheNextKeyClearsIt) {
  const int bells = console.platform.bells;
  console.platform.Ext(scan::F(10));
  EXPECT_FALSE(Planner());
  EXPECT_TRUE(PrinterText().empty());
  EXPECT_EQ(ShownLine(24), "Printer is Off: [Esc] and [F10] on the date input turn it on");
  EXPECT_EQ(ScreenAttr(1, 24), Attr(LightRed, Black));
  EXPECT_EQ(console.platform.bells, bells + 1);
  console.platform.Ext(scan::F(10)).Type("x");
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ShownLine(24).substr(0, 6), "Window");

  // A printer that is not ready: the tables' notice, then what came of it.
  SetPrinterPath(std::string(SELV_BINARY_DIR) + "/no/such/folder/PRINTER.TXT");
  UserPage(2, 1, 40);
  console.platform.Ext(scan::F(10));
  const int64_t before = console.platform.Now();
  EXPECT_FALSE(Planner());
  EXPECT_GE(console.platform.Now() - before, int64_t{4000000}) << "the notice's four seconds";
  EXPECT_EQ(state.PP, 0);
  EXPECT_EQ(ShownLine(24), "Not printed: the printer is not ready, printing is now Off");
  EXPECT_EQ(ScreenAttr(1, 24), Attr(LightRed, Black));
}

TEST_F(PlannerScreenTest, F1ShowsTheWholeLegendOverTheLastDaysUntilTheNextKey) {
  console.platform.Ext(scan::F(1));
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ScreenText(1, 17, 9), "Fri 14/12") << "the days above stay";
  EXPECT_EQ(ShownLine(18), "");
  for (size_t i = 0; i < kNotes.size(); ++i) EXPECT_EQ(ShownLine(19 + static_cast<int>(i)), kNotes[i]) << i;
  EXPECT_EQ(ShownLine(24).substr(0, 6), "Window");
  // F1 again, or any other key, takes it away; with the cursor on, the
  // legend shows on its row while the notes do.
  console.platform.Ext(scan::F(1)).Ext(scan::F(1));
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ScreenText(1, 23, 9), "Thu 20/12");
  console.platform.Ext(scan::Right).Ext(scan::F(1));
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ShownLine(23), kNotes.back());
  EXPECT_EQ(ShownLine(24).substr(0, 6), "Window");
  console.platform.Ext(scan::Right).Ext(scan::F(1)).Ext(scan::Left);
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ScreenText(1, 23, 9), "Thu 20/12");
  EXPECT_EQ(ScreenText(13, 24, 2), "HM") << "the cursor's figures are back";
}

TEST_F(PlannerScreenTest, ThePreciseMarksStarIsExplainedOnTheScreen) {
  // Past the leap seconds the precise model knows: "Precise*" in the title,
  // its short legend on the legend row, its words among the notes on F1.
  struct Precise {
    Precise() { UseEphemeris(EphemerisKind::Precise); }
    ~Precise() { UseEphemeris(EphemerisKind::Classic); }
  };
  const Precise precise;
  state.TTYR = 2030;
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ScreenText(73, 1, 8), "Precise*");
  const std::string legend = ShownLine(24);
  EXPECT_EQ(legend, "▒<10° ▓10-30° █>30° ░<18 min ☼Sun ▀Home only ▄DX only ·3 h ►Today *past leap s.");
  EXPECT_EQ(ScreenAttr(67, 24), Attr(LightCyan, Black));
  console.platform.Ext(scan::F(1));
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ShownLine(23), "Precise*: the precise ephemeris, with UTC past the leap seconds it knows.");
  EXPECT_EQ(ShownLine(18), kNotes.front());
  // On the printer the note is a heading line of its own, within the page.
  UserPage(0, 0, 60);
  console.platform.Ext(scan::F(10));
  EXPECT_FALSE(Planner());
  const auto printed = PrinterLines();
  ASSERT_GT(printed.size(), 2u);
  EXPECT_EQ(printed[0], "WINDOW PLANNER  G4ABC - W1XYZ   144 MHz  01/12/2030 - 20/12/2030");
  EXPECT_EQ(printed[1], "Precise ephemeris, UTC past its known leap seconds");
  for (const std::string& line : printed) EXPECT_LE(Width(line), 80u) << line;
  state.PP = 0;
  // A long DX name is cut short before the mark.
  state.LocationSelected = true;
  state.DataCallSign = "VK2ABC/PORTABLE";
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ShownLine(1), "WINDOW PLANNER  G4ABC - VK2ABC/PORTA   144 MHz  01/12/2030 - 20/12/2030 Precise*");
  state.LocationSelected = false;

  // With the stations' elevation limit too, the marks take their short words.
  HeadlessConsole fresh;
  fresh.platform.SetNowUtc(2001, 12, 5, 9, 15, 7);
  PlannerView v = OpenPlannerView(ref::DayNumber(2030, 12, 1), 0, 0, {.minElDeg = 12.5, .sunLimitDeg = 30});
  DrawPlanner(v);
  EXPECT_EQ(ShownLine(24), "▒<10° ▓10-30° █>30° ░<18m ☼Sun ▀Home ▄DX ·3h ►Today Min EL 12.5° *past leap s.");
}

TEST_F(PlannerScreenTest, TheTextFormIsTheConsolePageWithItsLegend) {
  EXPECT_FALSE(Planner());
  const double first = ref::DayNumber(2001, 12, 1), today = ref::DayNumber(2001, 12, 5);
  std::ostringstream plain;
  WriteChart(plain, first, 20, today, 9 * 60 + 15, false);
  std::string expected;
  for (int y = 1; y <= 24; ++y) expected += ShownLine(y) + "\n";
  for (const std::string& note : kNotes) expected += note + "\n";
  EXPECT_EQ(plain.str(), expected);

  // Any number of days; in colour, each run of one colour starts with its
  // sequence: the full block of a high window in bright green on black.
  std::ostringstream coloured;
  WriteChart(coloured, first, 3, today, 9 * 60 + 15, true);
  const std::string text = coloured.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 3 + 1 + static_cast<long>(kNotes.size()));
  EXPECT_NE(text.find("\x1b[0;92;40m\u2588"), std::string::npos);
  EXPECT_NE(text.find("\x1b[0;31;40m\u2580"), std::string::npos) << "home only in red";
  EXPECT_NE(text.find("\x1b[0;36;40m\u2584"), std::string::npos) << "DX only in cyan";
  EXPECT_NE(text.find("\x1b[0m\n"), std::string::npos);
  EXPECT_EQ(plain.str().find('\x1b'), std::string::npos);
}

}  // namespace

namespace {

// The operator's sky of SELVCORE.CFG for one test, the defaults after it.
class OperatorSkyFiles {
 public:
  OperatorSkyFiles(const std::string& settings, const std::string& profile) {
    TempDir::Put("SELVCORE.CFG", settings);
    TempDir::Put("TREES.TXT", profile);
    EXPECT_TRUE(LoadConfig().empty());
  }
  ~OperatorSkyFiles() { LoadConfig(dir_.File("none")); }

 private:
  TempDir dir_;
};

TEST_F(PlannerScreenTest, AHorizonProfileIsNamedInTheTitleAndTheSkysRuleInTheLegend) {
  const OperatorSkyFiles sky("horizon = TREES.TXT\nrefraction = on\nantenna_max_el = 70\ndx_min_el = 2.5\n",
                             "0 3\n180 12\n");
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ShownLine(1), "WINDOW PLANNER  G4ABC - W1XYZ  144 MHz  01/12/2001 - 20/12/2001          Horizon");
  EXPECT_EQ(ScreenAttr(74, 1), Attr(LightCyan, Black));
  EXPECT_EQ(ShownLine(24), "Window ▒<10°  ▓10-30°  █>30°  ░<18 min  ☼Sun  ▀Home only  ▄DX only  ·3 h  ►Today");
  console.platform.Ext(scan::F(1));
  EXPECT_FALSE(Planner());
  const std::vector<std::string> sky_notes = {
      "Horizon: the Moon over the home station's profile (TREES.TXT).",
      "Common minutes: at most 70° up at home, at least 2.5° up at the DX station.",
      "Home elevations apparent: radio refraction for the weather of SELVCORE.CFG.",
  };
  for (size_t i = 0; i < sky_notes.size(); ++i) EXPECT_EQ(ShownLine(21 + static_cast<int>(i)), sky_notes[i]) << i;
  EXPECT_EQ(ShownLine(16), kNotes.front());

  // With the precise model's mark as well, both keep the DX name whole.
  UseEphemeris(EphemerisKind::Precise);
  EXPECT_FALSE(Planner());
  UseEphemeris(EphemerisKind::Classic);
  EXPECT_EQ(ShownLine(1), "WINDOW PLANNER  G4ABC - W1XYZ  144 MHz  01/12/2001 - 20/12/2001    Horizon Prec.");
}

TEST_F(PlannerScreenTest, AProfileThatCannotBeReadLeavesThePlannerAsItWas) {
  EXPECT_FALSE(Planner());
  const std::string plain = ScreenDump();
  // A bad line: the whole profile is left off (told at start), nothing else changes.
  const OperatorSkyFiles sky("horizon = TREES.TXT\n", "0 3\n180 twelve\n");
  EXPECT_FALSE(Planner());
  EXPECT_EQ(ScreenDump(), plain);
}

}  // namespace
