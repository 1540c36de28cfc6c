// The start-up order as the operator sees it: settings, options file, clock.
#include <gtest/gtest.h>

#include "config/config.h"
#include "console/crt.h"
#include "console/screen.h"
#include "printer/printer_file.h"
#include "tests/menu/selvcore_harness.h"

namespace {

TEST(Startup, BadOptionLinesAreShownOnceAndThePrinterFileIsUsed) {
  SelvcoreRun run;
  TempDir::Put("SELVCORE.CFG", "unlock = abc\nprinter = reports.txt\nprinter = |lpr\n");
  ASSERT_FALSE(run.Run().ended);
  int shown = 0;
  for (const auto& p : run.keys.pauses)
    if (p.screen.find("SELVCORE.CFG line 1: unlock") != std::string::npos &&
        p.screen.find("SELVCORE.CFG line 3: printer") != std::string::npos)
      ++shown;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(PrinterPath(), "reports.txt");
  EXPECT_EQ(AppConfig().unlock, 357);
  EXPECT_EQ(ScreenText(11, 4, 12), "Calculations") << "then the menu bar as usual";
}

TEST(Startup, UnknownOptionKeysAreShownWithTheBadValues) {
  SelvcoreRun run;
  TempDir::Put("SELVCORE.CFG", "rotater = 127.0.0.1:4533\nunlock = abc\nbogus_key = 3\n");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_TRUE(run.keys.PausedShowing("SELVCORE.CFG line 1: unknown key rotater (rotator?), ignored"));
  EXPECT_TRUE(run.keys.PausedShowing("SELVCORE.CFG line 2: unlock"));
  EXPECT_TRUE(run.keys.PausedShowing("SELVCORE.CFG line 3: unknown key bogus_key, ignored"));
  EXPECT_EQ(ScreenText(11, 4, 12), "Calculations") << "then the menu bar as usual";
}

TEST(Startup, BadHorizonSettingsAndProfileLinesAreShownWithTheOthers) {
  SelvcoreRun run;
  TempDir::Put("SELVCORE.CFG", "antenna_max_el = 95\nrefraction = maybe\nhorizon = TREES.TXT\nunlock = abc\n");
  TempDir::Put("TREES.TXT", "0 2\n90 high\n400 3\n");
  ASSERT_FALSE(run.Run().ended);
  EXPECT_TRUE(run.keys.PausedShowing("SELVCORE.CFG line 4: unlock"));
  // One screen line each, cut at its 80 columns.
  EXPECT_TRUE(run.keys.PausedShowing("SELVCORE.CFG: antenna_max_el = 95: antenna_max_el must be a number of degrees"));
  EXPECT_TRUE(run.keys.PausedShowing("SELVCORE.CFG: refraction = maybe: refraction must be on or off, default kept"));
  EXPECT_TRUE(run.keys.PausedShowing("TREES.TXT line 2: not two numbers"));
  EXPECT_TRUE(run.keys.PausedShowing("TREES.TXT line 3: azimuth must be from 0 to 360 degrees"));
  EXPECT_TRUE(run.keys.PausedShowing("TREES.TXT: horizon profile left off, the horizon is flat"));
  EXPECT_EQ(ScreenText(11, 4, 12), "Calculations") << "then the menu bar as usual";
}

TEST(Startup, NoOptionsFileMeansNoPauseAndTheDefaultPrinter) {
  SelvcoreRun run;
  ASSERT_FALSE(run.Run().ended);
  EXPECT_TRUE(run.keys.pauses.empty());
  EXPECT_EQ(PrinterPath(), "PRINTER.TXT");
}

TEST(Startup, TheComputerClockKindComesFromTheSettings) {
  for (char kind : {'L', 'U'}) {
    SCOPED_TRACE(kind);
    SelvcoreRun run;
    run.Settings(kind == 'L' ? +[](CoreState& s) { s.ComputerTime = 'L'; }
                             : +[](CoreState& s) { s.ComputerTime = 'U'; });
    run.keys.localOffsetSeconds = 3600;  // the system's zone is an hour east
    run.keys.Type("c");
    ASSERT_FALSE(run.Run().ended);
    // 09:15 UTC (the waiting menu lets a minute pass); local time is an hour on.
    EXPECT_EQ(ScreenText(28, 24, 2), kind == 'L' ? "10" : "09");
  }
}

TEST(Startup, TheLoadedPageLayoutIsKeptForUserDefinedPrinting) {
  SelvcoreRun run;
  run.Settings([](CoreState& s) { s.TopMargin = 3, s.BottomMargin = 7, s.PageLength = 64; });
  ASSERT_FALSE(run.Run().ended);
  EXPECT_EQ(state.TopMarginTemp, 3);
  EXPECT_EQ(state.BottomMarginTemp, 7);
  EXPECT_EQ(state.PageLengthTemp, 64);
}

}  // namespace
