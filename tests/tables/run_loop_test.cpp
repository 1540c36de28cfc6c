// The shared run loop on a table whose visible moments the test chooses:
// screen pages, gap rows, the completion prompt, printer pages, printer
// failures and unusable intervals.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "astro/time_scales.h"
#include "console/colors.h"
#include "console/crt.h"
#include "console/headless.h"
#include "console/screen.h"
#include "shared/state.h"
#include "../core/file_size_limit.h"
#include "table_fixture.h"
#include "printer/print_job.h"
#include "printer/printer_file.h"
#include "tables/run_loop.h"

namespace {

// Visible moments, as whole minutes of the day; every minute when empty.
std::set<int> visibleMinutes;
bool everyStep = true;
std::vector<std::string> shownRows;  // "day hhmm" of each screen row written

int MinuteOfDay() { return static_cast<int>(std::lround(state.GM * 60)); }

bool FakeStep() { return everyStep || visibleMinutes.count(MinuteOfDay()) > 0; }
void FakeFrame() { XYstring(1, 1, "FRAME", Green, Black); }
void FakeHeading() {
  Day_Number_to_Date();
  XYstring(1, 2, "DAY " + std::to_string(static_cast<int>(state.DY)), Yellow, Black);
}
void FakeHeadingPrint() {
  for (int i = 1; i <= 6; ++i) PrinterLine("HEAD " + std::to_string(i));
  state.PCOUNT += 6;
}
void FakeRow() {
  const std::string text = std::to_string(static_cast<int>(state.DN)) + " " + state.GMT_TIME.str();
  shownRows.push_back(text);
  XYstring(6, state.COUNT, text, LightGreen, Black);
}
std::function<void()> beforeRowPrint;  // run before each printed row
void FakeRowPrint() {
  if (beforeRowPrint) beforeRowPrint();
  PrinterLine("row " + state.GMT_TIME.str());
  ++state.PCOUNT;
}

constexpr GapColumn kGap[] = {{5, static_cast<char>(186)}, {20, static_cast<char>(186)}};

TableSpec Fake(bool gapWhilePrinting, bool usesPageLineCount) {
  return TableSpec{
      .firstRow = 7,
      .setObserver = nullptr,
      .step = FakeStep,
      .rowTexts = nullptr,
      .drawFrame = FakeFrame,
      .screenHeading = FakeHeading,
      .printHeading = FakeHeadingPrint,
      .screenRow = FakeRow,
      .printRow = FakeRowPrint,
      .gapColumns = kGap,
      .gapWhilePrinting = gapWhilePrinting,
      .page = {.usesPageLineCount = usesPageLineCount, .headingLines = 6},
      .progressText = "Calculating",
      .status =
          {
              .progress = {5, 24},
              .park = {5, 25},
              .completedX = 5,
              .escX = 23,
              .plusX = 47,
              .completionClear = {5, 25},
              .completionClearCount = 15,
          },
  };
}

class RunLoopTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    visibleMinutes.clear();
    everyStep = true;
    shownRows.clear();
    beforeRowPrint = nullptr;
  }
  void TearDown() override {
    beforeRowPrint = nullptr;
    TableTest::TearDown();
  }
  bool RunFake(const TableSpec& t) {
    return Run([&] { RunTable(t); });
  }
  int PauseTones() const {
    int n = 0;
    for (const auto& t : console.platform.tones) n += t.hz == 800 ? 1 : 0;
    return n;
  }
};

const std::string kPrompt = "[Space] Continue with Pause ... [S] Continuous Scroll ... [Esc] Menu ";

