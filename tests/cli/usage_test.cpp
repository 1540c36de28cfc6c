// Usage: --help and --version, every kind of bad argument with its one-line
// message and status 2, and missing or damaged data files with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "astro/source_catalogue.h"
#include "cli_run.h"
#include "console/cp437.h"

namespace {

struct BadCase {
  std::vector<std::string> args;
  std::string message;  // part of the one error line
};

TEST(CliUsage, BadArgumentsGiveOneLineNamingThemAndStatusTwo) {
  const CliWorkDir dir;
  ASSERT_EQ(dir.init.status, 0) << dir.init.err;
  const BadCase cases[] = {
      {{"fly"}, "unknown command fly"},
      {{"moon", "--colour", "red"}, "unknown option --colour"},
      {{"moon", "-x"}, "unknown option -x"},
      {{"sun", "--dx", "FN42"}, "option --dx does not apply to sun"},
      {{"moon", "--home", "FN42", "--home", "JO01"}, "option --home given more than once"},
      {{"moon", "--from"}, "option --from needs a value"},
      {{"moon", "--from", "2023-02-29"}, "--from 2023-02-29"},
      {{"moon", "--from", "2024-13-01"}, "--from 2024-13-01"},
      {{"moon", "--from", "2024-03-20T24:00"}, "--from 2024-03-20T24:00"},
      {{"moon", "--from", "20.3.2024"}, "--from 20.3.2024"},
      {{"moon", "--from", "1599-12-31"}, "--from 1599-12-31"},
      {{"now", "--at", "2024-04-31T10:00"}, "--at 2024-04-31T10:00"},
      {{"now", "--at", "2024-04-30T10:00:60"}, "--at 2024-04-30T10:00:60"},
      {{"moon", "--from", "2024-03-20", "--to", "2024-03-19"}, "--to 2024-03-19: lies before --from"},
      {{"moon", "--to", "2024-03-21", "--days", "2"}, "--to and --days cannot be given together"},
      {{"moon", "--days", "0"}, "--days 0"},
      {{"moon", "--step", "0"}, "--step 0: must be whole minutes, 1 to 1440"},
      {{"moon", "--step", "1441"}, "--step 1441: must be whole minutes, 1 to 1440"},
      {{"moon", "--step", "2.5"}, "--step 2.5"},
      {{"moon", "--band", "145"}, "--band 145"},
      {{"moon", "--freq", "-10"}, "--freq -10"},
      {{"moon", "--format", "xml"}, "--format xml: must be text, csv or json"},
      {{"now", "--target", "10"}, "--target 10"},
      {{"now", "--target", "venus"}, "--target venus"},
      {{"now", "--target", "4294967297"}, "--target 4294967297"},
      {{"moon", "--home", "ZZ99"}, "--home ZZ99: not a Maidenhead locator"},
      {{"moon", "--home", "FN20zz"}, "--home FN20zz: not a Maidenhead locator"},
      {{"moon", "--dx", "95,10"}, "--dx 95,10: latitude must lie within -90..90"},
      {{"moon", "--dx", "52,abc"}, "--dx 52,abc: not a position"},
      {{"moon", "--dx", "#0"}, "--dx #0: EME2.DAT has entries #1 to #"},
      {{"moon", "--dx", "#1"}, "--dx #1: entry 1 of EME2.DAT is a heading"},
      {{"moon", "--dx", "Q9QQQ"}, "--dx Q9QQQ: unknown station"},
      {{"windows"}, "windows needs at least one --dx STATION"},
      {{"chart"}, "chart needs a --dx STATION"},
      {{"init", "--format", "csv"}, "option --format does not apply to init"},
      {{"init", "--call", "DL1ABC"}, "init: --call CALL and --home STATION go together"},
      {{"init", "--zone", "1"}, "init: --zone and --band go with --call CALL --home STATION"},
      {{"init", "--call", "DL1ABCDEF", "--home", "JO62"}, "--call DL1ABCDEF: a call sign of 1 to 8 characters"},
      {{"init", "--call", "DL1ABC", "--home", "JO62", "--zone", "1.1"}, "--zone 1.1: must be hours east of Greenwich"},
      {{"init", "--call", "DL1ABC", "--home", "JO62", "--zone", "15"}, "--zone 15: must be hours east of Greenwich"},
      {{"chart", "--dx", "FN42", "--format", "xml"}, "--format xml: must be text, csv or json"},
      {{"chart", "--help", "--bogus"}, "unknown option --bogus"},
      {{"fly", "--help"}, "unknown command fly"},
      {{"distance", "--home", "FN42"}, "distance needs --dx STATION"},
      {{"grid"}, "grid needs one locator"},
      {{"grid", "SS"}, "SS: not a Maidenhead locator"},
      {{"grid", "--to-grid", "FN42"}, "--to-grid FN42: not a position"},
      {{"grid", "FN42", "JO01"}, "grid: unexpected argument JO01"},
      {{"init", "a", "b"}, "init: unexpected argument b"},
      {{"-C", "/nonexistent/folder", "moon"}, "-C /nonexistent/folder: No such file or directory"},
      {{"--home", "FN42", "moon"}, "option --home comes after a command"},
      {{"--precise"}, "--precise and --classic go with a command"},
  };
  for (const BadCase& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const CliResult r = dir.Run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("selvcore: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(CliUsage, HelpListsEveryCommandAndOption) {
  for (const char* flag : {"--help", "-h"}) {
    const CliResult r = RunCli({flag});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const char* word : {"now", "moon", "windows", "sun", "chart", "grid", "distance", "init", "--home", "--dx",
                             "--from", "--to", "--days", "--step", "--at", "--target", "--band", "--freq", "--format",
                             "--to-grid", "-C, --dir", "--precise", "--classic", "--version", "--exact", "--horizon",
                             "--dx-min-el", "--refraction",
                             "Exit status"}) {
      EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
  }
}

// The numbers --target takes, each with the source it names, in --help and in
// the manual page (which writes the Greek Omega as groff's \(*W).
TEST(CliUsage, HelpAndManualListTheTargetNumbers) {
  const std::string help = RunCli({"--help"}).out;
  std::ifstream in(std::string(SELV_BINARY_DIR) + "/man/selvcore.1");
  std::stringstream page;
  page << in.rdbuf();
  ASSERT_FALSE(page.str().empty());
  for (const SourceEntry& e : SourceList()) {
    const std::string name = Cp437ToUtf8(e.name);
    SCOPED_TRACE(name);
    EXPECT_NE(help.find(" " + std::to_string(e.source) + " " + name), std::string::npos);
    std::string roff = name;
    if (roff.rfind("\u03a9", 0) == 0) roff.replace(0, 2, "\\(*W");
    EXPECT_NE(page.str().find(std::to_string(e.source) + " " + roff), std::string::npos) << roff;
  }
}

// Every command and every option, each with a value it could take.
const char* const kCommandNames[] = {"now",    "moon",   "windows", "sun",  "chart", "grid",
                                     "distance", "follow", "skeds",   "sked", "init"};
const std::pair<const char*, const char*> kEveryOption[] = {
    {"home", "FN42"}, {"dx", "FN42"}, {"exact", nullptr}, {"from", "2024-01-01"}, {"to", "2024-01-02"},
    {"days", "2"}, {"step", "10"}, {"at", "2024-01-01T00:00"}, {"target", "moon"}, {"band", "144"},
    {"freq", "144.1"}, {"list", "x"}, {"min-minutes", "5"}, {"first", "home"}, {"format", "csv"},
    {"feed", nullptr}, {"to-grid", "1,2"}, {"call", "DL1ABC"}, {"zone", "1"}, {"horizon", "x"},
    {"dx-min-el", "5"}, {"refraction", "on"}, {"park", nullptr}, {"speed", "60"}};

// Whether the command takes the option, as the program itself decides: the
// option is checked before the two extra words, which stop every command
// before it runs.
bool Accepts(const CliWorkDir& dir, const std::string& command, const char* option, const char* value) {
  std::vector<std::string> args = {command, std::string("--") + option};
  if (value) args.emplace_back(value);
  args.insert(args.end(), {"extra", "words"});
  const CliResult r = dir.Run(args);
  EXPECT_EQ(r.status, 2) << r.err;
  const bool refused = r.err.find("option --" + std::string(option) + " does not apply to " + command) !=
                       std::string::npos;
  if (!refused) {
    EXPECT_NE(r.err.find("unexpected argument"), std::string::npos) << r.err;
  }
  return !refused;
}

// The options of a help text's "  --name" lines.
std::set<std::string> OptionLines(const std::string& text) {
  std::set<std::string> out;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("  --", 0) != 0) continue;
    out.insert(line.substr(4, line.find_first_of(" =", 4) - 4));
  }
  return out;
}

// The "--name" words of a text.
std::set<std::string> OptionWords(const std::string& text) {
  std::set<std::string> out;
  for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
    const size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
    out.insert(text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2));
  }
  return out;
}

