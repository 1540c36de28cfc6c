// selvcore chart against the console program's planner page for the same
// stations and days, any number of days, and its usage errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/station_arg.h"
#include "cli/working_files.h"
#include "cli_run.h"
#include "console/cp437.h"
#include "console/headless.h"
#include "planner/planner_screen.h"
#include "shared/state.h"

namespace {

class CliChart : public ::testing::Test {
 protected:
  CliWorkDir dir;

  // The planner page of the console program from 1 December 2001 with the
  // DX station as the command line reads it: rows 1 to 24 as text lines.
  std::vector<std::string> ConsolePage(const std::string& dx) {
    char old[4096];
    if (!::getcwd(old, sizeof old) || ::chdir(dir.path().c_str()) != 0) return {};
    HeadlessConsole console;
    console.platform.SetNowUtc(2030, 6, 1, 12, 0, 0);  // today is not on the page
    EXPECT_FALSE(LoadSettings());
    EXPECT_FALSE(LoadSkyTable());
    EXPECT_TRUE(LoadSettingsText().empty());
    NamedStation st;
    EXPECT_FALSE(ResolveStation(dx, st));
    UseAsDX(st);
    auto& s = state;
    s.TTYR = 2001;
    s.MN = 12;
    s.DDY = 1;
    EXPECT_THROW(Window_Planner(), ScriptEnded);  // waits for a key
    std::vector<std::string> page;
    for (int y = 1; y <= 24; ++y) {
      std::string line = Cp437ToUtf8(ScreenRow(y));
      while (!line.empty() && line.back() == ' ') line.pop_back();
      page.push_back(line);
    }
    EXPECT_EQ(::chdir(old), 0);
    return page;
  }
};

TEST_F(CliChart, TwentyDaysAreTheConsolePage) {
  const auto page = ConsolePage("FN42");
  ASSERT_EQ(page.size(), 24u);
  const CliResult r = dir.Run({"chart", "--dx", "FN42", "--from", "2001-12-01", "--days", "20"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The model's comment line, then the page, then the legend's notes.
  auto lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "# model: classic");
  lines.erase(lines.begin());
  ASSERT_GT(lines.size(), page.size());
  EXPECT_EQ(lines[page.size()].substr(0, 11), "Columns of ");
  lines.resize(page.size());
  EXPECT_EQ(lines, page);
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << "no colours into a pipe";
}

TEST_F(CliChart, AnyNumberOfDays) {
  struct Case {
    const char* days;
    size_t lines;
    const char* lastDay;
  };
  // The model's comment line, the heading, a line a day, the legend row and
  // its five notes.
  constexpr size_t kNotes = 5;
  for (const Case& c : {Case{"1", 6, "Sat 01/12"}, Case{"3", 8, "Mon 03/12"}, Case{"45", 50, "Mon 14/01"}}) {
    SCOPED_TRACE(c.days);
    const CliResult r = dir.Run({"chart", "--dx", "FN42", "--from", "2001-12-01", "--days", c.days});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), c.lines + kNotes);
    EXPECT_EQ(lines[lines.size() - 2 - kNotes].substr(0, 9), c.lastDay);
    EXPECT_EQ(lines[lines.size() - 1 - kNotes].substr(0, 6), "Window");
  }
}

// The comment line names the model that made the chart.
TEST_F(CliChart, TheFirstLineNamesTheModel) {
  dir.Put("SELVCORE.CFG", "ephemeris = precise\n");
  for (const auto& [args, model] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"chart", "--dx", "FN42", "--from", "2001-12-01"}, "precise"},
           {{"--classic", "chart", "--dx", "FN42", "--from", "2001-12-01"}, "classic"}}) {
    const CliResult r = dir.Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).at(0), "# model: " + model);
  }
}

std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, by)) out.push_back(cell);
  if (!line.empty() && line.back() == by) out.emplace_back();
  return out;
}

// The figures at the end of a day line of the text chart: the window's
// length, and with a window its elevation, declination, loss, sky and
// degradation.
std::vector<std::string> DayFigures(const std::string& line) {
  std::vector<std::string> words;
  for (const std::string& w : Split(line, ' '))
    if (!w.empty()) words.push_back(w);
  const size_t n = words.back().find(':') != std::string::npos ? 1 : 6;
  return std::vector<std::string>(words.end() - static_cast<std::ptrdiff_t>(n), words.end());
}

