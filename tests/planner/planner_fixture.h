#pragma once
// The tables' test set-up (Cambridge home, Boston DX, a smooth sky table, a
// printer file of its own) with the planner's helpers: the printed Common EME
// Windows table of a day at a 1-minute interval, row by row, and the windows
// that open on a day as the reference model sees them, minute by minute.
#include <algorithm>
#include <map>
#include <string>

#include "console/cp437.h"
#include "console/headless.h"
#include "tables/tables.h"
#include "tests/tables/table_fixture.h"

class PlannerTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    state.Rx_NF = 0.5;
  }

  // Today is 5 December 2001, 09:15 UTC; the planner's page starts on
  // 1 December.
  void StartOnDecember2001() {
    console.platform.SetNowUtc(2001, 12, 5, 9, 15, 7);
    auto& s = state;
    s.TTYR = 2001;
    s.MN = s.TempMN = 12;
    s.DDY = 1;
    s.DAYSELECT = 1;
  }

  static std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // A screen row as UTF-8 without its trailing blanks.
  static std::string ShownLine(int y) { return Trimmed(Cp437ToUtf8(ScreenRow(y))); }

  // The windows that open on day dn, each followed to its end past midnight,
  // from the reference model's Moon at every minute: a minute is common where
  // the Moon is up at both stations by the tables' rule (and at least minEl
  // up at each where that is set).
  struct RefWindows {
    int minutes = 0;
    double highest = -90;  // the largest lower elevation
    double bestDn = 0;     // the first minute with it
    int bestMinute = -1;
  };
  RefWindows RefWindowsOpeningOn(double dn, double minEl) {
    const auto common = [&](double day, int minute, double& low) {
      double y = 0, m = 0, d = 0;
      ref::DateOf(day, y, m, d);
      const double gm = 1E-13 + minute / 60.0;
      const auto home = ref::MoonAt(setup.home, day, gm, static_cast<int>(y));
      const auto dx = ref::MoonAt(setup.dx, day, gm, static_cast<int>(y));
      low = std::min(home.elDeg, dx.elDeg);
      const auto up = [&](const ref::MoonView& v) { return v.geoElDeg > 0 && (minEl <= 0 || v.elDeg >= minEl); };
      return up(home) && up(dx);
    };
    RefWindows r;
    const auto take = [&](double day, int minute, double low) {
      ++r.minutes;
      if (r.bestMinute >= 0 && low <= r.highest) return;
      r.highest = low, r.bestDn = day, r.bestMinute = minute;
    };
    double low = 0;
    bool carried = common(dn - 1, 1439, low), open = false;
    for (int minute = 0; minute < 1440; ++minute) {
      if (!common(dn, minute, low)) {
        carried = open = false;
      } else if (!carried) {
        take(dn, minute, low);
        open = true;
      }
    }
    for (double day = dn + 1; open && day <= dn + 31; ++day)
      for (int minute = 0; minute < 1440 && open; ++minute)
        if ((open = common(day, minute, low))) take(day, minute, low);
    return r;
  }

  // The rows of the printed table of one day at 1-minute steps from 0000,
  // keyed by their UTC column.
  std::map<std::string, std::string> TableRows(int year, int month, int day) {
    const auto keep = state;
    Range(year, month, day, month, day, 1E-13, 1);
    UserPage(0, 0, 5000);
    console.platform.Esc();
    EXPECT_TRUE(Run(Home_DX_Calc));
    std::map<std::string, std::string> rows;
    const auto lines = PrinterLines();
    for (size_t i = 9; i < lines.size(); ++i)
      if (lines[i].size() > 70) rows[lines[i].substr(0, 4)] = lines[i];
    std::remove(printerPath.c_str());
    state = keep;
    return rows;
  }
};