// selvcore COMMAND --help lists exactly the options the command takes, and
// so does the command's entry in --help and its row of the README's table.
TEST(CliUsage, EachCommandsHelpListsExactlyTheOptionsItTakes) {
  const CliWorkDir dir;
  const std::string help = RunCli({"--help"}).out;
  std::ifstream in(std::string(SELV_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  ASSERT_FALSE(readme.str().empty());
  for (const char* command : kCommandNames) {
    SCOPED_TRACE(command);
    std::set<std::string> takes;
    for (const auto& [option, value] : kEveryOption)
      if (Accepts(dir, command, option, value)) takes.insert(option);
    EXPECT_FALSE(takes.empty());

    const CliResult own = dir.Run({command, "--help"});
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.err, "");
    EXPECT_EQ(own.out.rfind("Usage: selvcore [-C DIR] [--precise|--classic] " + std::string(command), 0), 0u)
        << own.out;
    EXPECT_EQ(OptionLines(own.out), takes) << own.out;
    // --help after other options too.
    EXPECT_EQ(dir.Run({command, "--format", "csv", "--help"}).out, own.out);

    // The command's entry in --help: from its line to the next command's.
    const size_t at = help.find("\n  " + std::string(command) + " ");
    ASSERT_NE(at, std::string::npos);
    size_t end = at + 1;
    do end = help.find('\n', end) + 1;
    while (end < help.size() && help.compare(end, 13, std::string(13, ' ')) == 0);
    const std::string entry = help.substr(at, end - at);
    const size_t list = entry.find("options:");
    ASSERT_NE(list, std::string::npos) << entry;
    EXPECT_EQ(OptionWords(entry.substr(list)), takes) << entry;

    // Its row of the README's table of commands.
    size_t row = readme.str().find("\n| `" + std::string(command) + "`");
    if (row == std::string::npos) row = readme.str().find("\n| `" + std::string(command) + " ");
    ASSERT_NE(row, std::string::npos);
    const std::string line = readme.str().substr(row + 1, readme.str().find('\n', row + 1) - row - 1);
    EXPECT_EQ(OptionWords(line.substr(line.rfind(" | "))), takes) << line;
  }
}

TEST(CliUsage, VersionIsOneLineWithNameAndVersion) {
  const CliResult r = RunCli({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("selvcore ") + SELV_VERSION + "\n");
}

// Each file a command needs, missing or damaged: status 1 and one line naming it.
TEST(CliUsage, MissingOrDamagedDataFilesGiveStatusOne) {
  struct FileCase {
    std::string file;
    std::string bytes;  // empty: the file is removed
    std::vector<std::string> args;
    std::string message;
  };
  const FileCase cases[] = {
      {"EME0.DAT", "", {"moon"}, "EME0.DAT not found in "},
      {"EME0.DAT", std::string(154, 'x'), {"now"}, "EME0.DAT in "},
      {"EME1.DAT", "", {"moon"}, "EME1.DAT not found in "},
      {"EME1.DAT", std::string(899, '\0'), {"windows", "--dx", "FN42"}, "EME1.DAT in "},
      {"EME2.DAT", "", {"now", "--dx", "#5"}, "EME2.DAT not found in "},
      {"EME2.DAT", std::string(45, '\0'), {"now", "--dx", "G4XXX"}, "EME2.DAT in "},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.file + " " + c.message);
    const CliWorkDir dir;
    if (c.bytes.empty()) {
      std::filesystem::remove(dir.File(c.file));
    } else {
      dir.Put(c.file, c.bytes);
    }
    const CliResult r = dir.Run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    if (c.bytes.empty()) {
      EXPECT_NE(r.err.find("run 'selvcore init'"), std::string::npos) << r.err;
    }
  }
}

// The files a command does not need may be missing.
TEST(CliUsage, CommandsReadOnlyTheFilesTheyNeed) {
  const CliWorkDir dir;
  for (const char* f : {"EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT"}) std::filesystem::remove(dir.File(f));
  EXPECT_EQ(dir.Run({"sun", "--from", "2024-03-20", "--step", "60"}).status, 0);
  EXPECT_EQ(dir.Run({"now", "--target", "sun", "--at", "2024-03-20T12:00"}).status, 0);
  EXPECT_EQ(dir.Run({"distance", "--dx", "FN42"}).status, 0);
  std::filesystem::remove(dir.File("EME0.DAT"));
  EXPECT_EQ(dir.Run({"grid", "FN42"}).status, 0);
  EXPECT_EQ(dir.Run({"distance", "--home", "IO91", "--dx", "FN42"}).status, 0);
}

}  // namespace

