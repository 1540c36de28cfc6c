// The planning tables with the precise ephemeris in force: the mark below the
// frame and the note on a printed heading line of its own below the title;
// past the leap seconds the model knows (2027 on) both say that UTC may be a
// second or so off, and the screen says what the mark's star means; the
// table goes on. With the compact theory none of it appears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "table_fixture.h"
#include "tables/tables.h"

namespace {

class PreciseMarkTest : public TableTest {
 protected:
  void TearDown() override {
    UseEphemeris(EphemerisKind::Classic);
    TableTest::TearDown();
  }
  // The printed heading line `below` lines under the first one that names
  // the table.
  void RunOneDay(int year, void (*table)(), const std::string& title, int below) {
    Range(year, 12, 5, 12, 5, 1E-13, 60);
    UserPage(0, 0, 200);
    console.platform.Esc();
    ASSERT_TRUE(Run(table));
    lines = PrinterLines();
    heading.clear();
    for (size_t i = 0; i + below < lines.size(); ++i)
      if (lines[i].find(title) != std::string::npos) {
        heading = lines[i + below];
        break;
      }
  }
  std::vector<std::string> lines;
  std::string heading;
};

TEST_F(PreciseMarkTest, TablesSayWhichEphemerisAndWhenTheLeapSecondsRunOut) {
  struct Table {
    void (*run)();
    const char* title;
    int below;           // the model's line under the title line
    const char* indent;  // as the title's
  };
  const Table tables[] = {{Home_Moon_Calc, "MOON LOCATION", 2, ""},
                          {Home_DX_Calc, "COMMON MOON WINDOW for UTC", 1, "          "},
                          {Home_Sun_Calc, "SUN and MOON for UTC", 1, " "}};
  struct Case {
    EphemerisKind kind;
    int year;
    const char* mark;     // at column 72 of row 25
    const char* meaning;  // of the star, ending at column 70
    const char* note;     // the model's own heading line, after the indent
  };
  const Case cases[] = {
      {EphemerisKind::Classic, 2024, "", "", ""},
      {EphemerisKind::Precise, 2024, "Precise", "", "Precise ephemeris"},
      {EphemerisKind::Precise, 2030, "Precise*", "* UTC past its known leap seconds",
       "Precise ephemeris, UTC past its known leap seconds"},
  };
  const auto padded = [](std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  };
  for (const Table& t : tables) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << t.title << " " << c.year);
      UseEphemeris(c.kind, 0);
      std::remove(printerPath.c_str());
      RunOneDay(c.year, t.run, t.title, t.below);
      EXPECT_EQ(ScreenText(72, 25, 8), padded(c.mark, 8));
      EXPECT_EQ(ScreenText(38, 25, 33), padded(c.meaning, 33));
      ASSERT_FALSE(lines.empty());
      if (c.kind == EphemerisKind::Classic) {
        for (const std::string& line : lines) EXPECT_EQ(line.find("Precise"), std::string::npos) << line;
        continue;
      }
      EXPECT_EQ(heading, t.indent + std::string(c.note));
      for (const std::string& line : lines) {
        if (line.find(t.title) != std::string::npos) {
          EXPECT_EQ(line.find("Precise"), std::string::npos) << line;
        }
      }
    }
  }
}

}  // namespace
