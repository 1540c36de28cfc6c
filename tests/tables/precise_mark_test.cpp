// The planning tables with the precise ephemeris in force: the mark below the
// frame and the note in the printed heading line; past the leap seconds the
// model knows (2027 on) both say that UTC may be a second or so off, and the
// table goes on. With the compact theory neither appears.
#include <gtest/gtest.h>

#include <string>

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
  // The first printed heading line that names the table, and the mark.
  void RunOneDay(int year, void (*table)(), const std::string& title) {
    Range(year, 12, 5, 12, 5, 1E-13, 60);
    UserPage(0, 0, 200);
    console.platform.Esc();
    ASSERT_TRUE(Run(table));
    heading.clear();
    for (const std::string& line : PrinterLines())
      if (heading.empty() && line.find(title) != std::string::npos) heading = line;
  }
  std::string heading;
};

TEST_F(PreciseMarkTest, TablesSayWhichEphemerisAndWhenTheLeapSecondsRunOut) {
  struct Table {
    void (*run)();
    const char* title;
  };
  const Table tables[] = {{Home_Moon_Calc, "MOON LOCATION"},
                          {Home_DX_Calc, "COMMON MOON WINDOW for UTC"},
                          {Home_Sun_Calc, "SUN and MOON for UTC"}};
  struct Case {
    EphemerisKind kind;
    int year;
    const char* mark;  // at column 72 of row 25
    const char* note;  // ending the printed heading line
  };
  const Case cases[] = {
      {EphemerisKind::Classic, 2024, "", ""},
      {EphemerisKind::Precise, 2024, "Precise", "  Precise ephemeris"},
      {EphemerisKind::Precise, 2030, "Precise*", "  Precise ephemeris, UTC past its known leap seconds"},
  };
  for (const Table& t : tables) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << t.title << " " << c.year);
      UseEphemeris(c.kind, 0);
      std::remove(printerPath.c_str());
      RunOneDay(c.year, t.run, t.title);
      const std::string mark = ScreenText(72, 25, 8);
      EXPECT_EQ(mark, c.mark + std::string(8 - std::string(c.mark).size(), ' '));
      ASSERT_FALSE(heading.empty());
      const std::string note = c.note;
      EXPECT_EQ(heading.substr(heading.size() - note.size()), note) << heading;
      if (note.empty()) {
        EXPECT_EQ(heading.find("Precise"), std::string::npos) << heading;
      }
    }
  }
}

}  // namespace