namespace {

// Moments at the edges of the calendar are taken, and written back as given.
TEST(CliUsage, MomentsAtCalendarEdgesAreTaken) {
  const CliWorkDir dir;
  const char* const moments[] = {"2024-02-29T23:59:59Z", "2000-02-29T00:00", "1600-01-01", "3000-12-31T23:59:59",
                                 "2023-12-31T23:59:59z"};
  const char* const written[] = {"2024-02-29T23:59:59Z", "2000-02-29T00:00:00Z", "1600-01-01T00:00:00Z",
                                 "3000-12-31T23:59:59Z", "2023-12-31T23:59:59Z"};
  for (size_t i = 0; i < std::size(moments); ++i) {
    SCOPED_TRACE(moments[i]);
    const CliResult r = dir.Run({"now", "--at", moments[i], "--target", "sun", "--format", "csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).at(1).substr(0, 21), std::string(written[i]) + ",");
  }
  EXPECT_EQ(dir.Run({"now", "--at", "2100-02-29"}).status, 2);
  EXPECT_EQ(dir.Run({"now", "--at", "1900-02-29T12:00"}).status, 2);
  // A range over the year's end goes on into the next year.
  const CliResult r = dir.Run({"sun", "--from", "2024-12-31T12:00", "--days", "2", "--step", "720", "--format", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\r\n2025-01-01T00:00:00Z,"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// The commands an option's text begins with ("now, windows, chart: ..."), or
// none when it does not begin so.
std::set<std::string> NamedCommands(const std::string& text) {
  std::set<std::string> named;
  size_t at = 0;
  while (true) {
    const size_t end = text.find_first_of(",:", at);
    if (end == std::string::npos) return {};
    const std::string word = text.substr(at, end - at);
    if (std::find(std::begin(kCommandNames), std::end(kCommandNames), word) == std::end(kCommandNames)) return {};
    named.insert(word);
    if (text[end] == ':') return named;
    at = end + 2;
  }
}

}  // namespace

// An option whose text in --help begins with the commands it is for names
// every one that takes it, and no other.
TEST(CliUsage, AnOptionsTextNamesEveryCommandThatTakesIt) {
  const CliWorkDir dir;
  const std::string help = RunCli({"--help"}).out;
  std::set<std::string> checked;
  for (const auto& [option, value] : kEveryOption) {
    SCOPED_TRACE(option);
    const size_t at = help.find("\n  --" + std::string(option) + " ");
    ASSERT_NE(at, std::string::npos);
    const size_t text = help.find_first_not_of(' ', help.find("  ", at + 4 + std::strlen(option)));
    const std::set<std::string> named = NamedCommands(help.substr(text, help.find('\n', text) - text));
    if (named.empty()) continue;
    std::set<std::string> takes;
    for (const char* command : kCommandNames)
      if (Accepts(dir, command, option, value)) takes.insert(command);
    EXPECT_EQ(named, takes);
    checked.insert(option);
  }
  // Those that several commands share, and so are easily left off one.
  for (const char* shared : {"at", "horizon", "dx-min-el", "refraction"})
    EXPECT_TRUE(checked.count(shared)) << "--" << shared << " begins with the commands that take it";
}

// Where an option means something else for one command, its own help says so.
TEST(CliUsage, ACommandsHelpGivesItsOwnDefaults) {
  const struct {
    const char* command;
    const char* line;  // one line of its help
  } cases[] = {
      {"skeds", "  --days N              the number of days (default 7)"},
      {"moon", "  --days N              the number of days (default 1)"},
      {"chart", "  --days N              the number of days (default 1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const std::vector<std::string> lines = Lines(RunCli({c.command, "--help"}).out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
  }
}

// A command's help speaks of the columns its rows end with only where they do:
// grid names no station and no model, distance names its stations only.
TEST(CliUsage, ACommandsHelpDescribesTheEndsOfItsOwnRows) {
  const std::string grid = RunCli({"grid", "--help"}).out, distance = RunCli({"distance", "--help"}).out;
  EXPECT_EQ(grid.find("came from"), std::string::npos) << grid;
  EXPECT_EQ(grid.find("model"), std::string::npos) << grid;
  EXPECT_NE(distance.find("where each station came from"), std::string::npos) << distance;
  EXPECT_EQ(distance.find("model"), std::string::npos) << distance;
  const CliWorkDir dir;
  const std::string header = Lines(dir.Run({"distance", "--dx", "FN42", "--format", "csv"}).out).at(0);
  EXPECT_EQ(header.substr(header.size() - 21), "home_source,dx_source");
  EXPECT_EQ(Lines(dir.Run({"grid", "FN42", "--format", "csv"}).out).at(0).find("source"), std::string::npos);
}