TEST_F(RunLoopTest, PageOfSixteenRowsPausesAfterRow22AndSpaceTurnsThePage) {
  Range(2001, 12, 5, 12, 5, 0, 60);
  const TableSpec t = Fake(true, false);
  EXPECT_FALSE(RunFake(t));  // waits at the first pause
  EXPECT_EQ(shownRows.size(), 16u);
  EXPECT_EQ(ScreenText(6, 7, 9), shownRows[0]);
  EXPECT_EQ(ScreenText(6, 22, 9), shownRows[15]);
  EXPECT_EQ(ScreenText(5, 24, kPrompt.size()), kPrompt);
  EXPECT_EQ(ScreenAttr(5, 24) & 0x0F, White);
  EXPECT_EQ(ScreenAttr(12, 24) & 0x0F, Yellow);
  EXPECT_EQ(PauseTones(), 1);

  state = SharedState{};
  SetUp();
  Range(2001, 12, 5, 12, 5, 0, 60);
  console.platform.Type(" ");
  EXPECT_FALSE(RunFake(t));  // on to the completion prompt
  ASSERT_EQ(shownRows.size(), 24u);
  // The 17th row starts a fresh page on row 7; the prompt is gone.
  EXPECT_EQ(ScreenText(1, 1, 5), "FRAME");
  EXPECT_EQ(ScreenText(6, 7, 9), shownRows[16]);
  EXPECT_EQ(ScreenText(6, 14, 9), shownRows[23]);
  EXPECT_EQ(ScreenText(6, 15, 9), std::string(9, ' '));
  EXPECT_EQ(ScreenText(5, 24, 14), "Completed ... ");
}

TEST_F(RunLoopTest, ContinuousScrollPausesNoMoreAndEscapeAtThePauseEnds) {
  Range(2001, 12, 5, 12, 7, 0, 60);  // three days, 72 rows
  const TableSpec t = Fake(true, false);
  console.platform.Type("s").Esc();
  EXPECT_TRUE(RunFake(t));
  EXPECT_EQ(shownRows.size(), 72u);
  EXPECT_EQ(PauseTones(), 2);  // the one pause and the completion
  EXPECT_EQ(state.SS, 0);
  EXPECT_EQ(state.FinishCalcFlag, 1);

  SetUp();
  state.FinishCalcFlag = 0;
  Range(2001, 12, 5, 12, 7, 0, 60);
  console.platform.tones.clear();
  console.platform.Esc();
  EXPECT_TRUE(RunFake(t));
  EXPECT_EQ(shownRows.size(), 16u);
  EXPECT_EQ(state.FinishCalcFlag, 1);
  EXPECT_EQ(ScreenRow(7), std::string(80, ' '));  // cleared at once
}

TEST_F(RunLoopTest, PrintingShowsNoPause) {
  Range(2001, 12, 5, 12, 5, 0, 10);  // 144 rows
  UserPage(3, 3, 66);
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(true, false)));
  EXPECT_EQ(shownRows.size(), 144u);
  EXPECT_EQ(PauseTones(), 1);  // only the completion
}

TEST_F(RunLoopTest, GapRowOnTheLastRowPausesBeforeThePageIsCleared) {
  // Rows 0000..1400 fill rows 7 to 21, the gap row lands on row 22.
  everyStep = false;
  for (int h = 0; h <= 14; ++h) visibleMinutes.insert(h * 60);
  for (int h = 17; h <= 23; ++h) visibleMinutes.insert(h * 60);
  Range(2001, 12, 5, 12, 5, 0, 60);
  EXPECT_FALSE(RunFake(Fake(true, false)));  // waits at the pause after the gap row
  EXPECT_EQ(shownRows.size(), 15u);
  EXPECT_EQ(ScreenChar(5, 22), 186);
  EXPECT_EQ(ScreenChar(20, 22), 186);
  EXPECT_EQ(ScreenText(6, 22, 14), std::string(14, ' '));
  EXPECT_EQ(ScreenText(5, 24, kPrompt.size()), kPrompt);

  SetUp();
  everyStep = false;
  for (int h = 0; h <= 14; ++h) visibleMinutes.insert(h * 60);
  for (int h = 17; h <= 23; ++h) visibleMinutes.insert(h * 60);
  Range(2001, 12, 5, 12, 5, 0, 60);
  console.platform.Type(" ");
  EXPECT_FALSE(RunFake(Fake(true, false)));
  // The row after the gap is the first of the fresh page.
  EXPECT_EQ(ScreenText(6, 7, 9), shownRows[15]);
  EXPECT_EQ(shownRows[15].substr(shownRows[15].size() - 4), "1700");
}

TEST_F(RunLoopTest, CompletionPlusAddsTheNextDayMinusRepeatsTheDayBefore) {
  everyStep = false;
  visibleMinutes = {600};
  Range(2001, 12, 5, 12, 5, 0, 60);
  const double dn = ref::DayNumber(2001, 12, 5);
  console.platform.Type("x+-").Esc();
  EXPECT_TRUE(RunFake(Fake(true, false)));
  const std::string d = std::to_string(static_cast<int>(dn));
  const std::string next = std::to_string(static_cast<int>(dn + 1));
  ASSERT_EQ(shownRows.size(), 3u);
  EXPECT_EQ(shownRows[0], d + " 1000");
  EXPECT_EQ(shownRows[1], next + " 1000");  // '+': the day after the last one shown
  EXPECT_EQ(shownRows[2], d + " 1000");     // '-': the day before the last one shown
  EXPECT_EQ(state.FinishCalcFlag, 1);
}

