// The operator's sky on the command line: windows and now end their rows
// with the horizon at the Moon's azimuth and whether the home station can
// work it, the home elevation is the apparent one with refraction on, every
// other figure stays as it was, and the options and settings are checked.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"
#include "csv_answer.h"

namespace {

using CsvRow = std::vector<std::string>;

struct Csv {
  CsvRow header;
  std::vector<CsvRow> rows;
  size_t Column(const std::string& name) const {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
  }
};

Csv ReadCsv(const CliResult& r) {
  EXPECT_EQ(r.status, 0) << r.err;
  Csv csv;
  const auto lines = Lines(r.out);
  if (lines.empty()) return csv;
  csv.header = CsvFields(lines.front());
  for (size_t i = 1; i < lines.size(); ++i) csv.rows.push_back(CsvFields(lines[i]));
  return csv;
}

// Trees rising from 2 degrees in the north to 20 in the south, by straight
// lines between four points.
const char* const kTrees = "# north, east, south, west\n0 2\n90 8\n180 20\n270 8\n";
double TreesAt(double az) {
  const double points[][2] = {{0, 2}, {90, 8}, {180, 20}, {270, 8}, {360, 2}};
  for (int i = 0; i < 4; ++i)
    if (az >= points[i][0] && az <= points[i + 1][0])
      return points[i][1] + (az - points[i][0]) / 90 * (points[i + 1][1] - points[i][1]);
  return std::nan("");
}

const std::vector<std::string> kWindows = {"windows", "--dx", "FN42", "--from", "2024-03-20", "--days", "2",
                                            "--step", "7", "--format", "csv"};
const std::vector<std::string> kNow = {"now", "--dx", "FN42", "--at", "2024-03-21T12:00", "--format", "csv"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class CliSky : public ::testing::Test {
 protected:
  CliWorkDir dir;
  CliSky() { dir.Put("TREES.TXT", kTrees); }
};

TEST_F(CliSky, WithoutAProfileEveryRowOfTheTableIsVisibleAndHasNoHorizon) {
  const Csv plain = ReadCsv(dir.Run(kWindows));
  ASSERT_GT(plain.rows.size(), 20u);
  ASSERT_GE(plain.header.size(), 3u);
  EXPECT_EQ(plain.header[plain.header.size() - 3], "model");
  EXPECT_EQ(plain.header[plain.header.size() - 2], "horizon_el_deg");
  EXPECT_EQ(plain.header.back(), "visible");
  for (const CsvRow& row : plain.rows) {
    EXPECT_EQ(row[row.size() - 2], "");
    EXPECT_EQ(row.back(), "yes") << "a row is the Moon up at both by the table's rule";
  }
  // now: the Moon up here at 12:00 (home 37.5 S, 22:00 local), the Sun below the horizon.
  const Csv now = ReadCsv(dir.Run(kNow));
  ASSERT_EQ(now.rows.size(), 1u);
  EXPECT_GT(std::stod(now.rows[0][now.Column("el_deg")]), 5);
  EXPECT_EQ(now.rows[0].back(), "yes");
  const Csv sun = ReadCsv(dir.Run(With(kNow, {"--target", "sun"})));
  EXPECT_LT(std::stod(sun.rows[0][sun.Column("el_deg")]), 0);
  EXPECT_EQ(sun.rows[0].back(), "no");
}

TEST_F(CliSky, TheHorizonColumnIsTheProfileAtTheMoonsAzimuthAndVisibleClearsIt) {
  const Csv plain = ReadCsv(dir.Run(kWindows));
  const Csv trees = ReadCsv(dir.Run(With(kWindows, {"--horizon", "TREES.TXT"})));
  ASSERT_EQ(trees.rows.size(), plain.rows.size()) << "the table keeps its own rows";
  ASSERT_EQ(trees.header, plain.header);
  const size_t az = trees.Column("az_deg"), el = trees.Column("el_deg"), horizon = trees.Column("horizon_el_deg");
  int visible = 0;
  for (size_t i = 0; i < trees.rows.size(); ++i) {
    const CsvRow& row = trees.rows[i];
    SCOPED_TRACE(row[trees.Column("utc")]);
    const double expected = TreesAt(std::stod(row[az]));
    EXPECT_NEAR(std::stod(row[horizon]), expected, 2e-6);
    EXPECT_EQ(row.back(), std::stod(row[el]) >= expected ? "yes" : "no");
    visible += row.back() == "yes";
    // Every other figure as it was.
    for (size_t c = 0; c + 2 < row.size(); ++c) EXPECT_EQ(row[c], plain.rows[i][c]) << trees.header[c];
  }
  EXPECT_GT(visible, 0);
  EXPECT_LT(visible, static_cast<int>(trees.rows.size()));

  // now the same, for the Moon and for a fixed source.
  for (const auto& args : {kNow, With(kNow, {"--target", "17"})}) {
    const Csv a = ReadCsv(dir.Run(args)), b = ReadCsv(dir.Run(With(args, {"--horizon", "TREES.TXT"})));
    ASSERT_EQ(b.rows.size(), 1u);
    const CsvRow& row = b.rows[0];
    EXPECT_NEAR(std::stod(row[b.Column("horizon_el_deg")]), TreesAt(std::stod(row[b.Column("az_deg")])), 2e-6);
    // The window ahead follows the sky (below); every other figure stays.
    for (size_t c = 0; c + 2 < row.size(); ++c) {
      if (b.header[c].find("window") == std::string::npos) {
        EXPECT_EQ(row[c], a.rows[0][c]) << b.header[c];
      }
    }
  }

  // The printed table keeps its own rule and columns.
  const auto text = [&](const std::vector<std::string>& more) {
    return dir.Run(With({"windows", "--dx", "FN42", "--from", "2024-03-20", "--step", "30"}, more)).out;
  };
  EXPECT_EQ(text({"--horizon", "TREES.TXT", "--refraction", "on"}), text({}));
}

TEST_F(CliSky, NowsWindowAheadClearsTheProfileToo) {
  // At 07:00 on 21 March 2024 the Moon is just up at home and the DX station:
  // a window by the tables' rule, but behind the trees. The window `now`
  // names is the first run of 1-minute rows that clear them.
  const std::vector<std::string> at = {"now", "--dx", "FN42", "--at", "2024-03-21T07:00", "--format", "csv"};
  const Csv open = ReadCsv(dir.Run(at));
  EXPECT_NE(open.rows[0][open.Column("window_end_utc")], "") << "in a window by the tables' rule";
  const Csv trees = ReadCsv(dir.Run(With(at, {"--horizon", "TREES.TXT"})));
  const CsvRow& now = trees.rows.at(0);
  const Csv rows = ReadCsv(dir.Run({"windows", "--dx", "FN42", "--from", "2024-03-21T07:00", "--days", "2", "--step",
                                    "1", "--format", "csv", "--horizon", "TREES.TXT"}));
  const size_t utc = rows.Column("utc"), az = rows.Column("az_deg"), el = rows.Column("el_deg");
  std::string start;
  int length = 0;
  std::string previous;
  for (const CsvRow& row : rows.rows) {
    const bool clears = std::stod(row[el]) >= TreesAt(std::stod(row[az]));
    // Rows a minute apart: a gap is a minute the table left out.
    const auto minuteOf = [](const std::string& t) {
      return std::stoi(t.substr(8, 2)) * 1440 + std::stoi(t.substr(11, 2)) * 60 + std::stoi(t.substr(14, 2));
    };
    const bool follows = !previous.empty() && minuteOf(row[utc]) == minuteOf(previous) + 1;
    if (!start.empty()) {
      if (!clears || !follows) break;
      ++length;
    } else if (clears && row[utc] > "2024-03-21T07:00:00Z") {
      start = row[utc];
      length = 1;
    }
    previous = row[utc];
  }
  ASSERT_FALSE(start.empty());
  EXPECT_EQ(now[trees.Column("window_end_utc")], "");
  EXPECT_EQ(now[trees.Column("next_window_utc")], start);
  EXPECT_EQ(now[trees.Column("next_window_min")], std::to_string(length));
  EXPECT_EQ(now.back(), "no");
}

TEST_F(CliSky, RefractionLiftsTheHomeElevationAlone) {
  const Csv airless = ReadCsv(dir.Run(kWindows));
  const Csv air = ReadCsv(dir.Run(With(kWindows, {"--refraction", "on"})));
  ASSERT_EQ(air.rows.size(), airless.rows.size());
  const size_t el = air.Column("el_deg");
  double lowest = 90, liftAtLowest = 0, highest = -90, liftAtHighest = 0;
  for (size_t i = 0; i < air.rows.size(); ++i) {
    const double before = std::stod(airless.rows[i][el]), lift = std::stod(air.rows[i][el]) - before;
    // Radio refraction: some 0.7 degree at the horizon, 0.1 at 10, 0.01 high up.
    EXPECT_GT(lift, 0.005) << before;
    EXPECT_LT(lift, 0.9) << before;
    if (before < lowest) lowest = before, liftAtLowest = lift;
    if (before > highest) highest = before, liftAtHighest = lift;
    for (size_t c = 0; c + 1 < air.rows[i].size(); ++c) {
      if (c != el) {
        EXPECT_EQ(air.rows[i][c], airless.rows[i][c]) << air.header[c];
      }
    }
  }
  EXPECT_GT(liftAtLowest, 4 * liftAtHighest) << lowest << " " << highest;
  const Csv now = ReadCsv(dir.Run(With(kNow, {"--refraction", "on"})));
  const Csv nowAirless = ReadCsv(dir.Run(kNow));
  EXPECT_GT(std::stod(now.rows[0][now.Column("el_deg")]), std::stod(nowAirless.rows[0][now.Column("el_deg")]));
  EXPECT_EQ(now.rows[0][now.Column("dx_el_deg")], nowAirless.rows[0][now.Column("dx_el_deg")]);
}

TEST_F(CliSky, TheAntennasReachDecidesVisibleToo) {
  dir.Put("SELVCORE.CFG", "antenna_max_el = 20\n");
  const Csv capped = ReadCsv(dir.Run(kWindows));
  const size_t el = capped.Column("el_deg");
  int high = 0;
  for (const CsvRow& row : capped.rows) {
    EXPECT_EQ(row.back(), std::stod(row[el]) <= 20 ? "yes" : "no") << row[el];
    high += std::stod(row[el]) > 20;
  }
  EXPECT_GT(high, 0);
}

TEST_F(CliSky, BadValuesAreToldAndNeverStopTheRows) {
  struct Case {
    std::vector<std::string> more;
    const char* cfg;  // SELVCORE.CFG
    const char* file;  // TREES.TXT
    int status;
    const char* err;
  };
  const Case cases[] = {
      {{"--dx-min-el", "31"}, "", kTrees, 2, "selvcore: --dx-min-el 31: must be a number of degrees from 0 to 30\n"},
      {{"--dx-min-el", "x"}, "", kTrees, 2, "selvcore: --dx-min-el x: must be a number of degrees from 0 to 30\n"},
      {{"--refraction", "yes"}, "", kTrees, 2, "selvcore: --refraction yes: must be on or off\n"},
      {{"--horizon", "NOPE.TXT"}, "", kTrees, 0,
       "selvcore: NOPE.TXT: not found\nselvcore: NOPE.TXT: horizon profile left off, the horizon is flat\n"},
      {{"--horizon", "TREES.TXT"}, "", "0 2\n90 8 9\n\n180 95\n", 0,
       "selvcore: TREES.TXT line 2: not two numbers (azimuth and elevation in degrees)\n"
       "selvcore: TREES.TXT line 4: elevation must be from -5 to 90 degrees\n"
       "selvcore: TREES.TXT: horizon profile left off, the horizon is flat\n"},
      {{}, "dx_min_el = 50\nrefraction = sometimes\nhorizon = ../TREES.TXT\n", kTrees, 0,
       "selvcore: SELVCORE.CFG: horizon = ../TREES.TXT: horizon must name a file in the working directory, "
       "default kept\n"
       "selvcore: SELVCORE.CFG: dx_min_el = 50: dx_min_el must be a number of degrees from 0 to 30, default kept\n"
       "selvcore: SELVCORE.CFG: refraction = sometimes: refraction must be on or off, default kept\n"},
  };
  const Csv plain = ReadCsv(dir.Run(kWindows));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    dir.Put("SELVCORE.CFG", c.cfg);
    dir.Put("TREES.TXT", c.file);
    const CliResult r = dir.Run(With(kWindows, c.more));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.status == 0) {
      EXPECT_EQ(r.out, dir.Run(kWindows).out) << "no profile, the defaults: the rows as they are";
    }
  }
  EXPECT_FALSE(plain.rows.empty());
  // Commands without a sky do not take the options.
  const CliResult sun = dir.Run({"sun", "--horizon", "TREES.TXT"});
  EXPECT_EQ(sun.status, 2);
  EXPECT_EQ(sun.err, "selvcore: option --horizon does not apply to sun\n");
}

}  // namespace
