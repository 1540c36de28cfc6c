// The live figures on the command line: now's echo and window columns
// against the range it gives, the frequency, and the Common EME Windows
// table's own rows at a 1-minute step; moon and windows with the echo's
// columns; and the feed of follow, on standard output and in its file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"
#include "csv_answer.h"

namespace {

std::map<std::string, std::string> Now(const CliWorkDir& dir, const std::vector<std::string>& more) {
  std::vector<std::string> args{"now", "--format", "csv"};
  args.insert(args.end(), more.begin(), more.end());
  const CliResult r = dir.Run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  const auto rows = CsvRows(r.out);
  return rows.empty() ? std::map<std::string, std::string>{} : rows.front();
}

// "2024-03-21T06:53:00Z" as minutes from 2024-03-21T00:00.
int MinuteOf(const std::string& iso, int firstDay) {
  return (std::stoi(iso.substr(8, 2)) - firstDay) * 1440 + std::stoi(iso.substr(11, 2)) * 60 +
         std::stoi(iso.substr(14, 2));
}

constexpr double kC = 299792458;

TEST(CliLiveFigures, NowGivesTheEchoDelayOfItsRangeAndSpreadAtTheFrequency) {
  const CliWorkDir dir;
  for (const char* model : {"--classic", "--precise"}) {
    SCOPED_TRACE(model);
    const auto vhf = Now(dir, {model, "--at", "2024-03-21T07:00:00Z", "--dx", "FN42", "--freq", "144.1"});
    const auto shf = Now(dir, {model, "--at", "2024-03-21T07:00:00Z", "--dx", "FN42", "--freq", "10368.1"});
    ASSERT_FALSE(vhf.empty());
    EXPECT_NEAR(std::stod(vhf.at("echo_delay_s")), 2 * std::stod(vhf.at("range_km")) * 1000 / kC, 0.0006);
    EXPECT_GT(std::stod(vhf.at("dx_delay_s")), 2.3);
    EXPECT_LT(std::stod(vhf.at("dx_delay_s")), 2.8);
    // Proportional to the frequency (to the rounding of the hundredths).
    const double a = std::stod(vhf.at("spread_hz")), b = std::stod(shf.at("spread_hz"));
    EXPECT_NEAR(b / a, 10368.1 / 144.1, 0.01 * 10368.1 / 144.1);
    EXPECT_GT(a, 0.5);
    EXPECT_LT(a, 15);
    EXPECT_GT(b, 50);
    EXPECT_LT(b, 1100);
    EXPECT_FALSE(vhf.at("dx_spread_hz").empty());
    EXPECT_FALSE(vhf.at("degradation_db").empty());
    const double sun = std::stod(vhf.at("sun_sep_deg"));
    EXPECT_GE(sun, 0);
    EXPECT_LE(sun, 180);
  }
  // Without a DX station the DX figures and the window stay empty; another
  // target has none of the Moon's.
  const auto alone = Now(dir, {"--at", "2024-03-21T07:00:00Z"});
  for (const char* c : {"dx_spread_hz", "dx_delay_s", "window_end_utc", "next_window_utc", "next_window_min",
                        "window_left_min"})
    EXPECT_EQ(alone.at(c), "") << c;
  EXPECT_NE(alone.at("spread_hz"), "");
  const auto sun = Now(dir, {"--at", "2024-03-21T07:00:00Z", "--target", "sun", "--dx", "FN42"});
  for (const char* c : {"spread_hz", "echo_delay_s", "degradation_db", "sun_sep_deg", "next_window_utc"})
    EXPECT_EQ(sun.at(c), "") << c;
}

// The window of now against the rows of the Common EME Windows table at a
// 1-minute step: the same first minute, the same last one.
TEST(CliLiveFigures, NowsWindowIsTheOneOfTheTablesMinutes) {
  const CliWorkDir dir;
  const CliResult t = dir.Run({"windows", "--dx", "FN42", "--from", "2024-03-21", "--days", "2", "--step", "1",
                               "--format", "csv"});
  ASSERT_EQ(t.status, 0) << t.err;
  std::vector<int> minutes;
  for (const auto& row : CsvRows(t.out)) minutes.push_back(MinuteOf(row.at("utc"), 21));
  ASSERT_GT(minutes.size(), 10u);
  // The first stretch of consecutive rows.
  const int start = minutes.front();
  int end = start;
  for (int m : minutes) {
    if (m != end) break;
    ++end;
  }
  ASSERT_GT(start, 10) << "the day starts outside a window";
  ASSERT_LT(end, 1440 - 10) << "the window ends on its own day";
  auto at = [](int minute) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "2024-03-21T%02d:%02d:30Z", minute / 60, minute % 60);
    return std::string(buf);
  };
  const auto before = Now(dir, {"--at", at(start - 5), "--dx", "FN42"});
  EXPECT_EQ(MinuteOf(before.at("next_window_utc"), 21), start);
  EXPECT_EQ(std::stoi(before.at("next_window_min")), end - start);
  EXPECT_EQ(before.at("window_end_utc"), "");
  const int inside = (start + end) / 2;
  const auto during = Now(dir, {"--at", at(inside), "--dx", "FN42"});
  EXPECT_EQ(MinuteOf(during.at("window_end_utc"), 21), end);
  EXPECT_EQ(std::stoi(during.at("window_left_min")), end - inside);
  EXPECT_EQ(during.at("next_window_utc"), "");
}