bool IsDayLine(const std::string& line) {
  return line.size() > 10 && line[3] == ' ' && line[6] == '/' && line[9] == ' ';
}

// A day of the CSV and JSON forms holds the figures the text chart shows
// beside that day, at full precision; a day without a window only its
// length. Home in Australia, DX far north: most of the month has windows,
// a dozen days none.
TEST_F(CliChart, CsvAndJsonRowsHoldTheTextChartsFigures) {
  const std::vector<std::string> args = {"chart", "--dx", "75,20", "--from", "2001-12-01", "--days", "28"};
  auto with = [&](const char* format) {
    std::vector<std::string> a = args;
    a.insert(a.end(), {"--format", format});
    return dir.Run(a);
  };
  const CliResult text = dir.Run(args), csv = with("csv"), json = with("json");
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(csv.err + json.err, "");

  std::vector<std::string> days;
  for (const std::string& line : Lines(text.out))
    if (IsDayLine(line)) days.push_back(line);
  const auto rows = Lines(csv.out);
  const auto objects = Lines(json.out);
  ASSERT_EQ(days.size(), 28u);
  ASSERT_EQ(rows.size(), 29u);
  ASSERT_EQ(objects.size(), 28u);
  const std::vector<std::string> names = Split(rows[0], ',');
  EXPECT_EQ(rows[0],
            "date,window_min,best_utc,best_el_deg,dec_deg,path_loss_db,sky_temp_k,degradation_db,"
            "home_source,dx_source,model");
  int without = 0;
  for (size_t d = 0; d < days.size(); ++d) {
    SCOPED_TRACE(days[d]);
    const auto cells = Split(rows[d + 1], ',');
    ASSERT_EQ(cells.size(), names.size()) << rows[d + 1];
    // "Sat 01/12" is the day of 2001-12-01.
    EXPECT_EQ(days[d].substr(4, 5), cells[0].substr(8, 2) + "/" + cells[0].substr(5, 2));
    const auto shown = DayFigures(days[d]);
    const int minutes = std::stoi(cells[1]);
    char hhmm[32];
    std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", minutes / 60, minutes % 60);
    EXPECT_EQ(shown[0], hhmm);
    if (shown.size() == 1) {
      ++without;
      EXPECT_EQ(minutes, 0);
      for (size_t i = 2; i <= 7; ++i) EXPECT_EQ(cells[i], "") << names[i];
    } else {
      EXPECT_GE(cells[2].substr(0, 10), cells[0]) << "the best moment lies in a window opening on the day";
      // The text rounds what the row holds: to whole degrees and kelvin, to tenths of a dB.
      EXPECT_NEAR(std::stod(cells[3]), std::stod(shown[1]), 0.5) << "elevation";
      EXPECT_NEAR(std::stod(cells[4]), std::stod(shown[2]), 0.5) << "declination";
      EXPECT_NEAR(std::stod(cells[5]), std::stod(shown[3]), 0.05 + 1e-9) << "path loss";
      EXPECT_NEAR(std::stod(cells[6]), std::stod(shown[4]), 0.5) << "sky";
      EXPECT_NEAR(std::stod(cells[7]), std::stod(shown[5]), 0.05 + 1e-9) << "degradation";
    }
    EXPECT_EQ(cells[8], "settings");
    EXPECT_EQ(cells[9], "position");
    EXPECT_EQ(cells[10], "classic");
    // The JSON object of the day: the same names and values, null for an empty cell.
    std::string expected = "{";
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string& c = cells[i];
      char* end = nullptr;
      std::strtod(c.c_str(), &end);
      const bool number = !c.empty() && *end == '\0';
      expected += (i ? ",\"" : "\"") + names[i] + "\":" + (c.empty() ? "null" : number ? c : "\"" + c + "\"");
    }
    EXPECT_EQ(objects[d], expected + "}");
  }
  EXPECT_GT(without, 5);
  EXPECT_LT(without, 20);
}

TEST_F(CliChart, UsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"chart", "--from", "2001-12-01"},
        std::vector<std::string>{"chart", "--dx", "FN42", "--step", "10"},
        std::vector<std::string>{"chart", "--dx", "FN42", "--days", "0"}}) {
    const CliResult r = dir.Run(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("selvcore: "), std::string::npos) << r.err;
  }
}

}  // namespace
