// How the command line reads a station and says what it took: eight-character
// locators at the centre of their square, the source of every station in the
// rows, a call sign that is not found named as the country it falls back to
// (or refused under --exact), and now naming the stations it used.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "csv_answer.h"

namespace {

// The entry number of a prefix in the shipped station database, counted in
// its readable source: one entry a line that is not a comment, from #1.
int EntryOf(const std::string& prefix) {
  std::ifstream in(std::string(SELV_SOURCE_DIR) + "/data/src/stations.txt");
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++n;
    if (line.substr(0, line.find(' ')) == prefix) return n;
  }
  return 0;
}

const char* const kAt = "2024-03-20T20:00";

// Centres worked by hand: field 20 x 10 deg, square 2 x 1 deg, sub-square
// 5 x 2.5 min, extended square 30 x 15 s, and half a step to the centre.
// FN42ch37: east -180 + 5*20 + 4*2 + 2*5' + 3*30" + 15" = -71 deg 48' 15";
// north -90 + 13*10 + 2 + 7*2.5' + 7*15" + 7.5" = 42 deg 19' 22.5".
TEST(CliStations, EightCharacterLocatorsAtTheCentreOfTheirSmallestSquare) {
  struct Case {
    const char *locator, *grid;
    double north, east;
    const char *lat, *lon;
  };
  const Case cases[] = {
      {"FN42ch37", "FN42ch37", 42 + 19 / 60.0 + 22.5 / 3600, -(71 + 48 / 60.0 + 15 / 3600.0), "42:19:22.5 N",
       "71:48:15 W"},
      {"io91WM46", "IO91wm46", 51 + 31 / 60.0 + 37.5 / 3600, -(7 / 60.0 + 45 / 3600.0), "51:31:37.5 N", "0:7:45 W"},
      {"JJ00aa00", "JJ00aa00", 7.5 / 3600, 15 / 3600.0, "0:0:7.5 N", "0:0:15 E"},
      {"AA00AA00", "AA00aa00", -(89 + 59 / 60.0 + 52.5 / 3600), -(179 + 59 / 60.0 + 45 / 3600.0), "89:59:52.5 S",
       "179:59:45 W"},
      {"RR99XX99", "RR99xx99", 89 + 59 / 60.0 + 52.5 / 3600, 179 + 59 / 60.0 + 45 / 3600.0, "89:59:52.5 N",
       "179:59:45 E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locator);
    const CliResult r = RunCli({"grid", c.locator, "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto f = OneCsvRow(r.out);
    EXPECT_EQ(f["grid"], c.grid);
    EXPECT_NEAR(std::stod(f["lat_deg"]), c.north, 1e-6);
    EXPECT_NEAR(std::stod(f["lon_deg"]), c.east, 1e-6);
    EXPECT_EQ(f["lat_dms"], c.lat);
    EXPECT_EQ(f["lon_dms"], c.lon);
  }
  // Seven or nine characters, or a character out of its range, are no locator.
  for (const char* bad : {"FN42ch3", "FN42ch371", "FN42ch3a", "FN42cy37", "FN42chA7"}) {
    SCOPED_TRACE(bad);
    const CliResult r = RunCli({"grid", bad});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "selvcore: " + std::string(bad) + ": not a Maidenhead locator\n");
  }
}

// An eight-character locator as a station is that station, not the country
// of its first letter.
TEST(CliStations, AnEightCharacterLocatorIsTheStationItNames) {
  const CliWorkDir dir;
  const CliResult r = dir.Run({"now", "--at", kAt, "--home", "io91wm46", "--dx", "FN42ch37", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto f = OneCsvRow(r.out);
  EXPECT_EQ(f["dx_call"], "FN42ch37");
  EXPECT_EQ(f["dx_grid"], "FN42ch37");
  EXPECT_EQ(f["dx_source"], "locator");
  EXPECT_NEAR(std::stod(f["dx_lat_deg"]), 42 + 19 / 60.0 + 22.5 / 3600, 1e-6);
  EXPECT_NEAR(std::stod(f["dx_lon_deg"]), -(71 + 48 / 60.0 + 15 / 3600.0), 1e-6);
  EXPECT_EQ(f["home_grid"], "IO91wm46");
  EXPECT_NEAR(std::stod(f["home_lat_deg"]), 51 + 31 / 60.0 + 37.5 / 3600, 1e-6);
  EXPECT_NEAR(std::stod(f["home_lon_deg"]), -(7 / 60.0 + 45 / 3600.0), 1e-6);

  // From the centre of FN42ch to that of FN42ch37: 37.5" of latitude and
  // 45" of longitude at 42.32 deg on the WGS-84 ellipsoid, where a degree of
  // latitude is 111.080 km (M = 6364.35 km) and one of longitude 82.450 km
  // (N cos lat = 6387.83 km x 0.73956): 1.1571 km north, 1.0306 km east,
  // 1.5495 km in all.
  const CliResult d = dir.Run({"distance", "--home", "FN42ch", "--dx", "FN42ch37", "--format", "csv"});
  ASSERT_EQ(d.status, 0) << d.err;
  EXPECT_NEAR(std::stod(OneCsvRow(d.out)["distance_km"]), 1.5495, 0.002);
}

// Every station of a row says where it came from.
TEST(CliStations, EachStationNamesItsSource) {
  const CliWorkDir dir;
  struct Case {
    std::vector<std::string> args;
    const char *field, *source;
  };
  const std::string dl = "database #" + std::to_string(EntryOf("DL"));
  const Case cases[] = {
      {{"--dx", "FN42"}, "dx_source", "locator"},
      {{"--dx", "FN42ch37"}, "dx_source", "locator"},
      {{"--dx", "42.3,-71.8"}, "dx_source", "position"},
      {{"--dx", "k1abc"}, "dx_source", "call list"},
      {{"--dx", "#30"}, "dx_source", "database #30"},
      {{"--dx", "DL"}, "dx_source", dl.c_str()},  // the entry's own call, typed whole
      {{"--home", "G4XYZ"}, "home_source", "call list"},
      {{}, "home_source", "settings"},
      {{}, "dx_source", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"now", "--at", kAt, "--format", "csv", "--exact"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.args.empty() ? "no station" : c.args.back());
    const CliResult r = dir.Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(OneCsvRow(r.out)[c.field], c.source);
  }
  // The table rows and the distance carry the same columns.
  const CliResult moon = dir.Run({"moon", "--from", "2024-03-20", "--step", "720", "--dx", "K1ABC", "--format", "csv"});
  EXPECT_NE(Lines(moon.out).at(1).find(",settings,call list,classic"), std::string::npos) << moon.out;
  auto dist = OneCsvRow(dir.Run({"distance", "--home", "#30", "--dx", "FN42", "--format", "csv"}).out);
  EXPECT_EQ(dist["home_source"], "database #30");
  EXPECT_EQ(dist["dx_source"], "locator");
}

// A call sign that neither list holds falls back to the country of its
// prefix: said on standard error, with the entry taken and where it lies.
TEST(CliStations, ACallSignNotFoundIsNamedAsTheCountryItFallsBackTo) {
  const CliWorkDir dir;
  const std::string k = "#" + std::to_string(EntryOf("K")), dlEntry = "#" + std::to_string(EntryOf("DL"));
  ASSERT_NE(k, "#0");
  const CliResult r = dir.Run({"now", "--at", kAt, "--dx", "K1AB", "--home", "dl9abc", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  // K: 37 deg 36' N, 91 deg 52' 12" W, which is EM47bo; DL: 51 N 10 E, on the
  // corner where JO51aa begins.
  EXPECT_EQ(r.err, "selvcore: --home dl9abc: not in EMEDUBUS.TXT; country entry " + dlEntry +
                       " Germany (DL) at JO51aa\n"
                       "selvcore: --dx K1AB: not in EMEDUBUS.TXT; country entry " + k +
                       " United States (K) at EM47bo\n");
  auto f = OneCsvRow(r.out);
  EXPECT_EQ(f["dx_source"], "country prefix");
  EXPECT_EQ(f["dx_call"], "K");
  EXPECT_EQ(f["dx_grid"], "EM47bo");
  EXPECT_NEAR(std::stod(f["dx_lat_deg"]), 37.6, 1e-6);
  EXPECT_NEAR(std::stod(f["dx_lon_deg"]), -(91 + 52 / 60.0 + 12 / 3600.0), 1e-6);
  EXPECT_EQ(f["home_source"], "country prefix");
  EXPECT_EQ(f["home_call"], "DL");

  // Each command that reads a station says it once.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"windows", "--from", "2024-03-20", "--step", "720", "--dx", "FN42", "--dx", "K1AB"},
        std::vector<std::string>{"chart", "--from", "2024-03-20", "--dx", "K1AB"},
        std::vector<std::string>{"distance", "--dx", "K1AB"}}) {
    SCOPED_TRACE(args.front());
    const CliResult t = dir.Run(args);
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(t.err, "selvcore: --dx K1AB: not in EMEDUBUS.TXT; country entry " + k + " United States (K) at EM47bo\n");
  }

  // Without a station list, a call sign of it is a fallback too.
  std::filesystem::remove(dir.File("EMEDUBUS.TXT"));
  const CliResult none = dir.Run({"now", "--at", kAt, "--dx", "K1ABC"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.err, "selvcore: --dx K1ABC: no EMEDUBUS.TXT; country entry " + k + " United States (K) at EM47bo\n");
}

// --exact takes a station only as typed: any fallback ends the run with
// status 1 and nothing on standard output.
TEST(CliStations, ExactRefusesEveryFallback) {
  const CliWorkDir dir;
  const std::string k = "#" + std::to_string(EntryOf("K"));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"now", "--at", kAt, "--dx", "K1AB"},
        std::vector<std::string>{"moon", "--from", "2024-03-20", "--dx", "K1AB"},
        std::vector<std::string>{"windows", "--from", "2024-03-20", "--dx", "FN42", "--dx", "K1AB"},
        std::vector<std::string>{"sun", "--from", "2024-03-20", "--home", "K1AB"},
        std::vector<std::string>{"chart", "--from", "2024-03-20", "--dx", "K1AB"},
        std::vector<std::string>{"distance", "--home", "K1AB", "--dx", "FN42"}}) {
    std::vector<std::string> exact = args;
    exact.push_back("--exact");
    SCOPED_TRACE(args.front());
    const CliResult r = dir.Run(exact);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("K1AB: not in EMEDUBUS.TXT; country entry " + k + " United States (K)"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("--exact"), std::string::npos) << r.err;
  }
  EXPECT_EQ(dir.Run({"now", "--at", kAt, "--dx", "K1ABC", "--home", "FN42ch37", "--exact"}).status, 0);
  const CliResult valued = dir.Run({"now", "--exact=yes"});
  EXPECT_EQ(valued.status, 2);
  EXPECT_EQ(valued.err, "selvcore: option --exact takes no value\n");
  EXPECT_EQ(dir.Run({"grid", "FN42", "--exact"}).err, "selvcore: option --exact does not apply to grid\n");
}

// now's text form ends with the stations it used and the model, then the
// operator's sky (no profile: no horizon; the Moon is down here).
TEST(CliStations, NowShowsTheStationsItResolved) {
  const CliWorkDir dir;
  const CliResult r = dir.Run({"now", "--at", kAt, "--dx", "K1ABC"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 13u);
  lines.erase(lines.begin(), lines.end() - 13);
  // The home station of EME0.DAT: 37 deg 30' S, 145 deg 05' E, on the edge
  // where QF22nm begins; K1ABC at FN42ch of the station list.
  const std::vector<std::string> expected = {
      "home_call         ZZ1EME",       "home_grid         QF22nm",    "home_lat_deg      -37.50",
      "home_lon_deg      145.08",       "home_source       settings",  "dx_call           K1ABC",
      "dx_grid           FN42ch",       "dx_lat_deg        42.31",     "dx_lon_deg        -71.79",
      "dx_source         call list",    "model             classic",   "horizon_el_deg    -",
      "visible           no",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
