// The world offset table: its screen, the borrowed home fields and the
// shifted moment.
#include <string>

#include "astro/angles.h"
#include "console/pckeys.h"
#include "live/live.h"
#include "live/qth_convert.h"
#include "live_test_support.h"

namespace {
class SpatialScreen : public LiveScreen {
 protected:
  SpatialScreen() {
    state.LAD = 52;
    state.LAM = 12;
    state.Lase = 30;
    state.LAS = 'N';
    state.LOD = 0;
    state.LOM = 7;
    state.Lose = 12;
    state.LOS = 'E';
    state.GMT = 1;
    state.N2 = Rad(42.3);
    state.E2 = Rad(-71.1);
  }
  void RunFor(int ms) {
    p.Wait(ms).Esc();
    SpatialCalc();
  }
};

TEST_F(SpatialScreen, FrameHeadsAndLocations) {
  RunFor(700);
  EXPECT_EQ(ScreenText(2, 1, 17), " SPATIAL OFF-SET ");
  EXPECT_EQ(Foreground(2, 1), White);
  EXPECT_EQ(Foreground(1, 1), DarkGray);
  EXPECT_EQ(Cp437ToUtf8(ScreenText(79, 25, 1)), "┘");
  EXPECT_EQ(ScreenText(20, 1, 4), " Az ");
  EXPECT_EQ(ScreenText(33, 1, 6), " Spat ");
  EXPECT_EQ(ScreenText(74, 1, 5), " Spat");
  EXPECT_EQ(ScreenText(2, 25, 10), " Home QTH ");
  EXPECT_EQ(ScreenText(72, 25, 7), " [Esc] ");
  struct Location {
    int x, y;
    const char* text;
    Color colour;
  };
  const Location locations[] = {
      {2, 2, "W2  New York", LightRed},     {40, 2, "LU  Argentina", LightGreen}, {40, 11, "KH6 Hawaii ", LightBlue},
      {40, 12, "FK8 N Caledonia", LightBlue}, {2, 13, "4X4 Israel", Yellow},        {40, 23, "ZS6 S.Africa", Cyan},
      {2, 24, "TF  Iceland", Yellow},       {40, 24, "A22 Botswana", Cyan},       {40, 18, "DU  Philippines", LightMagenta},
  };
  for (const Location& l : locations) {
    const std::string text = l.text;
    EXPECT_EQ(ScreenText(l.x, l.y, static_cast<int>(text.size())), text);
    EXPECT_EQ(Foreground(l.x, l.y), l.colour);
  }
  EXPECT_EQ(ScreenText(40, 1, 7), " LOCAL ");
  EXPECT_EQ(ScreenText(40, 25, 5), " UTC ");
  // Every location shows azimuth, elevation and either an offset or "---"
  // when the Moon is below its horizon.
  int up = 0, down = 0;
  for (int k = 2; k <= 47; ++k) {
    const int row = k % 2 == 0 ? k / 2 + 1 : (k - 1) / 2 + 1;
    const std::string text = ScreenText(k % 2 == 0 ? 18 : 58, row, 20);
    SCOPED_TRACE(testing::Message() << k << " [" << text << "]");
    // Azimuth right-aligned in six, three blanks, the elevation in six.
    EXPECT_EQ(text[3], '.');
    EXPECT_EQ(text.substr(6, 3), "   ");
    EXPECT_EQ(text[12], '.');
    const double el = std::stod(text.substr(9, 6));
    EXPECT_EQ(text.substr(15, 2), "  ");
    if (el > 0) {
      EXPECT_NE(text.substr(17), "---");
      const double offset = std::stod(text.substr(17));
      EXPECT_GT(offset, -90);
      EXPECT_LE(offset, 90);
      ++up;
    } else {
      EXPECT_EQ(text.substr(17), "---");
      ++down;
    }
  }
  EXPECT_GT(up + down, 0);
  EXPECT_EQ(Foreground(18, 2), LightRed);
  // The home line.
  EXPECT_EQ(ScreenText(17, 25, 1), " ");
  EXPECT_EQ(ScreenText(21, 25, 1), ".");
  EXPECT_EQ(Foreground(18, 25), White);
}

TEST_F(SpatialScreen, EscapeGivesEverythingBorrowedBack) {
  state.Source = 1;
  state.CALL = "G4ABC";
  state.QTH = "Cambridge";
  const SharedState before = state;
  RunFor(295);  // part way through the cycle
  EXPECT_EQ(state.LAD, before.LAD);
  EXPECT_EQ(state.LAM, before.LAM);
  EXPECT_EQ(state.Lase, before.Lase);
  EXPECT_EQ(state.LAS, before.LAS);
  EXPECT_EQ(state.LOD, before.LOD);
  EXPECT_EQ(state.LOM, before.LOM);
  EXPECT_EQ(state.Lose, before.Lose);
  EXPECT_EQ(state.LOS, before.LOS);
  EXPECT_EQ(state.CALL, before.CALL);
  EXPECT_EQ(state.QTH, before.QTH);
  EXPECT_EQ(state.GMT, before.GMT);
  EXPECT_EQ(state.N1, before.N1);
  EXPECT_EQ(state.E1, before.E1);
  EXPECT_EQ(state.N2, before.N2);
  EXPECT_EQ(state.E2, before.E2);
  EXPECT_EQ(state.Source, 1);
  EXPECT_EQ(state.SourceName.str(), "Moon");
}

TEST_F(SpatialScreen, ATargetOtherThanTheMoonStillShowsTheMoon) {
  // Opened from the track with a pulsar as target: the cycle starts at that
  // entry, and its positions are the Moon's all the same.
  state.Source = 12;
  RunFor(15);  // one pass: entry 12
  const std::string first = ScreenText(18, 7, 20);
  ResetConsole();
  UsePlatform(p);
  state.Source = 1;
  p.SetNow(p.Now() - 15000);
  RunFor(500);
  EXPECT_EQ(ScreenText(18, 7, 20), first);
}

TEST_F(SpatialScreen, QthConvertSignsByHemisphere) {
  struct Case {
    int lad, lam, las;
    char ns;
    int lod, lom, los;
    char ew;
    double n, e;  // degrees
  };
  const Case cases[] = {
      {42, 40, 0, 'N', 73, 49, 0, 'W', 42 + 40 / 60.0, -(73 + 49 / 60.0)},        // New York
      {22, 16, 0, 'S', 166, 27, 0, 'E', -(22 + 16 / 60.0), 166 + 27 / 60.0},      // New Caledonia
      {50, 26, 45, 'n', 35, 52, 30, 'e', 50 + 26 / 60.0 + 45 / 3600.0, 35 + 52 / 60.0 + 30 / 3600.0},
      {21, 8, 35, 's', 27, 32, 10, 'w', -(21 + 8 / 60.0 + 35 / 3600.0), -(27 + 32 / 60.0 + 10 / 3600.0)},
  };
  for (const Case& c : cases) {
    state.LAD = static_cast<int16_t>(c.lad);
    state.LAM = static_cast<int16_t>(c.lam);
    state.Lase = static_cast<int16_t>(c.las);
    state.LAS = c.ns;
    state.LOD = static_cast<int16_t>(c.lod);
    state.LOM = static_cast<int16_t>(c.lom);
    state.Lose = static_cast<int16_t>(c.los);
    state.LOS = c.ew;
    QTHConvert();
    EXPECT_NEAR(state.N2, Rad(c.n), 1e-9);
    EXPECT_NEAR(state.E2, Rad(c.e), 1e-9);
    EXPECT_EQ(state.N, state.N2);
    EXPECT_EQ(state.E, state.E2);
  }
}

TEST_F(SpatialScreen, ShiftedMomentInLightRed) {
  state.GMT = 0;
  p.SetNowUtc(2001, 12, 5, 10, 20, 5);
  p.Wait(100).Type("+").Wait(50).Type("+").Wait(50).Type("+").Wait(2000);
  RunFor(0);
  EXPECT_EQ(ScreenText(40, 25, 13), " UTC 1050:05 ");
  EXPECT_EQ(Foreground(40, 25), LightRed);
  EXPECT_EQ(ScreenText(56, 25, 12), " 5 Dec 2001 ");
  EXPECT_EQ(ScreenText(40, 1, 15), " LOCAL 1050:05 ");
  EXPECT_EQ(Foreground(40, 1), White);
}

TEST_F(SpatialScreen, PolarMountHomeLineShowsHourAngleAndDeclination) {
  state.AntennaeMount = 2;
  RunFor(700);
  EXPECT_EQ(ScreenText(20, 1, 4), " Az ");
  EXPECT_EQ(ScreenText(28, 1, 4), " El ");
  const double gha = std::stod(ScreenText(18, 25, 6));
  EXPECT_NEAR(gha, FNA(state.MGH), 1.0);  // the last pass moved on by a fraction of a second at most
}
}  // namespace
