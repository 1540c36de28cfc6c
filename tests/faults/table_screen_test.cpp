// A table starts on a clean screen: nothing of the date entry before it
// shows through around or inside its frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/selvcore.h"
#include "console/headless.h"

namespace fs = std::filesystem;

TEST(TableScreen, NothingOfTheDateEntryShowsThrough) {
  char tmpl[] = "/tmp/selv-table-XXXXXX";
  const fs::path dir = ::mkdtemp(tmpl);
  for (const char* name : {"EME0.DAT", "EME1.DAT", "EME2.DAT"})
    fs::copy_file(fs::path(SELV_SOURCE_DIR) / "data" / name, dir / name);
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  {
    HeadlessConsole console;
    console.platform.SetNowUtc(2026, 12, 22, 12, 0, 0);
    // Calculations, Moon Position, compute today's date; the keys run out at the first pause.
    console.platform.Type("cm\r");
    try {
      RunSelvcore(console.platform);
    } catch (const ScriptEnded&) {
    }
    ASSERT_NE(ScreenDump().find("MOON LOCATION"), std::string::npos) << ScreenDump();
    for (int y = 1; y <= 23; ++y) {
      EXPECT_EQ(ScreenText(1, y, 4), "    ") << "row " << y << "\n" << ScreenDump();
      EXPECT_EQ(ScreenText(74, y, 7), "       ") << "row " << y << "\n" << ScreenDump();
    }
  }
  fs::current_path(old);
  fs::remove_all(dir);
}
