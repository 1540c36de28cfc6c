#pragma once
// What the planner should show, counted independently from the rows of
// `selvcore windows` at a 1-minute interval: the common minutes of each day,
// the windows that open on a day (followed whole past midnight), their
// highest lower elevation, and each slice's common minutes; and reading the
// chart's lines back as cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/csv_answer.h"

namespace window_rows {

constexpr int kDay = 1440, kSlice = 36, kColumns = 40;

// A line of the chart in code page 437, one byte a cell.
inline std::string Cells(const std::string& utf8) {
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
inline int CivilDays(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

inline int CivilDays(const std::string& date) {
  return CivilDays(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)));
}

// "YYYY-MM-DD" of a day count.
inline std::string DateOfDays(int days) {
  int z = days + 719468;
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

inline std::string DateBefore(const std::string& date) { return DateOfDays(CivilDays(date) - 1); }

// The elevation as the program shows it: degrees rounded up from half a hundredth.
inline double Hundredths(double degrees) { return std::trunc(100 * degrees + 0.5) / 100; }

// One row of the table: its moment and the figures the rule needs (degrees,
// as the CSV gives them: the home elevation apparent when refraction is on).
struct Row {
  int day = 0;     // days from the first day asked for
  int minute = 0;  // of the UTC day
  double homeEl = 0, homeAz = 0, dxEl = 0;
};

// The rows of `selvcore windows` at a 1-minute interval for `days` days from
// `first`, with more options after.
inline std::vector<Row> ReadRows(const CliWorkDir& dir, const std::vector<std::string>& stations,
                                 const std::string& first, int days, const std::vector<std::string>& more = {}) {
  std::vector<std::string> args = {"windows"};
  args.insert(args.end(), stations.begin(), stations.end());
  for (const std::string& a : {std::string("--from"), first, std::string("--days"), std::to_string(days),
                               std::string("--step"), std::string("1"), std::string("--format"), std::string("csv")})
    args.push_back(a);
  args.insert(args.end(), more.begin(), more.end());
  const CliResult r = dir.Run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<Row> rows;
  const auto lines = Lines(r.out);
  if (lines.empty()) return rows;
  const auto header = CsvFields(lines.front());
  const auto column = [&](const char* name) {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return size_t{0};
  };
  const size_t utc = column("utc"), el = column("el_deg"), az = column("az_deg"), dxEl = column("dx_el_deg");
  const int firstDay = CivilDays(first);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto f = CsvFields(lines[i]);
    const std::string& t = f[utc];  // 2027-01-11T23:01:00Z
    rows.push_back({CivilDays(t.substr(0, 10)) - firstDay, std::stoi(t.substr(11, 2)) * 60 + std::stoi(t.substr(14, 2)),
                    std::stod(f[el]), std::stod(f[az]), std::stod(f[dxEl])});
  }
  return rows;
}

// The common minutes of a run of days: the lower of the two elevations shown,
// NaN at every other minute.
struct CommonMinutes {
  int firstDay = 0;  // civil days of the rows' first day
  std::vector<double> low;

  bool Common(int day, int minute) const {
    const long i = static_cast<long>(day) * kDay + minute;
    return i >= 0 && i < static_cast<long>(low.size()) && !std::isnan(low[static_cast<size_t>(i)]);
  }
  double Low(int day, int minute) const { return low[static_cast<size_t>(day * kDay + minute)]; }
};

// The rows that count as common minutes by `counts`.
inline CommonMinutes CommonOf(const std::vector<Row>& rows, const std::string& first, int days,
                              const std::function<bool(const Row&)>& counts) {
  CommonMinutes c;
  c.firstDay = CivilDays(first);
  c.low.assign(static_cast<size_t>(days * kDay), std::nan(""));
  for (const Row& r : rows)
    if (counts(r)) c.low[static_cast<size_t>(r.day * kDay + r.minute)] = std::min(Hundredths(r.homeEl), Hundredths(r.dxEl));
  return c;
}

// Where both stations are also at least minEl up.
inline std::function<bool(const Row&)> AtLeast(double minEl) {
  return [minEl](const Row& r) { return minEl <= 0 || (Hundredths(r.homeEl) >= minEl && Hundredths(r.dxEl) >= minEl); };
}

// What the planner should show for one day of the rows, counted from them.
struct DayExpected {
  int ownMinutes = 0;    // common minutes of the day itself in windows that open on it
  int totalMinutes = 0;  // those windows whole, past midnight too
  double highest = -90;  // their largest lower elevation
  std::array<int, kColumns> common{};  // common minutes of each slice of the day
  std::array<double, kColumns> lowest{};
};

inline DayExpected Expect(const CommonMinutes& rows, int day) {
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

inline std::string HoursMinutes(int minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

// A whole number as the program writes it, without a sign where it rounds to 0.
inline std::string Whole(double value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*.0f", width, value);
  std::string s = text;
  if (s.find_first_of("123456789") == std::string::npos) std::snprintf(text, sizeof text, "%*.0f", width, 0.0), s = text;
  return s;
}

inline std::string Trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

constexpr uint8_t kLight = 176, kMedium = 177, kDark = 178, kFull = 219, kSun = 15;

// The chart's day rows (as cells) against what the rows say of each day.
inline void CheckChartDays(const std::vector<std::string>& chart, const CommonMinutes& rows, int firstDay, int days,
                           std::vector<DayExpected>* expected = nullptr) {
  size_t line = 0;
  while (line < chart.size() && !(chart[line].size() > 10 && chart[line][3] == ' ' && chart[line][6] == '/')) ++line;
  for (int d = 0; d < days; ++d, ++line) {
    SCOPED_TRACE("day " + DateOfDays(firstDay + d));
    if (line >= chart.size()) {
      ADD_FAILURE() << "no row for the day";
      break;
    }
    const std::string& row = chart[line];
    const DayExpected e = Expect(rows, firstDay - rows.firstDay + d);
    if (expected) expected->push_back(e);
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
}

}  // namespace window_rows