TEST_F(RunLoopTest, PrinterPagesAreWholeAndBreakWhenPcountReaches60) {
  Range(2001, 12, 5, 12, 5, 0, 10);  // 144 rows
  UserPage(3, 3, 66);
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(false, false)));
  const auto lines = PrinterLines();
  ASSERT_EQ(lines.size() % 66, 0u);
  // Page 1: 3 margin lines, 6 heading lines, then rows up to PCOUNT 59.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], "");
  EXPECT_EQ(lines[3], "HEAD 1");
  EXPECT_EQ(lines[9], "row 0000");
  EXPECT_EQ(lines[61], "row 0840");  // 53rd row: PCOUNT 59, the last content line
  for (int i = 62; i < 66; ++i) EXPECT_EQ(lines[i], "") << i;
  // Page 2 starts after its top margin, without a heading.
  for (int i = 66; i < 69; ++i) EXPECT_EQ(lines[i], "");
  EXPECT_EQ(lines[69], "row 0850");
  EXPECT_EQ(lines[69 + 58], "row 1830");  // 59 rows a page
  EXPECT_EQ(lines[69 + 59], "");
  // The report ends with the page filled out.
  EXPECT_EQ(lines.back(), "");
}

TEST_F(RunLoopTest, EachDayStartsOnANewPageAndPageLineCountCapsTheCommonTables) {
  Range(2001, 12, 5, 12, 6, 0, 60);  // two days of 24 rows
  UserPage(1, 1, 70);
  state.PageLineCount = 20;  // caps a page at 19 content lines
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(false, true)));
  const auto lines = PrinterLines();
  ASSERT_EQ(lines.size(), 4u * 70);  // each day: heading and 13 rows, then 11 rows
  EXPECT_EQ(lines[1], "HEAD 1");
  EXPECT_EQ(lines[7], "row 0000");
  EXPECT_EQ(lines[19], "row 1200");
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[71], "row 1300");
  EXPECT_EQ(lines[140], "");
  EXPECT_EQ(lines[141], "HEAD 1");  // the second day on a page of its own
  EXPECT_EQ(lines[147], "row 0000");
}

TEST_F(RunLoopTest, PrinterNotReadyAtTheStartShowsTheNoticeAndRunsOnTheScreen) {
  SetPrinterPath(std::string(SELV_BINARY_DIR) + "/no/such/dir/PRINTER.TXT");
  Range(2001, 12, 5, 12, 5, 0, 60);
  UserPage(1, 1, 70);
  const int64_t before = console.platform.Now();
  EXPECT_FALSE(RunFake(Fake(true, false)));  // waits at the screen pause: printing is off
  EXPECT_EQ(state.PP, 0);
  EXPECT_GE(console.platform.Now() - before, int64_t{4000} * 1000);
  EXPECT_EQ(ScreenText(5, 24, 7), "[Space]");
}

TEST_F(RunLoopTest, PrinterFailureMidRunTurnsPrintingOffAndTheTableGoesOn) {
  // /dev/full opens for appending but refuses every write, as a full disk.
  SetPrinterPath("/dev/full");
  Range(2001, 12, 5, 12, 5, 0, 60);
  UserPage(1, 1, 70);
  const int64_t before = console.platform.Now();
  console.platform.Type(" ").Esc();
  EXPECT_TRUE(RunFake(Fake(true, false)));
  EXPECT_EQ(state.PP, 0);
  EXPECT_EQ(shownRows.size(), 24u);  // all rows on the screen, paged
  EXPECT_GE(console.platform.Now() - before, int64_t{4000} * 1000);
  EXPECT_EQ(PauseTones(), 2);
}

TEST_F(RunLoopTest, PrinterNoticeMidRunLeavesTheScreenAsItWas) {
  Range(2001, 12, 5, 12, 5, 0, 60);
  state.PP = 1;
  SetPrinterPath("/dev/full");
  FakeFrame();
  XYstring(28, 22, std::string(27, 'x'), Yellow, Black);
  const std::string row22 = ScreenRow(22);
  PrinterLine("text");
  EXPECT_EQ(state.PP, 0);
  EXPECT_EQ(ScreenRow(22), row22);
  EXPECT_EQ(ScreenText(1, 1, 5), "FRAME");
}

