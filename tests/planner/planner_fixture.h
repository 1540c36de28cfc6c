#pragma once
// The tables' test set-up (Cambridge home, Boston DX, a smooth sky table, a
// printer file of its own) with the planner's helpers: the printed Common EME
// Windows table of a day at a 1-minute interval, row by row.
#include <map>
#include <string>

#include "tables/tables.h"
#include "tests/tables/table_fixture.h"

class PlannerTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    state.Rx_NF = 0.5;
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
