// The printer's own pages: a report's paper is the printer's, not the
// program's state, so each report starts on a fresh page with its top margin
// however the last one stopped, and a day heading always starts a page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "printer/heading.h"
#include "printer/page.h"
#include "printer/print_job.h"
#include "printer/printer_file.h"
#include "shared/state.h"

namespace {

class PrinterPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::string(::testing::TempDir()) + "printer_page_test_" + std::to_string(getpid()) + ".txt";
    std::remove(path_.c_str());
    SetPrinterPath(path_);
    state = SharedState{};
    state.PP = 3;  // user-defined paper: 10 lines, 1 above and 1 below
    state.PageLength = 10, state.TopMargin = 1, state.BottomMargin = 1;
    state.PageLineCount = 64;
  }
  void TearDown() override {
    std::remove(path_.c_str());
    SetPrinterPath("PRINTER.TXT");
  }

  // A report of one day: a heading of two lines, then `rows` rows.
  void Report(int rows) {
    StartPrintedReport({.usesPageLineCount = false, .headingLines = 2});
    BeginPrintJob();
    StartPrinterPage();
    const std::vector<std::string> heading = {"HEAD", "===="};
    PrintHeading(heading);
    for (int i = 1; i <= rows; ++i) {
      PageBreakBeforeLine();
      PrinterLine("row " + std::to_string(i));
      ++state.PCOUNT;
    }
  }

  std::vector<std::string> Lines() const {
    std::ifstream in(path_, std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  std::string path_;
};

TEST_F(PrinterPageTest, AReportStoppedMidPageLeavesTheNextOneAFreshPage) {
  // The first report stops after three rows, its page never fed out (as when
  // a table is left at its pause).
  Report(3);
  EndPrintJob();
  const auto stopped = Lines();
  ASSERT_EQ(stopped.size(), 6u);  // margin, heading, three rows
  // The next report, and the next page, start with the top margin: the page
  // holds 10 - 1 - 1 - 1 = 7 content lines, so eight rows break after five.
  Report(8);
  FeedToPageEnd();
  EndPrintJob();
  const auto lines = Lines();
  const std::vector<std::string> expected = {
      "", "HEAD", "====", "row 1", "row 2", "row 3",                                // the stopped report
      "", "HEAD", "====", "row 1", "row 2", "row 3", "row 4", "row 5", "", "",      // page 1 of the next
      "", "row 6", "row 7", "row 8", "", "", "", "", "", ""};                      // page 2, fed out
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(state.PCOUNT, 4);
}

}  // namespace