TEST_F(RunLoopTest, IntervalBelowOneMinuteOrAboveADayShowsTheNoticeAndReturns) {
  for (int dt : {0, -5, 1441}) {
    SetUp();
    Range(2001, 12, 5, 12, 5, 0, 60);
    state.DT = static_cast<Integer>(dt);
    state.DT1 = dt / 60.0;
    EXPECT_TRUE(RunFake(Fake(true, false))) << dt;  // no key needed
    EXPECT_TRUE(shownRows.empty());
    EXPECT_EQ(ScreenText(19, 19, 43), "Calculation Interval must be 1 to 1440 mins");
  }
  SetUp();
  Range(2001, 12, 5, 12, 5, 0, 1);
  EXPECT_TRUE(IntervalUsable());
  Range(2001, 12, 5, 12, 5, 0, 1440);
  EXPECT_TRUE(IntervalUsable());
}

TEST_F(RunLoopTest, StartBeyondTheEndDayTabulatesOneDayThenCompletes) {
  // 31 February runs on to 3 March, after the end day 1 March.
  everyStep = false;
  visibleMinutes = {600};
  Range(2001, 2, 31, 3, 1, 0, 60);
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(true, false)));
  ASSERT_EQ(shownRows.size(), 1u);
  EXPECT_EQ(shownRows[0], std::to_string(static_cast<int>(ref::DayNumber(2001, 3, 3))) + " 1000");
}

TEST_F(RunLoopTest, StartTimeOf24HoursOrMoreIsThatTimeOfTheNextDay) {
  everyStep = false;
  visibleMinutes = {300, 360};
  Range(2001, 12, 5, 12, 6, 29, 60);
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(true, false)));
  const std::string next = std::to_string(static_cast<int>(ref::DayNumber(2001, 12, 6)));
  ASSERT_EQ(shownRows.size(), 2u);
  EXPECT_EQ(shownRows[0], next + " 0500");
  EXPECT_EQ(shownRows[1], next + " 0600");
}

}  // namespace

namespace {

TEST_F(RunLoopTest, DayAddedAtTheCompletionPromptIsPrintedOnAPageOfItsOwn) {
  everyStep = false;
  visibleMinutes = {600, 660};
  Range(2001, 12, 5, 12, 5, 0, 60);
  UserPage(2, 3, 20);
  console.platform.Type("+").Esc();
  EXPECT_TRUE(RunFake(Fake(false, true)));
  const std::vector<std::string> day = {"", "", "HEAD 1", "HEAD 2", "HEAD 3", "HEAD 4", "HEAD 5", "HEAD 6",
                                        "row 1000", "row 1100"};
  std::vector<std::string> expected;
  for (int d = 0; d < 2; ++d) {
    expected.insert(expected.end(), day.begin(), day.end());
    expected.insert(expected.end(), 10, "");
  }
  EXPECT_EQ(PrinterLines(), expected);
}

}  // namespace

namespace {

// The printer file is written a page at a time while a table prints: each
// page and heading is in the file once finished, and nothing of a page
// before then.
TEST_F(RunLoopTest, EachPageIsInTheFileOnceItIsFinishedAndNoneOfItBefore) {
  Range(2001, 12, 5, 12, 5, 0, 10);  // 144 rows
  UserPage(3, 3, 66);
  std::vector<size_t> linesBefore;  // lines in the file before each row
  beforeRowPrint = [&] { linesBefore.push_back(PrinterLines().size()); };
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(false, false)));
  ASSERT_EQ(linesBefore.size(), 144u);
  // Page 1: its top margin and heading, then 53 rows; page 2 (59 rows) and
  // page 3 hold no heading.
  for (size_t row = 0; row < 53; ++row) EXPECT_EQ(linesBefore[row], 9u) << row;
  for (size_t row = 53; row < 112; ++row) EXPECT_EQ(linesBefore[row], 66u) << row;
  for (size_t row = 112; row < 144; ++row) EXPECT_EQ(linesBefore[row], 132u) << row;
  EXPECT_EQ(PrinterLines().size(), 3u * 66);
}

