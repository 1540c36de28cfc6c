#pragma once
// Shared set-up of the table tests: a headless console, a home and a DX
// station, a sky table, a printer file of its own, and the reference model
// set up to match.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/crt.h"
#include "console/headless.h"
#include "core/startup.h"
#include "printer/printer_file.h"
#include "reference_model.h"
#include "shared/state.h"

constexpr double kDR = 0.01745329252;

inline double Radians(int d, int m, int s, char h) {
  const double v = (d + m / 60.0 + s / 3600.0) * kDR;
  return (h == 'S' || h == 'W') ? -v : v;
}

class TableTest : public ::testing::Test {
 protected:
  HeadlessConsole console;
  ref::Setup setup;
  std::string printerPath;

  void SetUp() override {
    state = SharedState{};
    Set_Values();
    auto& s = state;
    // Home: Cambridge, England.
    s.CALL = "G4ABC";
    s.QTH = "Cambridge";
    s.LAD = 52, s.LAM = 12, s.Lase = 30, s.LAS = 'N';
    s.LOD = 0, s.LOM = 7, s.Lose = 15, s.LOS = 'E';
    s.GMT = s.TempGMT = 0;
    s.T = 0;
    s.TIME = "Winter";
    s.N1 = Radians(52, 12, 30, 'N');
    s.E1 = Radians(0, 7, 15, 'E');
    // DX: near Boston, from the station database.
    s.DXCALL = "W1XYZ";
    s.DXQTH = "Boston";
    s.DXLAD = 42, s.DXLAM = 21, s.DXLase = 0, s.DXLAS = 'N';
    s.DXLOD = 71, s.DXLOM = 4, s.DXLose = 0, s.DXLOS = 'W';
    s.DXGMT = -5;
    s.N2 = Radians(42, 21, 0, 'N');
    s.E2 = Radians(71, 4, 0, 'W');
    s.DXSelected = 1;
    s.B = 2;
    s.BAND = -144000000;
    s.BW = 10;
    s.ComputerTime = 'U';
    // Sky table: break points one hour apart, smooth temperatures.
    for (int j = 1; j <= 50; ++j) {
      s.H[j] = j - 1;
      s.H1[j] = 200 + 10 * j;
      s.H2[j] = 20 + j;
    }
    setup.home = {s.N1, s.E1, 0, 0};
    setup.dx = {s.N2, s.E2, -5, 0};
    setup.band = 2;
    setup.bandHz = -144e6;
    setup.beamWidth = 10;
    setup.sky.h = s.H;
    setup.sky.h1 = s.H1;
    setup.sky.h2 = s.H2;

    printerPath = std::string(SELV_BINARY_DIR) + "/tables_test_printer_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::remove(printerPath.c_str());
    SetPrinterPath(printerPath);
    s.PP = 0;
  }

  void TearDown() override {
    std::remove(printerPath.c_str());
    SetPrinterPath("PRINTER.TXT");
  }

  // The range as the date entry leaves it.
  void Range(int year, int month, int day, int endMonth, int endDay, double gm, int dtMinutes) {
    auto& s = state;
    s.YR = s.TTYR = year;
    s.MN = s.TempMN = month;
    s.DY = s.DDY = day;
    s.EMN = s.TempEMN = endMonth;
    s.NDY = s.TempNDY = endDay;
    s.GM = gm;
    s.DT = static_cast<Integer>(dtMinutes);
    s.DT1 = dtMinutes / 60.0;
  }

  // Printing on, with a user-defined page.
  void UserPage(int top, int bottom, int length) {
    auto& s = state;
    s.PP = 3;
    s.TopMargin = static_cast<Integer>(top);
    s.BottomMargin = static_cast<Integer>(bottom);
    s.PageLength = static_cast<Integer>(length);
  }

  std::string PrinterText() const {
    std::ifstream in(printerPath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::vector<std::string> PrinterLines() const {
    std::vector<std::string> lines;
    const std::string text = PrinterText();
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find('\n', start);
      if (end == std::string::npos) {
        lines.push_back(text.substr(start) + "<no line end>");
        break;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }

  // Runs a table until the script ends or the table returns.
  template <typename F>
  bool Run(F table) {
    try {
      table();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
};

// Rows and gap lines of one day as the reference model gives them, with the
// moments at which each was kept.
struct DayLine {
  std::string text;
  bool gap;
  double gm;
};

template <typename RowFn>
std::vector<DayLine> ReferenceDay(RowFn row, double dn, double gm, double dt, int year) {
  std::vector<DayLine> out;
  double og = 0;
  bool flag = false;
  do {
    if (auto line = row(dn, gm, year)) {
      out.push_back({*line, false, gm});
      og = gm;
      flag = true;
    }
    gm += dt;
    if (std::fabs(og - gm) > 1.5 * dt && flag) {
      out.push_back({" ", true, gm});
      flag = false;
    }
  } while (gm < 24);
  return out;
}

// Lays a day's heading and lines out on pages of `total` lines with `top`
// empty lines above at most `content` lines.
inline std::vector<std::string> Paginate(const std::vector<std::string>& heading, const std::vector<DayLine>& day, int top,
                                  int content, int total) {
  std::vector<std::string> out(static_cast<size_t>(top), "");
  out.insert(out.end(), heading.begin(), heading.end());
  int used = static_cast<int>(heading.size());
  auto feed = [&] {
    for (int i = top + used; i < total; ++i) out.push_back("");
  };
  for (const DayLine& l : day) {
    if (l.gap) {
      if (used < content) {
        out.push_back(l.text);
        ++used;
      }
      continue;
    }
    if (used >= content) {
      feed();
      out.insert(out.end(), static_cast<size_t>(top), "");
      used = 0;
    }
    out.push_back(l.text);
    ++used;
  }
  feed();
  return out;
}

