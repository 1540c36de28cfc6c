// The rows of moon, windows and sun against the console tables' own printed
// report for the same stations and days: the text format line for line, the
// CSV and JSON figures number for number at the printed precision.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/station_arg.h"
#include "cli/table_stream.h"
#include "cli/working_files.h"
#include "cli_run.h"
#include "csv_answer.h"
#include "console/headless.h"
#include "printer/printer_file.h"
#include "shared/state.h"
#include "tables/tables.h"

namespace {

struct Day {
  int year, month, day;
};

// Lines that carry text: the page margins and gap lines of the printer are blank.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& l : Lines(text))
    if (l.find_first_not_of(' ') != std::string::npos) out.push_back(l);
  return out;
}

class CliTables : public ::testing::Test {
 protected:
  CliWorkDir dir;

  // The console table for the days, printing into a file of its own, with
  // the home station of the settings (or `home`) and the DX station as the
  // command line reads them.
  std::string ConsoleReport(void (*table)(), const std::string& home, const std::string& dx, Day first, Day last,
                            int step) {
    const std::string printer = dir.File("console-printer.txt");
    std::filesystem::remove(printer);
    char old[4096];
    if (!::getcwd(old, sizeof old)) return "";
    if (::chdir(dir.path().c_str()) != 0) return "";
    HeadlessConsole console;
    EXPECT_FALSE(LoadSettings());
    EXPECT_TRUE(LoadSettingsText().empty());  // and the ephemeris model it names
    EXPECT_FALSE(LoadSkyTable());
    NamedStation st;
    if (!home.empty()) {
      EXPECT_FALSE(ResolveStation(home, st));
      UseAsHome(st);
    }
    if (!dx.empty()) {
      EXPECT_FALSE(ResolveStation(dx, st));
      UseAsDX(st);
    }
    auto& s = state;
    s.PP = 3;
    s.TopMargin = 2, s.BottomMargin = 2, s.PageLength = 66;
    SetPrinterPath(printer);
    s.YR = first.year, s.MN = first.month, s.DY = first.day;
    s.EMN = last.month, s.NDY = last.day;
    s.GM = StartHours(0, 0);
    s.DT = static_cast<int16_t>(step);
    s.DT1 = step / 60.0;
    console.platform.Esc();  // at the completion prompt
    try {
      table();
    } catch (const ScriptEnded&) {
      ADD_FAILURE() << "the table did not end";
    }
    SetPrinterPath("PRINTER.TXT");
    EXPECT_EQ(::chdir(old), 0);
    const std::string text = dir.Get("console-printer.txt");
    std::filesystem::remove(printer);
    return text;
  }
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The text of a table run: the model's comment line first, then the lines
// the printer writes.
std::vector<std::string> PrintedText(const CliResult& r, const std::string& model) {
  auto lines = TextLines(r.out);
  if (lines.empty()) {
    ADD_FAILURE() << "no output";
    return lines;
  }
  EXPECT_EQ(lines.front(), "# model: " + model);
  lines.erase(lines.begin());
  return lines;
}

TEST_F(CliTables, TextRowsAreThePrintedReportOfTheConsoleTables) {
  const Day first{2024, 3, 20}, last{2024, 3, 21};
  const auto range = std::vector<std::string>{"--from", "2024-03-20", "--to", "2024-03-21", "--step", "10"};
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(), range.begin(), range.end());
    const CliResult r = dir.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return PrintedText(r, "classic");
  };

  const auto moon = TextLines(ConsoleReport(Home_Moon_Calc, "", "", first, last, 10));
  EXPECT_GT(moon.size(), 40u);
  EXPECT_EQ(run({"moon"}), moon);

  const auto sun = TextLines(ConsoleReport(Home_Sun_Calc, "IO91wm", "", first, last, 10));
  EXPECT_GT(sun.size(), 40u);
  EXPECT_EQ(run({"sun", "--home", "IO91wm"}), sun);

  // Three kinds of DX station in one run: a locator, a call sign of the
  // station list, an entry of the station database.
  const auto fn42 = TextLines(ConsoleReport(Home_DX_Calc, "", "FN42", first, last, 10));
  const auto k1abc = TextLines(ConsoleReport(Home_DX_Calc, "", "K1ABC", first, last, 10));
  const auto entry = TextLines(ConsoleReport(Home_DX_Calc, "", "#30", first, last, 10));
  EXPECT_GT(fn42.size(), 30u);
  EXPECT_EQ(run({"windows", "--dx", "FN42", "--dx", "K1ABC", "--dx", "#30"}), Concat(Concat(fn42, k1abc), entry));
}

// Fields of a printed row, split at blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The printed rows of a report: the lines that start with a time hhmm.
std::vector<std::vector<std::string>> PrintedRows(const std::string& report) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& l : TextLines(report)) {
    const auto w = Words(l);
    if (!w.empty() && w[0].size() == 4 && std::isdigit(static_cast<unsigned char>(w[0][0])) &&
        w[0].find_first_not_of("0123456789") == std::string::npos)
      rows.push_back(w);
  }
  return rows;
}

struct Column {
  const char* csv;  // the CSV column
  size_t printed;   // its word in the printed row
  double within;    // the printed value's rounding
};

