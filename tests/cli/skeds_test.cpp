// selvcore skeds and sked through the real binary: the ranking's minutes
// against the chart's days (under the same horizon settings too), list files with bad lines, the sheet's figures
// against `now` at each period start in both orders, the sheet's text for a
// mail, CSV against JSON, and the usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "csv_answer.h"
#include "locations/station_file.h"

namespace {


// The minutes of a chart's day totals ("hh:mm" at column 52 of each day row).
int ChartMinutes(const std::string& chart) {
  int total = 0;
  for (const std::string& line : Lines(chart)) {
    if (line.size() < 10 || line[6] != '/' || line[3] != ' ') continue;
    // Column 52 counts the cells of the day row, some of them wide in UTF-8:
    // the total is the first "hh:mm" after the grid.
    const size_t colon = line.find(':', 10);
    if (colon == std::string::npos || colon < 2) continue;
    total += std::stoi(line.substr(colon - 2, 2)) * 60 + std::stoi(line.substr(colon + 1, 2));
  }
  return total;
}

class CliSkeds : public ::testing::Test {
 protected:
  CliWorkDir dir;
};

TEST_F(CliSkeds, TheRankingsMinutesAreTheChartsDays) {
  for (const char* dx : {"FN42", "JO62"}) {
    SCOPED_TRACE(dx);
    const CliResult chart = dir.Run({"chart", "--dx", dx, "--from", "2001-12-01", "--days", "30"});
    ASSERT_EQ(chart.status, 0) << chart.err;
    const CliResult r = dir.Run({"skeds", "--dx", dx, "--from", "2001-12-01", "--days", "30", "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = CsvRows(r.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::stoi(rows[0].at("total_min")), ChartMinutes(chart.out));
  }
}

// Trees in the north of the southern home station (QF22nm), where its Moon
// stands, and the options of the operator's sky.
const char* const kTrees = "# trees\n0 20\n90 8\n180 2\n270 8\n";
const std::vector<std::string> kSky = {"--horizon", "TREES.TXT", "--refraction", "on", "--dx-min-el", "3"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(CliSkeds, TheRankingsMinutesAreTheChartsDaysUnderTheSameSky) {
  dir.Put("TREES.TXT", kTrees);
  struct Case {
    const char* what;
    std::vector<std::string> options;
    const char* settings;  // SELVCORE.CFG
  };
  const Case cases[] = {
      {"the profile", {"--horizon", "TREES.TXT"}, ""},
      {"the profile, refraction and the DX limit", kSky, ""},
      {"the settings", {}, "horizon = TREES.TXT\nantenna_max_el = 50\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Put("SELVCORE.CFG", c.settings);
    for (const char* dx : {"FN42", "JO62"}) {
      SCOPED_TRACE(dx);
      const std::vector<std::string> days = {"--dx", dx, "--from", "2001-12-01", "--days", "30"};
      const CliResult chart = dir.Run(With(With({"chart"}, days), c.options));
      ASSERT_EQ(chart.status, 0) << chart.err;
      const CliResult r = dir.Run(With(With(With({"skeds"}, days), c.options), {"--format", "csv"}));
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "");
      const auto rows = CsvRows(r.out);
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(std::stoi(rows[0].at("total_min")), ChartMinutes(chart.out));
      // The trees take some of the minutes.
      const auto open = CsvRows(dir.Run(With(With({"skeds"}, days), {"--horizon", "", "--format", "csv"})).out);
      ASSERT_EQ(open.size(), 1u);
      EXPECT_LT(std::stoi(rows[0].at("total_min")), std::stoi(open[0].at("total_min")));
    }
  }
  // The text names what the settings add.
  dir.Put("SELVCORE.CFG", "");
  const auto text = Lines(dir.Run(With({"skeds", "--dx", "FN42", "--from", "2001-12-01"}, kSky)).out);
  ASSERT_GE(text.size(), 6u);
  EXPECT_EQ(text[3], "Horizon settings: profile TREES.TXT, DX at least 3 deg, refraction on");
  EXPECT_EQ(text[4].substr(0, 6), "DX    ");
}

TEST_F(CliSkeds, SettingsThatChangeNothingLeaveEveryOutputAsItWas) {
  const std::vector<std::vector<std::string>> commands = {
      {"skeds", "--dx", "FN42", "--dx", "JO62", "--from", "2001-12-01"},
      {"sked", "--dx", "FN42", "--at", "2001-12-01T10:30"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.front());
    for (const char* format : {"text", "csv"}) {
      const CliResult plain = dir.Run(With(command, {"--format", format}));
      ASSERT_EQ(plain.status, 0) << plain.err;
      const CliResult same = dir.Run(
          With(command, {"--format", format, "--horizon", "", "--refraction", "off", "--dx-min-el", "0"}));
      EXPECT_EQ(same.status, 0) << same.err;
      EXPECT_EQ(same.out, plain.out);
    }
  }
}

TEST_F(CliSkeds, TheSheetUnderTheSkyIsNowsUnderIt) {
  dir.Put("TREES.TXT", kTrees);
  const CliResult r = dir.Run(With({"sked", "--dx", "FN42", "--at", "2001-12-01T10:30", "--format", "csv"}, kSky));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto periods = CsvRows(r.out);
  ASSERT_GT(periods.size(), 10u);
  const auto open = CsvRows(dir.Run({"sked", "--dx", "FN42", "--at", "2001-12-01T10:30", "--format", "csv"}).out);
  ASSERT_FALSE(open.empty());
  EXPECT_NE(periods.front().at("window_start_utc"), open.front().at("window_start_utc"));
  const auto nowAt = [&](const std::string& utc) {
    const auto rows = CsvRows(dir.Run(With({"now", "--dx", "FN42", "--at", utc, "--format", "csv"}, kSky)).out);
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? std::map<std::string, std::string>{} : rows[0];
  };
  // The home elevation apparent as now has it; the Moon over the trees at
  // home and at least 3 degrees up at the DX station throughout.
  for (size_t i : {size_t{0}, size_t{1}, periods.size() / 2, periods.size() - 1}) {
    const auto& p = periods[i];
    SCOPED_TRACE(p.at("period_start_utc"));
    const auto now = nowAt(p.at("period_start_utc"));
    EXPECT_EQ(p.at("home_el_deg"), now.at("el_deg"));
    EXPECT_EQ(p.at("dx_el_deg"), now.at("dx_el_deg"));
    EXPECT_EQ(now.at("visible"), "yes");
    EXPECT_GE(std::stod(now.at("dx_el_deg")), 3);
  }
  // The minute before the window does not count: home behind the trees or
  // the DX station too low.
  const std::string start = periods.front().at("window_start_utc");
  const int hour = std::stoi(start.substr(11, 2)), minute = std::stoi(start.substr(14, 2));
  ASSERT_GT(hour * 60 + minute, 0);
  const int m = hour * 60 + minute - 1;
  const std::string before = start.substr(0, 11) + (m / 60 < 10 ? "0" : "") + std::to_string(m / 60) + ":" +
                             (m % 60 < 10 ? "0" : "") + std::to_string(m % 60);
  const auto now = nowAt(before);
  EXPECT_TRUE(now.at("visible") == "no" || std::stod(now.at("dx_el_deg")) < 3) << before;
  const auto text = Lines(dir.Run(With({"sked", "--dx", "FN42", "--at", "2001-12-01T10:30"}, kSky)).out);
  ASSERT_GT(text.size(), 5u);
  EXPECT_EQ(text[4], "Horizon  profile TREES.TXT, DX at least 3 deg, refraction on");
}

TEST_F(CliSkeds, TheStationListAndTheOperatorsEntriesByDefault) {
  // An entry of the operator's own after the shipped 420.
  auto members = std::make_unique<MemberArray>();
  int16_t membership = 0;
  ASSERT_EQ(ParseStationFile(dir.Get("EME2.DAT"), *members, membership), FileOk);
  ASSERT_EQ(membership, 420);
  Member& own = (*members)[421];
  own.RecKind = Active;
  own.DXCALL = "W1XYZ";
  own.DXQTH = "Boston";
  own.DXLAD = 42, own.DXLAM = 21, own.DXLAS = 'N';
  own.DXLOD = 71, own.DXLOM = 4, own.DXLOS = 'W';
  own.DXGMT = -5;
  dir.Put("EME2.DAT", BuildStationFile(*members, 421));
  const CliResult r = dir.Run({"skeds", "--from", "2001-12-01"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "# model: classic");
  EXPECT_EQ(lines[1], "Skeds of ZZ1EME (QF22nm) on 144 MHz, 2001-12-01 to 2001-12-07 UTC");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  // Every 144 MHz station of the shipped EMEDUBUS.TXT, SM5EXA (no grid
  // square) last with why.
  std::string calls;
  for (size_t i = 5; i < lines.size(); ++i) calls += lines[i].substr(0, lines[i].find(' ')) + " ";
  for (const char* call : {"K1ABC", "G4XYZ", "VK2EXA", "W1XYZ", "SM5EXA"})
    EXPECT_NE(calls.find(call), std::string::npos) << call;
  EXPECT_EQ(lines.back(), "SM5EXA     no usable position: EMEDUBUS.TXT gives no grid square");

  const CliResult csv = dir.Run({"skeds", "--from", "2001-12-01", "--format", "csv"});
  EXPECT_EQ(Lines(csv.out).at(0),
            "dx,windows,total_min,longest_start_utc,longest_min,best_day,best_el_deg,best_degradation_db,dx_grid,note,"
            "home_source,dx_source,model");
  // Most minutes first.
  const auto rows = CsvRows(csv.out);
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& row : rows) {
    if (row.at("dx") != "W1XYZ") continue;
    EXPECT_EQ(row.at("dx_source"), "database #421");
  }
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].at("total_min").empty()) continue;
    EXPECT_GE(std::stoi(rows[i - 1].at("total_min")), std::stoi(rows[i].at("total_min")));
  }
}

TEST_F(CliSkeds, AStationWithoutAWindowIsListedLastWithNone) {
  // QF22nm's antipode: the Moon is never up at both.
  const CliResult r = dir.Run({"skeds", "--dx", "37.5,-34.916667", "--dx", "FN42", "--from", "2001-12-01", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("dx"), "FN42ll");
  EXPECT_EQ(rows[1].at("windows"), "0");
  EXPECT_EQ(rows[1].at("total_min"), "0");
  EXPECT_EQ(rows[1].at("note"), "none");
  EXPECT_EQ(rows[1].at("best_day"), "");
  const CliResult text = dir.Run({"skeds", "--dx", "37.5,-34.916667", "--from", "2001-12-01"});
  EXPECT_EQ(Lines(text.out).back().substr(11), "none");
}

TEST_F(CliSkeds, AListFileWithBadLinesRanksTheRest) {
  dir.Put("mylist.txt",
          "# my weekend list\n"
          "FN42\n"
          "ZZ99\n"
          "\n"
          "52.1,200\r\n"
          "  K1ABC  \n"
          "#421\n");
  const CliResult r = dir.Run({"skeds", "--list", "mylist.txt", "--from", "2001-12-01", "--format", "csv"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("selvcore: mylist.txt:3: ZZ99: not a Maidenhead locator"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("selvcore: mylist.txt:5: 52.1,200: latitude must lie within"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("selvcore: mylist.txt:7: #421: EME2.DAT has entries #1 to #"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("selvcore: --list mylist.txt: 3 lines named no station and were left out"), std::string::npos)
      << r.err;
  std::vector<std::string> ranked;
  for (const auto& row : CsvRows(r.out)) ranked.push_back(row.at("dx") + " " + row.at("dx_source"));
  std::sort(ranked.begin(), ranked.end());
  EXPECT_EQ(ranked, (std::vector<std::string>{"FN42ll locator", "K1ABC call list"}));

  const CliResult missing = dir.Run({"skeds", "--list", "nothere.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "selvcore: --list nothere.txt: cannot be read\n");
}

// A note after a station, as in the horizon profile and the settings file, is
// a comment too: the station is the one before it, not a longer call sign
// taken for its country.
TEST_F(CliSkeds, AListLineMayEndWithAComment) {
  dir.Put("mylist.txt",
          "K1ABC   # Alex, weekends\n"
          "FN42ch37\t# on the hill\n"
          "#5 #the fifth entry\n"
          "#6#\n");
  const CliResult r = dir.Run({"skeds", "--list", "mylist.txt", "--exact", "--from", "2001-12-01", "--format", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> ranked;
  for (const auto& row : CsvRows(r.out)) ranked.push_back(row.at("dx") + " " + row.at("dx_source"));
  std::sort(ranked.begin(), ranked.end());
  ASSERT_EQ(ranked.size(), 4u);
  const auto has = [&](const std::string& end) {
    return std::any_of(ranked.begin(), ranked.end(), [&](const std::string& s) {
      return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    });
  };
  EXPECT_TRUE(has("FN42ch37 locator"));
  EXPECT_TRUE(has("K1ABC call list"));
  EXPECT_TRUE(has(" database #5"));
  EXPECT_TRUE(has(" database #6"));
}

TEST_F(CliSkeds, ACallFoundOnlyByItsPrefixUnderExact) {
  dir.Put("list.txt", "G9ZZZ\nFN42\n");
  const CliResult named = dir.Run({"skeds", "--list", "list.txt", "--from", "2001-12-01", "--format", "csv"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_NE(named.err.find("list.txt:1: G9ZZZ: not in EMEDUBUS.TXT; country entry"), std::string::npos) << named.err;
  EXPECT_EQ(CsvRows(named.out).size(), 2u);
  const CliResult exact = dir.Run({"skeds", "--exact", "--list", "list.txt", "--from", "2001-12-01", "--format", "csv"});
  EXPECT_EQ(exact.status, 1);
  EXPECT_EQ(CsvRows(exact.out).size(), 1u);
}

TEST_F(CliSkeds, TheSheetsFiguresAreNowsAtEachPeriodStart) {
  for (const char* first : {"home", "dx"}) {
    SCOPED_TRACE(first);
    const CliResult r =
        dir.Run({"sked", "--dx", "FN42", "--at", "2001-12-01T10:30", "--first", first, "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto periods = CsvRows(r.out);
    ASSERT_GT(periods.size(), 10u);
    const std::string start = periods.front().at("window_start_utc"), end = periods.front().at("window_end_utc");
    EXPECT_LE(start, "2001-12-01T10:30:00Z");
    EXPECT_GT(end, "2001-12-01T10:30:00Z");
    for (size_t i = 0; i < periods.size(); ++i) {
      const auto& p = periods[i];
      // 1-minute periods (the shipped setting): first periods at even minutes.
      const int minute = std::stoi(p.at("period_start_utc").substr(14, 2));
      EXPECT_EQ(p.at("period"), minute % 2 == 0 ? "1" : "2");
      EXPECT_EQ(p.at("tx"), (p.at("period") == "1") == (std::string(first) == "home") ? "home" : "dx");
      EXPECT_EQ(p.at("first_rule"), "first_option");
      if (i >= 3 && i + 2 < periods.size()) continue;  // the first three and the last two against now
      SCOPED_TRACE(p.at("period_start_utc"));
      const auto now = CsvRows(dir.Run({"now", "--dx", "FN42", "--at", p.at("period_start_utc"), "--format", "csv"}).out);
      const auto fromDx =
          CsvRows(dir.Run({"now", "--home", "FN42", "--at", p.at("period_start_utc"), "--format", "csv"}).out);
      ASSERT_EQ(now.size(), 1u);
      ASSERT_EQ(fromDx.size(), 1u);
      EXPECT_EQ(p.at("home_el_deg"), now[0].at("el_deg"));
      EXPECT_EQ(p.at("dx_el_deg"), now[0].at("dx_el_deg"));
      EXPECT_EQ(p.at("home_echo_doppler_hz"), now[0].at("echo_doppler_hz"));
      EXPECT_EQ(p.at("dx_doppler_hz"), now[0].at("dx_doppler_hz"));
      EXPECT_EQ(p.at("pol_offset_deg"), now[0].at("pol_offset_deg"));
      EXPECT_EQ(p.at("dx_echo_doppler_hz"), fromDx[0].at("echo_doppler_hz"));
    }
  }
}

TEST_F(CliSkeds, TheSheetsTextIsForAMail) {
  const CliResult r = dir.Run({"sked", "--dx", "K1ABC", "--at", "2001-12-01T10:30"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[0], "# model: classic");
  EXPECT_EQ(lines[1], "EME sked ZZ1EME (QF22nm) - K1ABC (FN42ch), 144 MHz");
  EXPECT_EQ(lines[2].substr(0, 9), "Window   ");
  EXPECT_EQ(lines[5], "TX 1st   ZZ1EME (by the transmit sequence setting), 2nd K1ABC");
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 72u) << line;
    for (char c : line) EXPECT_TRUE(c >= 32 && c <= 126) << line;
  }
  // As many period lines as CSV rows.
  const auto csv = CsvRows(dir.Run({"sked", "--dx", "K1ABC", "--at", "2001-12-01T10:30", "--format", "csv"}).out);
  const size_t periodLines =
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.size() > 8 && l[2] == ':' && l[5] == ':'; });
  EXPECT_EQ(periodLines, csv.size());
}

// A heading line longer than a mail's 72 columns goes on under itself: nothing
// of the rule the window was found by is lost.
TEST_F(CliSkeds, TheSheetsLongLinesWrapAndKeepEveryWord) {
  dir.Put("SELVCORE.CFG", "antenna_max_el = 60.5\n");
  dir.Put("THE_HOMESTEADS_WINTER_HORIZON.TXT", "0 1\n");
  const CliResult r = dir.Run({"sked", "--dx", "FN42ch37", "--at", "2001-12-01T10:30", "--horizon",
                               "THE_HOMESTEADS_WINTER_HORIZON.TXT", "--dx-min-el", "12.5", "--refraction", "on",
                               "--freq", "1296.123456"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  std::string heading;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 72u) << line;
    if (line.rfind("UTC ", 0) == 0) break;
    heading += line + "\n";
  }
  const auto wrapped = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Horizon  ", 0) == 0; });
  ASSERT_NE(wrapped, lines.end()) << r.out;
  ASSERT_NE(wrapped + 1, lines.end());
  EXPECT_EQ((wrapped + 1)->substr(0, 9), std::string(9, ' ')) << "the rest under the first line's text";
  std::string rule = wrapped->substr(9) + " " + (wrapped + 1)->substr(9);
  EXPECT_NE(rule.find("HORIZON.TXT, home at most 60.5 deg, DX at least 12.5 deg, refraction on"), std::string::npos)
      << heading;
  EXPECT_NE(heading.find("Doppler  Hz at 1296.123456 MHz: each station's own echo, and"), std::string::npos) << heading;
  EXPECT_NE(heading.find("ZZ1EME-FN42ch37"), std::string::npos) << heading;
}

TEST_F(CliSkeds, CsvAndJsonHoldTheSameRows) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"skeds", "--from", "2001-12-01", "--dx", "FN42", "--dx", "JO62"},
        std::vector<std::string>{"sked", "--dx", "FN42", "--at", "2001-12-01T10:30"}}) {
    SCOPED_TRACE(args.front());
    auto csvArgs = args, jsonArgs = args;
    csvArgs.insert(csvArgs.end(), {"--format", "csv"});
    jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
    const auto rows = CsvRows(dir.Run(csvArgs).out);
    const auto json = Lines(dir.Run(jsonArgs).out);
    ASSERT_EQ(json.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
      for (const auto& [name, value] : rows[i]) {
        const std::string text = "\"" + name + "\":\"" + value + "\"", number = "\"" + name + "\":" + value;
        EXPECT_TRUE(json[i].find(text) != std::string::npos || json[i].find(number + ",") != std::string::npos ||
                    json[i].find(number + "}") != std::string::npos || (value.empty() && json[i].find("\"" + name + "\":null") != std::string::npos))
            << name << " in " << json[i];
      }
  }
}

TEST_F(CliSkeds, UsageErrorsAndNoWindow) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{"skeds", "--from", "2001-12-01T10:00"}, 2, "--from takes a date"},
      {{"skeds", "--min-minutes", "-3"}, 2, "--min-minutes -3: must be whole minutes, 0 to 1440"},
      {{"skeds", "--days", "400"}, 2, "--days 400: must be a whole number of days, 1 to 366"},
      {{"skeds", "--dx", "ZZ99"}, 2, "--dx ZZ99: not a Maidenhead locator"},
      {{"skeds", "--at", "2001-12-01"}, 2, "option --at does not apply to skeds"},
      {{"sked", "--at", "2001-12-01"}, 2, "sked needs a --dx STATION"},
      {{"sked", "--dx", "FN42", "--first", "east"}, 2, "--first east: must be home or dx"},
      {{"sked", "--dx", "FN42", "--dx", "JO62"}, 2, "option --dx given more than once"},
      {{"skeds", "--dx-min-el", "31"}, 2, "--dx-min-el 31: must be a number of degrees from 0 to 30"},
      {{"sked", "--dx", "FN42", "--refraction", "maybe"}, 2, "--refraction maybe: must be on or off"},
      {{"sked", "--dx", "37.5,-34.916667", "--at", "2001-12-01"}, 1,
       "no common window of ZZ1EME and HM27mm in the 31 days from 2001-12-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliResult r = dir.Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