TEST_F(RunLoopTest, ANewDayFindsTheDayBeforeWhollyInTheFile) {
  Range(2001, 12, 5, 12, 6, 0, 60);  // two days of 24 rows
  UserPage(1, 1, 70);
  std::vector<size_t> linesBefore;
  beforeRowPrint = [&] { linesBefore.push_back(PrinterLines().size()); };
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(false, false)));
  ASSERT_EQ(linesBefore.size(), 48u);
  EXPECT_EQ(linesBefore[0], 7u);    // margin and heading of the first day
  EXPECT_EQ(linesBefore[23], 7u);   // its rows still gathering
  EXPECT_EQ(linesBefore[24], 77u);  // the whole first page, then the second day's margin and heading
  const auto lines = PrinterLines();
  ASSERT_EQ(lines.size(), 140u);
  EXPECT_EQ(lines[70 + 1], "HEAD 1");
  EXPECT_EQ(lines[70 + 7], "row 0000");
}

// Where the text's first `lines` lines end.
size_t AfterLines(const std::string& text, int lines) {
  size_t at = 0;
  for (int i = 0; i < lines; ++i) at = text.find('\n', at) + 1;
  return at;
}

TEST_F(RunLoopTest, AWriteFailingMidPageTurnsPrintingOffWithTheNoticeAndTheTableGoesOn) {
  auto range = [&] {
    Range(2001, 12, 5, 12, 7, 0, 60);  // three days of 24 rows
    UserPage(1, 1, 20);                // 17 lines a page: heading and 11 rows, then 13 rows
  };
  range();
  console.platform.Esc();
  ASSERT_TRUE(RunFake(Fake(false, false)));
  const std::string whole = PrinterText();
  ASSERT_EQ(PrinterLines().size(), 6u * 20);

  // The disk fills five rows into the second page.
  SetUp();
  range();
  const size_t limit = AfterLines(whole, 20 + 1 + 5);
  const int64_t before = console.platform.Now();
  console.platform.Type(std::string(10, ' ')).Esc();  // the screen pauses once printing is off
  {
    FileSizeLimit full(limit);
    EXPECT_TRUE(RunFake(Fake(false, false)));
  }
  EXPECT_EQ(state.PP, 0);
  EXPECT_GE(console.platform.Now() - before, int64_t{4000} * 1000);  // the notice's four seconds
  EXPECT_EQ(shownRows.size(), 72u);                                   // every row on the screen
  EXPECT_EQ(PrinterText(), whole.substr(0, limit));                   // all that fitted, nothing after
}

TEST_F(RunLoopTest, AReportWhoseFileIsRemovedGoesOnInANewFile) {
  Range(2001, 12, 5, 12, 5, 0, 10);
  UserPage(3, 3, 66);
  console.platform.Esc();
  ASSERT_TRUE(RunFake(Fake(false, false)));
  const std::string whole = PrinterText();

  SetUp();
  Range(2001, 12, 5, 12, 5, 0, 10);
  UserPage(3, 3, 66);
  int row = 0;
  beforeRowPrint = [&] {
    if (++row == 54) std::remove(printerPath.c_str());  // at the first row of page 2
  };
  console.platform.Esc();
  EXPECT_TRUE(RunFake(Fake(false, false)));
  EXPECT_EQ(state.PP, 3);
  EXPECT_EQ(PrinterText(), whole.substr(AfterLines(whole, 66)));  // pages 2 and 3 in the new file
}

TEST_F(RunLoopTest, AReportWhoseFolderGoesAwayTurnsPrintingOff) {
  const std::string folder = printerPath + ".d";
  ::mkdir(folder.c_str(), 0755);
  SetPrinterPath(folder + "/PRINTER.TXT");
  Range(2001, 12, 5, 12, 5, 0, 10);
  UserPage(3, 3, 66);
  int row = 0;
  beforeRowPrint = [&] {
    if (++row != 54) return;
    std::remove((folder + "/PRINTER.TXT").c_str());
    ::rmdir(folder.c_str());
  };
  const int64_t before = console.platform.Now();
  console.platform.Type(std::string(10, ' ')).Esc();
  EXPECT_TRUE(RunFake(Fake(false, false)));
  EXPECT_EQ(state.PP, 0);
  EXPECT_GE(console.platform.Now() - before, int64_t{4000} * 1000);
  EXPECT_EQ(shownRows.size(), 144u);
  ::rmdir(folder.c_str());
}

}  // namespace
