// selvcore chart against the console program's planner page for the same
// stations and days, any number of days, and its usage errors.
#include <gtest/gtest.h>
#include <unistd.h>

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
