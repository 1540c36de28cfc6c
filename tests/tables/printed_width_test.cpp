// Printed pages of the three tables through the whole program, with the
// longest home names the settings hold and the precise ephemeris past the
// leap seconds it knows (2027): every line fits the 80 columns of the page,
// the model has a heading line of its own below the title, the pages stay
// whole, and the screen says what the star of its mark means.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/pckeys.h"
#include "console/screen.h"
#include "tests/menu/menu_script.h"

namespace {

constexpr int kPageWidth = 80;
constexpr int kPageLines = 68;  // the 11-inch page of printer mode 1

struct Table {
  const char* name;
  void (*keys)(Session&);
  const char* title;
  int modelBelow;      // the model's line under the title line
  const char* indent;  // the title's
};

const Table kTables[] = {
    {"Moon", [](Session& s) { s.keys().Type("c").Type("m").Enter(); }, "MOON LOCATION", 2, ""},
    {"Common EME Windows",
     [](Session& s) {
       s.LocationsLine(5);
       s.keys().Type("dl").Enter();
       s.BackToBar();
       s.keys().Type("c").Type("c").Enter();
     },
     "COMMON MOON WINDOW for UTC", 1, "          "},
    {"Sun", [](Session& s) { s.keys().Type("c").Type("s").Enter(); }, "SUN and MOON for UTC", 1, " "},
};

// Characters of a UTF-8 line (the printer file holds code page 437 as UTF-8).
int Width(const std::string& line) {
  int n = 0;
  for (unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Today (the offered date) printed, at a step of an hour.
std::vector<std::string> PrintedToday(SelvcoreRun& run, const Table& t, const char* config) {
  run.keys.SetNowUtc(2027, 1, 5, 9, 0, 0);
  run.Settings([](CoreState& s) {
    s.CALL = "VK3ABCDE";
    s.QTH = "Mount Glenharro";
    s.DT = 60;
    s.PP = 1;
  });
  TempDir::Put("SELVCORE.CFG", config);
  Session session(run.keys);
  t.keys(session);
  EXPECT_FALSE(run.Run().ended);  // waits at the completion prompt
  EXPECT_NE(ScreenText(1, 24, 40).find("Completed ... "), std::string::npos) << ScreenDump();
  return Lines(TempDir::Get("PRINTER.TXT"));
}

TEST(PrintedWidth, PreciseHeadingsKeepToThePageWithTheModelOnItsOwnLine) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    SelvcoreRun run;
    const auto lines = PrintedToday(run, t, "ephemeris = precise\n");
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines.size() % kPageLines, 0u) << "whole pages";
    size_t title = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(Width(lines[i]), kPageWidth) << "line " << i + 1 << ": " << lines[i];
      if (title == lines.size() && lines[i].find(t.title) != std::string::npos) title = i;
    }
    ASSERT_LT(title + t.modelBelow, lines.size());
    EXPECT_EQ(lines[title + t.modelBelow], t.indent + std::string("Precise ephemeris, UTC past its known leap seconds"));
    EXPECT_EQ(lines[title].find("Precise"), std::string::npos) << lines[title];
    // The screen: the mark, and what its star means beside it.
    EXPECT_EQ(ScreenText(72, 25, 8), "Precise*");
    EXPECT_EQ(ScreenText(38, 25, 33), "* UTC past its known leap seconds");
  }
}

TEST(PrintedWidth, ClassicHeadingsNameNoModel) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    SelvcoreRun run;
    const auto lines = PrintedToday(run, t, "");
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines.size() % kPageLines, 0u);
    for (const std::string& line : lines) {
      EXPECT_LE(Width(line), kPageWidth) << line;
      EXPECT_EQ(line.find("Precise"), std::string::npos) << line;
    }
    EXPECT_EQ(ScreenText(38, 25, 42), std::string(42, ' '));
  }
}

}  // namespace
