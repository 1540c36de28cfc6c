#include "cli/usage.h"

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"

namespace {

constexpr size_t kCommandColumn = 13;  // where a command's text starts
constexpr size_t kOptionColumn = 24;   // where an option's text starts
constexpr size_t kWidth = 79;

constexpr std::string_view kProgramUsage =
    "Usage: selvcore                      the console program\n"
    "       selvcore -C DIR                the console program in DIR\n"
    "       selvcore [-C DIR] [--precise|--classic] COMMAND [OPTIONS]\n"
    "       selvcore COMMAND --help        the options of one command\n"
    "       selvcore --help | -h           this text\n"
    "       selvcore --version             program name and version\n"
    "\n"
    "  -C, --dir DIR   the working directory holding EME0.DAT, EME1.DAT, EME2.DAT,\n"
    "                  EMEDUBUS.TXT and SELVCORE.CFG (default: the current directory)\n"
    "  --precise, --classic  the ephemeris model (default: the ephemeris setting\n"
    "                  of SELVCORE.CFG)\n";

constexpr std::string_view kTimesAndStations =
    "  Times are UTC, ISO 8601 (2024-03-20T21:30, a trailing Z allowed).\n"
    "  STATION: a Maidenhead locator (FN20, FN20xr, FN20xr47), LAT,LON in decimal\n"
    "  degrees north and east positive (optionally LAT,LON,HEIGHT_M), #N for entry\n"
    "  N of EME2.DAT, or a call sign or prefix looked up in EMEDUBUS.TXT, then\n"
    "  EME2.DAT; a call sign found only by its prefix is named on standard error.\n";

constexpr std::string_view kRowEnds =
    "  CSV and JSON rows end with where each station came from and the model\n"
    "  (classic or precise), those of now and windows then with horizon_el_deg and\n"
    "  visible (yes/no: the home station clears its horizon within the antenna's\n"
    "  reach); a text table starts with \"# model: ...\".\n";

// What a command's help says of the ends of its rows: distance has no model,
// grid no station of the command line.
constexpr std::string_view kStationEnds = "  CSV and JSON rows end with where each station came from.\n";

std::string_view RowEnds(const CommandInfo& c) {
  if (c.name == "grid") return {};
  if (c.name == "distance") return kStationEnds;
  return kRowEnds;
}

constexpr std::string_view kExitStatus =
    "Exit status: 0 done, 1 a data file missing or damaged, (--exact) a station\n"
    "not found as typed or (sked) no common window, 2 a usage error.\n"
    "A working directory without EME0.DAT is made ready with: selvcore init\n";

// `head` padded to `column`, or followed by two blanks when it is longer,
// then the lines, each after the first indented to `column`.
void Entry(std::string& out, std::string head, const std::vector<std::string_view>& lines, size_t column) {
  head += head.size() < column ? std::string(column - head.size(), ' ') : std::string("  ");
  out += head;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) out += std::string(column, ' ');
    out += line;
    out += '\n';
    first = false;
  }
  if (lines.empty()) out += '\n';
}

std::string OptionHead(const OptionInfo& o) {
  std::string head = "  --" + std::string(o.name);
  if (!o.value.empty()) head += " " + std::string(o.value);
  return head;
}

// "options: --home --dx ...", wrapped under the command's text.
void OptionList(std::string& out, const CommandInfo& c) {
  std::string line = std::string(kCommandColumn, ' ') + "options:";
  for (std::string_view o : c.options) {
    const std::string word = " --" + std::string(o);
    if (line.size() + word.size() > kWidth) {
      out += line + '\n';
      line = std::string(kCommandColumn + 8, ' ');
    }
    line += word;
  }
  out += line + '\n';
}

bool TakesAny(const CommandInfo& c, std::initializer_list<std::string_view> options) {
  for (std::string_view o : options)
    if (Takes(c, o)) return true;
  return false;
}

}  // namespace

std::string UsageText() {
  std::string out(kProgramUsage);
  out += "\nCommands:\n";
  for (const CommandInfo& c : Commands()) {
    std::string head = "  " + std::string(c.name);
    if (!c.operands.empty()) head += " " + std::string(c.operands);
    Entry(out, head, c.summary, kCommandColumn);
    if (!c.options.empty()) OptionList(out, c);
  }
  out += "\nOptions, each for the commands that list it above:\n";
  for (const OptionInfo& o : CommandOptions()) Entry(out, OptionHead(o), o.help, kOptionColumn);
  out += "\n";
  out += kTimesAndStations;
  out += kRowEnds;
  out += "\n";
  out += kExitStatus;
  return out;
}

std::string CommandHelp(const CommandInfo& c) {
  std::string out = "Usage: selvcore [-C DIR] [--precise|--classic] " + std::string(c.name);
  if (!c.usage.empty()) {
    // A long synopsis goes on the next line.
    out += out.size() + 1 + c.usage.size() > kWidth ? "\n         " : " ";
    out += c.usage;
  }
  out += "\n\n";
  for (std::string_view line : c.summary) out += "  " + std::string(line) + "\n";
  out += "\nOptions:\n";
  for (std::string_view name : c.options)
    if (const OptionInfo* o = FindOption(name)) Entry(out, OptionHead(*o), OptionHelp(c, *o), kOptionColumn);
  if (TakesAny(c, {"home", "dx", "from", "to", "at"})) out += "\n" + std::string(kTimesAndStations);
  if (Takes(c, "format")) out += RowEnds(c);
  out += "\nselvcore --help lists every command.\n";
  return out;
}
