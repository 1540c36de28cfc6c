// While a table prints it runs on without pausing, on the screen as well
// (the three tables alike); through the whole program, every row it prints
// has reached the screen before its page was turned, however fast the rows
// came (the headless clock stands still while a table computes).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/selvcore.h"
#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/menu_script.h"

namespace {

// Records the times of the rows of every frame put on the screen.
class PageWatcher : public Recorder {
 public:
  int timeX = 0, firstRow = 0;  // where the table writes a row's UTC
  std::set<std::string> shown;
  void Present(const Grid& cells, int x, int y, CursorShape shape) override {
    Recorder::Present(cells, x, y, shape);
    for (int row = firstRow; row <= 22; ++row) {
      std::string t;
      for (int i = 0; i < 4; ++i) t += static_cast<char>(cells[static_cast<size_t>((row - 1) * 80 + timeX - 1 + i)].ch);
      if (std::regex_match(t, std::regex("[0-9]{4}"))) shown.insert(t);
    }
  }
};

struct Table {
  const char* name;
  const char* letter;  // on the Calculations menu
  int timeX, firstRow;
  bool needsDx;
  bool polar;  // home at 80 S, where the December Sun stays up all day
};

// The printed rows' times: a row starts with its UTC (the Moon table's after a blank).
std::set<std::string> PrintedTimes(const std::string& text) {
  std::set<std::string> times;
  static const std::regex row("^ ?([0-9]{4}) .*");
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::smatch m;
    const std::string line = text.substr(start, end - start);
    if (std::regex_match(line, m, row)) times.insert(m[1]);
    start = end + 1;
  }
  return times;
}

TEST(PrintingScreen, EveryPrintedRowReachesTheScreenAndNoPausePromptComes) {
  const Table tables[] = {
      {"Moon", "m", 6, 7, false, false},
      {"Common EME Windows", "c", 3, 10, true, false},
      {"Sun", "s", 7, 8, false, true},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    SelvcoreRun run;  // the working folder and the settings
    // The shipped home (37 30 S); a DX station nearby (VK, from the
    // database) shares the Moon whenever the home has it.
    static bool polar;
    polar = t.polar;
    run.Settings([](CoreState& s) {
      if (polar) s.LAD = 80, s.LAM = 0, s.Lase = 0, s.LAS = 'S';
      s.DT = 10;
      s.PP = 1;
    });
    PageWatcher w;
    w.SetNowUtc(2001, 12, 5, 9, 15, 7);
    w.idleLimitMicros = int64_t{60} * 1000000;
    w.timeX = t.timeX;
    w.firstRow = t.firstRow;
    Session session(w);
    if (t.needsDx) {
      session.LocationsLine(5);
      w.Type("vk").Enter();
      session.BackToBar();
    }
    w.Type("c").Type(t.letter).Enter();  // today, from 0000, printed
    try {
      RunSelvcore(w);
    } catch (const ScriptEnded&) {
    }
    EXPECT_NE(ScreenText(1, 24, 40).find("Completed ... "), std::string::npos) << ScreenDump();
    EXPECT_FALSE(w.PausedShowing("[Space] Continue with Pause"));
    const std::set<std::string> printed = PrintedTimes(TempDir::Get("PRINTER.TXT"));
    ASSERT_GE(printed.size(), 40u) << "several screen pages";
    for (const std::string& time : printed) EXPECT_TRUE(w.shown.count(time)) << "row " << time << " never shown";
  }
}

}  // namespace
