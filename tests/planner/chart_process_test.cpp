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

namespace {

constexpr int kDay = 1440, kSlice = 36, kColumns = 40;
constexpr uint8_t kLight = 176, kMedium = 177, kDark = 178, kFull = 219, kSun = 15;

// A line of the chart in code page 437, one byte a cell.
std::string Cells(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n && i + static_cast<size_t>(k) < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(static_cast<char>(cp < 0x80 ? static_cast<uint8_t>(cp) : UnicodeToCp437(cp)));
    i += static_cast<size_t>(n);
  }
  return out;
}

// Days since 1970-01-01 of a civil date.
int CivilDays(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

int CivilDays(const std::string& date) {
  return CivilDays(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)));
}

// The elevation as the program shows it: degrees rounded up from half a hundredth.
double Hundredths(double degrees) { return std::trunc(100 * degrees + 0.5) / 100; }

// The common minutes of a run of days, from the rows of the Common EME
// Windows table at a 1-minute interval: where both stations are also at
// least minEl up, the lower of the two elevations, NaN at every other minute.
struct CommonMinutes {
  int firstDay = 0;  // civil days of the rows' first day
  std::vector<double> low;

  bool Common(int day, int minute) const {
    const long i = static_cast<long>(day) * kDay + minute;
    return i >= 0 && i < static_cast<long>(low.size()) && !std::isnan(low[static_cast<size_t>(i)]);
  }
  double Low(int day, int minute) const { return low[static_cast<size_t>(day * kDay + minute)]; }
};

CommonMinutes ReadWindows(const CliWorkDir& dir, const std::string& dx, const std::string& first, int days,
                          double minEl) {
  const CliResult r = dir.Run({"windows", "--dx", dx, "--from", first, "--days", std::to_string(days), "--step", "1",
                               "--format", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  CommonMinutes c;
  c.firstDay = CivilDays(first);
  c.low.assign(static_cast<size_t>(days * kDay), std::nan(""));
  const auto lines = Lines(r.out);
  if (lines.empty()) return c;
  // Comma-separated fields, a quoted one holding its commas.
  const auto fields = [](const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char ch : line) {
      if (ch == '"') {
        quoted = !quoted;
      } else if (ch == ',' && !quoted) {
        out.emplace_back();
      } else {
        out.back().push_back(ch);
      }
    }
    return out;
  };
  const auto header = fields(lines.front());
  const auto column = [&](const char* name) {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return size_t{0};
  };
  const size_t utc = column("utc"), el = column("el_deg"), dxEl = column("dx_el_deg");
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto f = fields(lines[i]);
    const std::string& t = f[utc];  // 2027-01-11T23:01:00Z
    const int day = CivilDays(t.substr(0, 10)) - c.firstDay;
    const int minute = std::stoi(t.substr(11, 2)) * 60 + std::stoi(t.substr(14, 2));
    const double home = Hundredths(std::stod(f[el])), far = Hundredths(std::stod(f[dxEl]));
    if (minEl > 0 && (home < minEl || far < minEl)) continue;
    c.low[static_cast<size_t>(day * kDay + minute)] = std::min(home, far);
  }
  return c;
}

// What the chart should show for one day of the rows, counted from them.
struct DayExpected {
  int ownMinutes = 0;   // common minutes of the day itself in windows that open on it
  int totalMinutes = 0;  // those windows whole, past midnight too
  double highest = -90;  // their largest lower elevation
  std::array<int, kColumns> common{};  // common minutes of each slice of the day
  std::array<double, kColumns> lowest{};
};

DayExpected Expect(const CommonMinutes& rows, int day) {
  DayExpected e;
  e.lowest.fill(90);
  const auto take = [&](int d, int m) {
    ++e.totalMinutes;
    e.highest = std::max(e.highest, rows.Low(d, m));
  };
  bool carried = rows.Common(day - 1, kDay - 1), open = false;
  for (int m = 0; m < kDay; ++m) {
    if (!rows.Common(day, m)) {
      carried = open = false;
      continue;
    }
    ++e.common[static_cast<size_t>(m / kSlice)];
    e.lowest[static_cast<size_t>(m / kSlice)] = std::min(e.lowest[static_cast<size_t>(m / kSlice)], rows.Low(day, m));
    if (carried) continue;
    take(day, m);
    ++e.ownMinutes;
    open = true;
  }
  for (int d = day + 1; open; ++d)
    for (int m = 0; m < kDay && open; ++m)
      if ((open = rows.Common(d, m))) take(d, m);
  return e;
}

std::string HoursMinutes(int minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

// A whole number as the program writes it, without a sign where it rounds to 0.
std::string Whole(double value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*.0f", width, value);
  std::string s = text;
  if (s.find_first_of("123456789") == std::string::npos) std::snprintf(text, sizeof text, "%*.0f", width, 0.0), s = text;
  return s;
}

std::string Trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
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
    const int firstDay = CivilDays(from);
    const CommonMinutes rows = ReadWindows(dir, dx, DateBefore(from), days + 3, minEl);
    std::vector<DayExpected> expected;
    size_t line = 0;
    while (line < chart.size() && !(chart[line].size() > 10 && chart[line][3] == ' ' && chart[line][6] == '/')) ++line;
    for (int d = 0; d < days; ++d, ++line) {
      SCOPED_TRACE(from + " + " + std::to_string(d));
      if (line >= chart.size()) {
        ADD_FAILURE() << "no row for the day";
        break;
      }
      const std::string& row = chart[line];
      const DayExpected e = Expect(rows, firstDay - rows.firstDay + d);
      expected.push_back(e);
      EXPECT_EQ(Trim(row.substr(50, 6)), HoursMinutes(e.totalMinutes)) << row;
      if (e.totalMinutes > 0) {
        EXPECT_EQ(row.substr(57, 2), Whole(e.highest, 2)) << e.highest;
      }
      for (int c = 0; c < kColumns; ++c) {
        const auto cell = static_cast<uint8_t>(row[static_cast<size_t>(10 + c)]);
        const int n = e.common[static_cast<size_t>(c)];
        const bool shade = cell == kMedium || cell == kDark || cell == kFull;
        if (n >= 18) {
          EXPECT_TRUE(shade || cell == kSun) << "slice " << c << ": " << n << " common minutes";
          const double low = e.lowest[static_cast<size_t>(c)];
          if (shade) {
            EXPECT_EQ(cell, low < 10 ? kMedium : low < 30 ? kDark : kFull) << c << " " << low;
          }
        } else if (n > 0) {
          EXPECT_TRUE(cell == kLight || cell == kSun) << "slice " << c << ": " << n << " common minutes";
        } else {
          EXPECT_FALSE(shade || cell == kLight || cell == kSun) << "slice " << c;
        }
      }
    }
    return expected;
  }

  static std::string DateBefore(const std::string& date) {
    // Civil date of the day before, from the day count.
    int z = CivilDays(date) - 1 + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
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
