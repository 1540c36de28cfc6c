// Every way of choosing the DX or the home station, in every order, through
// the whole program: each choice takes effect whatever was chosen before and
// however, and nothing of an earlier station is shown with the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/menu_script.h"

namespace {

// A station position as whole degrees, minutes, seconds.
struct Place {
  int latD, latM, latS;
  char latH;
  int lonD, lonM, lonS;
  char lonH;
  double Latitude() const { return (latH == 'S' ? -1 : 1) * (latD + latM / 60.0 + latS / 3600.0) * M_PI / 180; }
  double Longitude() const { return (lonH == 'W' ? -1 : 1) * (lonD + lonM / 60.0 + lonS / 3600.0) * M_PI / 180; }
  // As the date entry writes it: numbers without leading zeros.
  std::string Line() const {
    return std::to_string(latD) + " " + std::to_string(latM) + " " + std::to_string(latS) + " " + latH + "  " +
           std::to_string(lonD) + " " + std::to_string(lonM) + " " + std::to_string(lonS) + " " + lonH;
  }
};

// What a choice leaves in force.
struct Chosen {
  std::string call;   // the call sign the program keeps (DXCALL or CALL)
  std::string shown;  // the name the date entry shows for the station
  Place place;
  bool noTimeZone;
};

struct Way {
  const char* name;
  void (*script)(Session&);
  Chosen chosen;
};

// Times of the stations: the database carries one, a grid square or the
// call-sign list none.
const Way kDXWays[] = {
    {"database",
     [](Session& s) {
       s.LocationsLine(5);
       s.keys().Type("dl").Enter();
       s.BackToBar();
     },
     {"DL", "DL", {51, 0, 0, 'N', 10, 0, 0, 'E'}, false}},
    {"grid square",
     [](Session& s) {
       s.LocationsLine(3);
       s.keys().Type("jo62").Enter();
       s.BackToBar();
     },
     // JO62LL: 12 57 30 E, 52 28 45 N (centre of the sub-square)
     {"JO62ll", "JO62ll", {52, 28, 45, 'N', 12, 57, 30, 'E'}, true}},
    {"call-sign list",
     [](Session& s) {
       s.LocationsLine(1);
       s.keys().Type("g4xyz").Enter();
       s.BackToBar();
     },
     // IO91wm
     {"G4XYZ", "G4XYZ", {51, 31, 15, 'N', 0, 7, 30, 'W'}, true}},
    {"track call sign",
     [](Session& s) {
       s.TrackF3(0);
       s.keys().Type("ja1exa").Enter();
       s.LeaveTrack();
     },
     // PM95uq
     {"JA1EXA", "JA1EXA", {35, 41, 15, 'N', 139, 42, 30, 'E'}, true}},
    {"track database",
     [](Session& s) {
       s.TrackF3(1);
       s.keys().Type("vk3").Enter();
       s.LeaveTrack();
     },
     {"VK3", "VK3", {37, 48, 36, 'S', 144, 57, 36, 'E'}, false}},
    {"track grid square",
     [](Session& s) {
       s.TrackF3(2);
       s.keys().Type("qf22").Enter();
       s.LeaveTrack();
     },
     // QF22LL; the track names a station it was given as a grid square " Grid"
     {"QF22ll", " Grid", {37, 31, 15, 'S', 144, 57, 30, 'E'}, true}},
};

// Each home way but the settings file asks for the zone, which Enter takes.
const Way kHomeWays[] = {
    {"database",
     [](Session& s) {
       s.LocationsLine(6);
       s.keys().Type("vk3").Enter().Enter();
       s.BackToBar();
     },
     {"VK3", "VK3", {37, 48, 36, 'S', 144, 57, 36, 'E'}, false}},
    {"grid square",
     [](Session& s) {
       s.LocationsLine(4);
       s.keys().Type("jn47").Enter().Enter();
       s.BackToBar();
     },
     {"JN47LL", "JN47LL", {47, 28, 45, 'N', 8, 57, 30, 'E'}, false}},
    {"call-sign list",
     [](Session& s) {
       s.LocationsLine(2);
       s.keys().Type("k1abc").Enter().Enter();
       s.BackToBar();
     },
     // FN42ch
     {"K1ABC", "K1ABC", {42, 18, 45, 'N', 71, 47, 30, 'W'}, false}},
    {"settings file (F4 in the list)",
     [](Session& s) {
       s.LocationsLine(6);
       s.keys().Ext(scan::F(4));
       s.BackToBar();
     },
     {"ZZ1EME", "ZZ1EME", {37, 30, 0, 'S', 145, 5, 0, 'E'}, false}},
};

// The date entry of the Sun table shows both stations as the tables use them.
void OpenDateEntry(Session& s) { s.keys().Type("c").Type("s"); }

std::string Describe(const std::vector<const Way*>& order) {
  std::string d;
  for (const Way* w : order) d += std::string(d.empty() ? "" : " > ") + w->name;
  return d;
}

void ExpectDX(const Chosen& c) {
  EXPECT_EQ(state.DXCALL.str(), c.call);
  EXPECT_NEAR(state.N2, c.place.Latitude(), 1e-9);
  EXPECT_NEAR(state.E2, c.place.Longitude(), 1e-9);
  EXPECT_EQ(state.InvalidDXTime, c.noTimeZone);
  const std::string label = "DX Station .. " + c.shown;
  EXPECT_EQ(ScreenText(40, 5, static_cast<int>(label.size()) + 1), label + " ") << ScreenDump();
  EXPECT_EQ(ScreenText(40, 7, static_cast<int>(c.place.Line().size())), c.place.Line());
}

void ExpectHome(const Chosen& c) {
  EXPECT_EQ(state.CALL.str(), c.call);
  EXPECT_NEAR(state.N1, c.place.Latitude(), 1e-9);
  EXPECT_NEAR(state.E1, c.place.Longitude(), 1e-9);
  EXPECT_EQ(state.InvalidHMTime, c.noTimeZone);
  const std::string label = "Home Station .. " + c.shown;
  EXPECT_EQ(ScreenText(13, 5, static_cast<int>(label.size()) + 1), label + " ") << ScreenDump();
  EXPECT_EQ(ScreenText(13, 7, static_cast<int>(c.place.Line().size())), c.place.Line());
}

// Runs every prefix of every order of `ways`, each as a whole session, and
// checks the station after each step.
template <size_t N>
void EveryOrder(const Way (&ways)[N], size_t length, void (*expect)(const Chosen&), void (*unchanged)()) {
  std::vector<size_t> pick(N);
  for (size_t i = 0; i < N; ++i) pick[i] = i;
  std::vector<std::vector<size_t>> done;
  do {
    std::vector<size_t> order(pick.begin(), pick.begin() + static_cast<std::ptrdiff_t>(length));
    if (std::find(done.begin(), done.end(), order) != done.end()) continue;
    done.push_back(order);
    for (size_t steps = 1; steps <= length; ++steps) {
      std::vector<const Way*> prefix;
      for (size_t i = 0; i < steps; ++i) prefix.push_back(&ways[order[i]]);
      SCOPED_TRACE(Describe(prefix));
      SelvcoreRun run;
      Session session(run.keys);
      for (const Way* w : prefix) w->script(session);
      OpenDateEntry(session);
      ASSERT_FALSE(run.Run().ended);
      ASSERT_EQ(ScreenText(1, 15, 80).find(" DATE INPUT "), 33u) << ScreenDump();
      expect(prefix.back()->chosen);
      unchanged();
    }
  } while (std::next_permutation(pick.begin(), pick.end()));
}

// The four ways of choosing the DX station (the track screen's F3 in each of
// its three forms), every order of four.
TEST(StationChoice, EveryOrderOfTheDXWaysTakesTheLastChoice) {
  const Way ways[3][4] = {
      {kDXWays[0], kDXWays[1], kDXWays[2], kDXWays[3]},
      {kDXWays[0], kDXWays[1], kDXWays[2], kDXWays[4]},
      {kDXWays[0], kDXWays[1], kDXWays[2], kDXWays[5]},
  };
  for (int track = 0; track < 3; ++track) {
    SCOPED_TRACE(kDXWays[3 + track].name);
    EveryOrder(ways[track], 4, ExpectDX, [] { EXPECT_EQ(state.CALL, "ZZ1EME"); });
  }
}

// Every pair of the six concrete DX choices, each way after each other.
TEST(StationChoice, EachDXWayAfterEachOther) {
  EveryOrder(kDXWays, 2, ExpectDX, [] { EXPECT_EQ(state.CALL, "ZZ1EME"); });
}

TEST(StationChoice, EveryOrderOfTheHomeWaysTakesTheLastChoiceAndLeavesTheDXStation) {
  EveryOrder(kHomeWays, 4, ExpectHome, [] {
    EXPECT_EQ(state.DXCALL, "..Nil");
    EXPECT_EQ(state.DXSelected, 0);
    EXPECT_FALSE(state.LocationSelected);
    EXPECT_EQ(ScreenText(40, 5, 20), "DX Station .. ..Nil ");
  });
}

// A choice left with Escape keeps the station chosen before it, as it was.
TEST(StationChoice, AChoiceLeftWithEscapeKeepsTheStationBefore) {
  const struct {
    const char* name;
    void (*abandon)(Session&);
  } abandons[] = {
      {"database", [](Session& s) { s.LocationsLine(5), s.keys().Esc(), s.BackToBar(); }},
      {"grid square", [](Session& s) { s.LocationsLine(3), s.keys().Esc(), s.BackToBar(); }},
      {"call-sign list", [](Session& s) { s.LocationsLine(1), s.keys().Esc(), s.BackToBar(); }},
      {"track call sign", [](Session& s) { s.TrackF3(0), s.keys().Esc(), s.LeaveTrack(); }},
      {"track database", [](Session& s) { s.TrackF3(1), s.keys().Esc(), s.LeaveTrack(); }},
      {"track grid square", [](Session& s) { s.TrackF3(2), s.keys().Esc(), s.LeaveTrack(); }},
  };
  for (const Way& before : kDXWays) {
    for (const auto& a : abandons) {
      SCOPED_TRACE(std::string(before.name) + " > " + a.name + " left with Escape");
      SelvcoreRun run;
      Session session(run.keys);
      before.script(session);
      a.abandon(session);
      OpenDateEntry(session);
      ASSERT_FALSE(run.Run().ended);
      ExpectDX(before.chosen);
    }
  }
}

// A grid square entered after a call-sign lookup: the grid calculator shows
// the grid-only station, nothing of the looked-up one.
TEST(StationChoice, TheGridCalculatorShowsNothingOfTheStationBeforeAGridEntry) {
  for (const Way* before : {&kDXWays[2], &kDXWays[3]}) {
    SCOPED_TRACE(before->name);
    SelvcoreRun run;
    Session session(run.keys);
    before->script(session);
    kDXWays[1].script(session);
    session.LocationsLine(10);
    ASSERT_FALSE(run.Run().ended);
    EXPECT_EQ(ScreenText(25, 18, 26), "Call Sign ... JO62ll      ") << ScreenDump();
    EXPECT_EQ(ScreenText(25, 19, 26), "Location  ... Grid Square ");
    EXPECT_EQ(ScreenText(56, 23, 6), "JO62ll");
  }
}

}  // namespace