void ExpectSameFigures(const std::string& csv, const std::string& report, const std::vector<Column>& cols) {
  const auto lines = Lines(csv);
  ASSERT_GT(lines.size(), 1u);
  const auto header = CsvFields(lines[0]);
  const auto printed = PrintedRows(report);
  ASSERT_EQ(lines.size() - 1, printed.size());
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto f = CsvFields(lines[i]);
    ASSERT_EQ(f.size(), header.size()) << lines[i];
    const auto& p = printed[i - 1];
    const std::string utc = f[static_cast<size_t>(std::find(header.begin(), header.end(), "utc") - header.begin())];
    EXPECT_EQ(utc.substr(11, 2) + utc.substr(14, 2), p[0]) << lines[i];
    for (const Column& c : cols) {
      const size_t at = static_cast<size_t>(std::find(header.begin(), header.end(), c.csv) - header.begin());
      ASSERT_LT(at, header.size()) << c.csv;
      ASSERT_LT(c.printed, p.size()) << c.csv;
      const double v = std::stod(f[at]);
      double shown = std::stod(p[c.printed]);
      EXPECT_NEAR(v, shown, c.within) << c.csv << " of " << lines[i];
    }
  }
}

TEST_F(CliTables, CsvFiguresAreTheConsoleTablesFiguresAtFullPrecision) {
  const Day first{2024, 3, 20}, last{2024, 3, 21};
  const std::vector<std::string> range = {"--from", "2024-03-20", "--to", "2024-03-21", "--step", "15",
                                          "--format", "csv"};
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(), range.begin(), range.end());
    const CliResult r = dir.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  };
  // Printed words: the local time may carry a date marker (a word of its
  // own only when it is a blank), so numbers are taken from the right.
  {
    const std::string report = ConsoleReport(Home_DX_Calc, "", "FN42", first, last, 15);
    // UTC local | AZ EL DEC GHA HM-HM | local AZ EL HM-DX POL dB TK
    ExpectSameFigures(run({"windows", "--dx", "FN42"}), report,
                      {{"az_deg", 2, 0.06}, {"el_deg", 3, 0.06}, {"dec_deg", 4, 0.06}, {"gha_deg", 5, 0.06},
                       {"echo_doppler_hz", 6, 1.0}, {"dx_az_deg", 8, 0.06}, {"dx_el_deg", 9, 0.06},
                       {"dx_doppler_hz", 10, 1.0}, {"pol_offset_deg", 11, 0.51}, {"path_loss_db", 12, 0.06},
                       {"sky_temp_k", 13, 0.0}});
  }
  {
    const std::string report = ConsoleReport(Home_Moon_Calc, "", "", first, last, 15);
    ExpectSameFigures(run({"moon"}), report,
                      {{"az_deg", 2, 0.006}, {"el_deg", 3, 0.006}, {"dec_deg", 4, 0.006}, {"gha_deg", 5, 0.006},
                       {"sky_temp_k", 6, 0.0}, {"echo_doppler_hz", 7, 1.0}});
  }
  {
    const std::string report = ConsoleReport(Home_Sun_Calc, "", "", first, last, 15);
    ExpectSameFigures(run({"sun"}), report,
                      {{"az_deg", 2, 0.06}, {"el_deg", 3, 0.06}, {"dec_deg", 5, 0.06}, {"gha_deg", 6, 0.06}});
  }
}

// Both models follow the setting and the command line's choice, the tables
// and the rows alike.
TEST_F(CliTables, TheRowsFollowTheEphemerisModel) {
  const Day first{2024, 3, 20}, last{2024, 3, 20};
  const std::vector<std::string> range = {"--from", "2024-03-20", "--step", "20"};
  auto run = [&](std::vector<std::string> args, const std::string& model) {
    args.insert(args.end(), range.begin(), range.end());
    const CliResult r = dir.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return PrintedText(r, model);
  };
  const auto classic = TextLines(ConsoleReport(Home_DX_Calc, "", "FN42", first, last, 20));
  dir.Put("SELVCORE.CFG", "ephemeris = precise\n");
  const auto precise = TextLines(ConsoleReport(Home_DX_Calc, "", "FN42", first, last, 20));
  ASSERT_NE(precise, classic);
  EXPECT_NE(precise.at(2).find("Precise ephemeris"), std::string::npos) << precise.at(2);  // below the title
  EXPECT_EQ(run({"windows", "--dx", "FN42"}, "precise"), precise);
  EXPECT_EQ(run({"--classic", "windows", "--dx", "FN42"}, "classic"), classic);
  dir.Put("SELVCORE.CFG", "ephemeris = classic\n");
  EXPECT_EQ(run({"windows", "--dx", "FN42"}, "classic"), classic);
  EXPECT_EQ(run({"windows", "--precise", "--dx", "FN42"}, "precise"), precise);
  // The Moon and Sun tables too.
  const auto moonClassic = TextLines(ConsoleReport(Home_Moon_Calc, "", "", first, last, 20));
  dir.Put("SELVCORE.CFG", "ephemeris = precise\n");
  const auto moonPrecise = TextLines(ConsoleReport(Home_Moon_Calc, "", "", first, last, 20));
  const auto sunPrecise = TextLines(ConsoleReport(Home_Sun_Calc, "", "", first, last, 20));
  dir.Put("SELVCORE.CFG", "");
  ASSERT_NE(moonPrecise, moonClassic);
  EXPECT_EQ(run({"--precise", "moon"}, "precise"), moonPrecise);
  EXPECT_EQ(run({"moon"}, "classic"), moonClassic);
  EXPECT_EQ(run({"--precise", "sun"}, "precise"), sunPrecise);
}

}  // namespace
