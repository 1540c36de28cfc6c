// selvcore chart, run as a process, against an independent count from the
// 1-minute rows of selvcore windows for the same stations: every common
// minute is seen in its column, a window that runs on past 00:00 UTC counts
// whole on the day it opens (its figures too), a best elevation below 0 has
// its proper sign, and every line keeps to the page's 80 columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "tests/cli/cli_run.h"
#include "tests/planner/window_rows.h"

namespace {

using namespace window_rows;

CommonMinutes ReadWindows(const CliWorkDir& dir, const std::string& dx, const std::string& first, int days,
                          double minEl) {
  return CommonOf(ReadRows(dir, {"--dx", dx}, first, days), first, days, AtLeast(minEl));
}

class ChartProcess : public ::testing::Test {
 protected:
  CliWorkDir dir;

  void MinEl(double degrees) { dir.Put("SELVCORE.CFG", "planner_min_el = " + std::to_string(degrees) + "\n"); }

  // The chart's lines as cells; the moment marked is far from the days shown.
  std::vector<std::string> Chart(const std::string& dx, const std::string& from, int days) {
    const CliResult r =
        dir.Run({"chart", "--dx", dx, "--from", from, "--days", std::to_string(days), "--at", "2040-06-01T12:00"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::vector<std::string> out;
    for (const std::string& line : Lines(r.out)) {
      out.push_back(Cells(line));
      EXPECT_LE(out.back().size(), 80u) << line;
    }
    return out;
  }

  // Checks every day of a chart from `from` against the table's rows from the
  // day before to a few days after, and returns what was expected of them.
  std::vector<DayExpected> CheckChart(const std::string& dx, const std::string& from, int days, double minEl) {
    const auto chart = Chart(dx, from, days);
    const CommonMinutes rows = ReadWindows(dir, dx, DateBefore(from), days + 3, minEl);
    std::vector<DayExpected> expected;
    CheckChartDays(chart, rows, CivilDays(from), days, &expected);
    return expected;
  }
};

TEST_F(ChartProcess, ShortWindowsShowInTheirColumns) {
  // 47 common minutes on 16 January 2027 for a DX station at 30 N 20 W, and
  // not one column in which all 36 minutes were common.
  const auto day = CheckChart("30,-20", "2027-01-16", 1, 0);
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].totalMinutes, 47);
  EXPECT_TRUE(std::none_of(day[0].common.begin(), day[0].common.end(), [](int n) { return n == kSlice; }));
  EXPECT_GT(std::count_if(day[0].common.begin(), day[0].common.end(), [](int n) { return n > 0 && n < 18; }), 0)
      << "a partial slice is among them";

  // 10 degrees at each end: 26 to 37 common minutes a day, some of them in
  // slices with fewer than half their minutes common.
  MinEl(10);
  int partial = 0;
  for (const DayExpected& e : CheckChart("K1ABC", "2027-01-12", 4, 10)) {
    int common = 0;
    for (int n : e.common) common += n;
    EXPECT_GE(common, 26);
    EXPECT_LE(common, 37);
    partial += static_cast<int>(std::count_if(e.common.begin(), e.common.end(), [](int n) { return n > 0 && n < 18; }));
  }
  EXPECT_GT(partial, 0);
}

TEST_F(ChartProcess, AWindowAcrossMidnightCountsWholeOnTheDayItOpens) {
  // The window that opens at 23:01 on 11 January 2027 runs on to the early
  // hours of the 12th: Monday's total and elevation hold all of it, and
  // Tuesday's none of it.
  const auto days = CheckChart("K1ABC", "2027-01-11", 3, 0);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_GT(days[0].totalMinutes, days[0].ownMinutes + 60) << "over an hour of Monday's window is on Tuesday";
  int tuesdayRows = 0;
  for (int n : days[1].common) tuesdayRows += n;
  EXPECT_GT(tuesdayRows, days[1].totalMinutes) << "Tuesday's columns show the part it does not count";

  // The legend says which.
  const auto chart = Chart("K1ABC", "2027-01-11", 3);
  std::string text;
  for (const std::string& line : chart) text += line + "\n";
  EXPECT_NE(text.find("Total and the figures beside a day: the windows that start on it, each whole,\n"
                      "also past 00:00 UTC."),
            std::string::npos)
      << Cp437ToUtf8(text);
}

TEST_F(ChartProcess, ABestElevationBelowZeroKeepsItsProperSign) {
  // Nearly opposite stations share a few minutes with the Moon on both
  // horizons: the highest lower elevation is a little below 0 (the tables
  // count the Moon up by the Earth's centre), written 0 or -1, never -0.
  struct Case {
    const char* dx;
    const char* from;
    const char* shown;
  };
  for (const Case& c : {Case{"38,-37", "2027-01-18", " 0"}, Case{"36,-33", "2027-01-16", "-1"}}) {
    SCOPED_TRACE(c.dx);
    for (const DayExpected& e : CheckChart(c.dx, c.from, 3, 0)) {
      EXPECT_GT(e.totalMinutes, 0);
      EXPECT_LT(e.highest, 0);
      EXPECT_EQ(Whole(e.highest, 2), c.shown);
    }
    for (const std::string& line : Chart(c.dx, c.from, 3)) {
      if (line.size() < 70 || line[6] != '/') continue;
      EXPECT_NE(line.substr(57, 2), "-0") << Cp437ToUtf8(line);  // El
      EXPECT_NE(line.substr(60, 3), " -0") << Cp437ToUtf8(line);  // Dec
      EXPECT_NE(line.substr(64, 4), "-0.0") << Cp437ToUtf8(line);  // Loss
    }
  }
  // The legend says what the column is.
  std::string text;
  for (const std::string& line : Chart("38,-37", "2027-01-18", 1)) text += line + "\n";
  EXPECT_NE(text.find("El: the highest common elevation (of the lower station)"), std::string::npos);
}

TEST_F(ChartProcess, TheLegendNamesEveryMarkAndThePreciseModelHasItsOwnLine) {
  const auto classic = Chart("K1ABC", "2027-01-11", 2);
  ASSERT_GE(classic.size(), 7u);
  EXPECT_EQ(classic[1].substr(0, 14), "WINDOW PLANNER");
  EXPECT_EQ(classic[2].substr(0, 3), "UTC") << "no model line for the classic model";
  std::string legend;
  for (size_t i = 6; i < classic.size(); ++i) legend += classic[i] + "\n";
  for (const char* mark : {"\xB0<18 min", "\xFA" "3 h", "\x0FSun", "\xB1<10\xF8", "\xDF" "Home only", "\xDC" "DX only"})
    EXPECT_NE(legend.find(mark), std::string::npos) << Cp437ToUtf8(mark) << " in\n" << Cp437ToUtf8(legend);
  EXPECT_NE(legend.find("\xB0 where fewer are"), std::string::npos);
  EXPECT_NE(legend.find("\xFA every 3 h"), std::string::npos);

  // The precise model past the leap seconds it knows: the note is a heading
  // line of its own, and no line runs past 80 columns.
  const CliResult r = dir.Run({"--precise", "chart", "--dx", "K1ABC", "--from", "2027-01-11", "--days", "2", "--at",
                               "2040-06-01T12:00"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 31), "WINDOW PLANNER  ZZ1EME - K1ABC ");
  EXPECT_EQ(lines[1].find("Precise"), std::string::npos);
  EXPECT_EQ(lines[2], "Precise ephemeris, UTC past its known leap seconds");
  for (const std::string& line : lines) EXPECT_LE(Cells(line).size(), 80u) << line;
}

}  // namespace
