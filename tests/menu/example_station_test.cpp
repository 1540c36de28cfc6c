// The main screen tells a program still running with the shipped example
// station where to set one's own, on a row no menu covers, and says nothing
// once the home station is one's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/colors.h"
#include "console/pckeys.h"
#include "menu/example_station.h"
#include "tests/menu/menu_script.h"

namespace {

const std::string kHint = "Example station: set yours in General Setup, Home Location Change, then Save";

std::string Row23() { return ScreenText(1, 23, 80); }
// Centred as the title is: from column 40 - 76 / 2 = 2.
const std::string kHintRow = " " + kHint + "   ";

// The hint's call sign and place are those of the shipped settings file.
TEST(ExampleStation, IsTheStationOfTheShippedSettings) {
  const std::string bytes = TempDir::Get((std::filesystem::path(SELV_SOURCE_DIR) / "data" / "EME0.DAT").string());
  ASSERT_EQ(bytes.size(), 155u);
  CoreState shipped;
  DecodeSettings(reinterpret_cast<const uint8_t*>(bytes.data()), shipped);
  EXPECT_TRUE(IsExampleStation(shipped));
  CoreState renamed = shipped;
  renamed.CALL = "DL1ABC";
  EXPECT_TRUE(IsExampleStation(renamed)) << "still the example's place";
  CoreState moved = shipped;
  moved.LAD = 52;
  EXPECT_TRUE(IsExampleStation(moved)) << "still the example's call sign";
  moved.CALL = "DL1ABC";
  EXPECT_FALSE(IsExampleStation(moved));
  for (auto change : {+[](CoreState& s) { s.LAM = 31; }, +[](CoreState& s) { s.Lase = 1; },
                      +[](CoreState& s) { s.LAS = 'N'; }, +[](CoreState& s) { s.LOD = 144; },
                      +[](CoreState& s) { s.LOM = 6; }, +[](CoreState& s) { s.Lose = 1; },
                      +[](CoreState& s) { s.LOS = 'W'; }}) {
    CoreState other = renamed;
    change(other);
    EXPECT_FALSE(IsExampleStation(other));
  }
}

TEST(ExampleStation, TheMainScreenNamesItWhereToSetOnesOwn) {
  SelvcoreRun run;
  run.keys.Type("g");  // General Setup open over the main screen
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(Row23(), kHintRow) << ScreenDump();
  EXPECT_EQ(ScreenAttr(2, 23), Attr(LightCyan, Black));
  EXPECT_EQ(ScreenText(31, 1, 17), "ORVEK SELVORANTIS");
  EXPECT_EQ(ScreenText(42, 8, 34), "Home Location Change        ZZ1EME");
  EXPECT_EQ(ScreenText(1, 25, 6), "[Esc] ");
}

TEST(ExampleStation, OnesOwnStationHasNoHint) {
  SelvcoreRun run;
  run.Settings([](CoreState& s) {
    s.CALL = "DL1ABC";
    s.QTH = "Berlin";
    s.LAD = 52, s.LAM = 31, s.Lase = 0, s.LAS = 'N';
    s.LOD = 13, s.LOM = 24, s.Lose = 0, s.LOS = 'E';
    s.GMT = 1;
  });
  run.keys.Type("g");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(Row23(), std::string(80, ' ')) << ScreenDump();
}

// Once a home of one's own is chosen the main screen drops the hint.
TEST(ExampleStation, TheHintGoesWithTheExampleStation) {
  SelvcoreRun run;
  Session session(run.keys);
  session.LocationsLine(4);
  run.keys.Type("jo62ll").Enter().Type("1.0  ").Enter();
  session.BackToBar();
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(state.CALL, "JO62LL");
  EXPECT_EQ(Row23(), std::string(80, ' ')) << ScreenDump();
}

}  // namespace