TEST(CliLiveFigures, MoonAndWindowsRowsCarryTheEchosFigures) {
  const CliWorkDir dir;
  const CliResult moon =
      dir.Run({"moon", "--from", "2024-03-21", "--days", "1", "--step", "120", "--format", "csv"});
  ASSERT_EQ(moon.status, 0) << moon.err;
  const auto rows = CsvRows(moon.out);
  ASSERT_FALSE(rows.empty());
  for (const auto& r : rows) {
    EXPECT_NEAR(std::stod(r.at("echo_delay_s")), 2 * std::stod(r.at("range_km")) * 1000 / kC, 0.0006);
    EXPECT_GT(std::stod(r.at("spread_hz")), 0);
    EXPECT_EQ(r.at("dx_spread_hz"), "");
    EXPECT_GE(std::stod(r.at("degradation_db")), 0);
  }
  const CliResult windows = dir.Run(
      {"windows", "--dx", "FN42", "--from", "2024-03-21", "--days", "1", "--step", "60", "--format", "csv"});
  ASSERT_EQ(windows.status, 0) << windows.err;
  for (const auto& r : CsvRows(windows.out)) {
    EXPECT_FALSE(r.at("dx_spread_hz").empty());
    EXPECT_GT(std::stod(r.at("dx_delay_s")), 2.3);
  }
}

// follow with the feed and no rotator or radio: a JSON object a second on
// standard output, the file beside it, and a clean end on SIGTERM.
TEST(CliLiveFigures, FollowFeedsStandardOutputAndItsFileEachSecond) {
  const CliWorkDir dir;
  dir.Put("SELVCORE.CFG", "feed_file = moon.txt\n");
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    const std::string bin = SelvcoreBinary();
    const std::string path = dir.path();
    ::execl(bin.c_str(), bin.c_str(), "-C", path.c_str(), "follow", "--feed", "--at", "2024-03-21T07:00:00",
            "--dx", "FN42", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buf[4096];
  // Three lines (the first three seconds of the program's clock).
  while (std::count(text.begin(), text.end(), '\n') < 3) {
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(out[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto lines = Lines(text);
  ASSERT_GE(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string& l = lines[static_cast<size_t>(i)];
    EXPECT_EQ(l.substr(0, 8), "{\"utc\":\"") << l;
    EXPECT_EQ(l.back(), '}') << l;
    EXPECT_EQ(l.substr(8, 20), "2024-03-21T07:00:0" + std::to_string(i) + "Z") << l;
    for (const char* key : {"\"spread_hz\":", "\"dx_spread_hz\":", "\"echo_delay_s\":", "\"degradation_db\":",
                            "\"following\":false", "\"target\":\"Moon\""})
      EXPECT_NE(l.find(key), std::string::npos) << key << " in " << l;
  }
  const std::string file = dir.Get("moon.txt");
  EXPECT_EQ(file.substr(0, 15), "utc 2024-03-21T") << file;
  EXPECT_NE(file.find("\nfollowing no\n"), std::string::npos) << file;
}

TEST(CliLiveFigures, NothingToFollowNamesTheFeedToo) {
  const CliWorkDir dir;
  const CliResult r = dir.Run({"follow", "--at", "2024-03-21T07:00:00"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no feed (feed_file = FILE, feed_udp = HOST:PORT, or --feed)"), std::string::npos) << r.err;
}

}  // namespace
