#include "cli/command_table.h"

#include <algorithm>
#include <utility>

#include "cli/commands.h"

// One row per option and per command, so that a new one is a line of its own.
const std::vector<OptionInfo>& CommandOptions() {
  static const std::vector<OptionInfo> kOptions = {
      {"home", "STATION", {"the home station (default: the one of EME0.DAT)"}},
      {"dx", "STATION", {"the DX station (windows, skeds: several allowed)"}},
      {"exact", "", {"refuse (status 1) a call sign found only by the", "country of its prefix, instead of naming it"}},
      {"from", "DATE[THH:MM]", {"first day and start time (default: today, 00:00)"}},
      {"to", "DATE", {"last day, or"}},
      {"days", "N", {"the number of days (default 1)"}},
      {"step", "MINUTES", {"1-1440 (default: the interval setting)"}},
      {"at",
       "DATE[THH:MM[:SS]]",
       {"now, chart, follow, sked: the moment of now, the one", "chart marks, the start of follow's clock, the one",
        "whose window sked writes (or the next after it)"}},
      {"target",
       "moon|sun|N",
       {"N: a number of the source list (default moon):", "1 Moon, 2 Sun, 3 Aquarius, 4 Leo, 5 Pictor,",
        "6 Cassiopeia, 7 Sagittarius, 8 Cygnus, 9 \u03a9M17,", "12 P1641, 13 P1831, 14 P1858, 15 P1354, 16 Orion M42,",
        "17 Taurus A, 18 Centaurus A, 19 Virgo, 20 Perseus A"}},
      {"band", "MHz", {"50 144 432 1296 2304 3300 5600 10000 24000", "(default: the band setting)"}},
      {"freq", "MHz", {"any frequency: the Doppler figures at that frequency"}},
      {"list", "FILE", {"skeds: one STATION a line (\"#\" comments)"}},
      {"min-minutes", "M", {"skeds: leave out windows shorter than M minutes"}},
      {"first",
       "home|dx",
       {"sked: who transmits in the 1st periods (default: the", "Tx setting, else the station further east)"}},
      {"format", "text|csv|json", {"default text; csv has a header line, json gives one", "object per line"}},
      {"feed", "", {"follow: the feed's JSON object of each second on", "standard output, the event lines on standard error"}},
      {"park", "", {"follow: park the antenna (rotator_park) on SIGINT or", "SIGTERM before ending"}},
      {"speed",
       "N",
       {"follow: the program's clock N times as fast from --at", "(1-3600, default 1): a dry run of a pass or a week"}},
      {"horizon",
       "FILE",
       {"now, windows, chart, skeds, sked: the home station's", "horizon profile (\"AZ EL\" lines), over the horizon",
        "setting"}},
      {"dx-min-el",
       "DEG",
       {"now, windows, chart, skeds, sked: the elevation the", "DX station needs, 0-30, over the dx_min_el setting"}},
      {"refraction",
       "on|off",
       {"now, windows, chart, skeds, sked: the home elevation", "apparent (radio refraction), over the refraction",
        "setting"}},
      {"to-grid", "LAT,LON", {"grid: the grid square of a position instead"}},
      {"call", "CALL", {"init: the home station's call sign (at most 8", "characters)"}},
      {"zone",
       "HOURS",
       {"init: the home station's UTC zone, hours east of", "Greenwich (1 for Berlin, -5 for Boston; -12 to 14 in",
        "quarter hours); asked for on a terminal when not given"}},
  };
  return kOptions;
}

namespace {

CommandInfo Cmd(std::string_view name, Outcome (*run)(const Invocation&), std::string_view operands,
                std::string_view usage, std::vector<std::string_view> summary, std::vector<std::string_view> options,
                bool severalDx = false, int maxOperands = 0, std::vector<OptionNote> notes = {}) {
  return {name, run, operands, usage, std::move(summary), std::move(options), severalDx, maxOperands, std::move(notes)};
}

}  // namespace

const std::vector<CommandInfo>& Commands() {
  static const std::vector<CommandInfo> kCommands = {
      Cmd("now", RunNow, "", "[OPTIONS]", {"the position of the target now, or at --at TIME"},
       {"home", "dx", "exact", "at", "target", "band", "freq", "format", "horizon", "dx-min-el", "refraction"}),
      Cmd("moon", RunMoon, "", "[OPTIONS]", {"Moon Position table rows (the rows the console table prints)"},
       {"home", "dx", "exact", "from", "to", "days", "step", "band", "freq", "format"}),
      Cmd("windows", RunWindows, "", "--dx STATION [--dx STATION ...] [OPTIONS]",
       {"Common EME Windows table rows (one --dx or more)"},
       {"home", "dx", "exact", "from", "to", "days", "step", "band", "freq", "format", "horizon", "dx-min-el",
        "refraction"},
       true),
      Cmd("sun", RunSun, "", "[OPTIONS]", {"Sun Position table rows"},
       {"home", "exact", "from", "to", "days", "step", "format"}),
      Cmd("chart", RunChart, "", "--dx STATION [OPTIONS]",
       {"the window planner: common windows with --dx, a row a day;",
        "text: the planner's picture, csv and json: each day's figures"},
       {"home", "dx", "exact", "from", "to", "days", "at", "band", "freq", "format", "horizon", "dx-min-el",
        "refraction"}),
      Cmd("grid", RunGrid, "LOCATOR", "LOCATOR | --to-grid LAT,LON  [--format F]",
       {"grid square -> position:  selvcore grid FN20xr",
        "position -> grid square:  selvcore grid --to-grid LAT,LON"},
       {"to-grid", "format"}, false, 1),
      Cmd("distance", RunDistance, "", "--dx STATION [OPTIONS]", {"distance and bearing between --home and --dx"},
       {"home", "dx", "exact", "format"}),
      Cmd("follow", RunFollow, "", "[OPTIONS]",
       {"drive the rotator and the radio of SELVCORE.CFG (rotator, rig,",
        "doppler, ...) as the track screen does, without a screen, until",
        "SIGINT or SIGTERM; one line per command sent and link change;",
        "--at starts the program's clock at that moment; the feed of",
        "SELVCORE.CFG (feed_file, feed_udp) once a second"},
       {"home", "dx", "exact", "at", "target", "band", "freq", "feed", "park", "speed"}),
      Cmd("skeds", RunSkeds, "", "[OPTIONS]",
       {"the stations ranked by their common windows over the days",
        "(default 7): --dx (any number), --list FILE, or else the",
        "stations of EMEDUBUS.TXT on the band and of EME2.DAT from 421"},
       {"home", "dx", "exact", "from", "to", "days", "list", "min-minutes", "band", "freq", "format", "horizon",
        "dx-min-el", "refraction"},
       true, 0, {{"days", {"the number of days (default 7)"}}}),
      Cmd("sked", RunSked, "", "--dx STATION [OPTIONS]",
       {"the sked sheet of the window with --dx at --at (or the next):", "a line per transmit/receive period"},
       {"home", "dx", "exact", "at", "first", "band", "freq", "format", "horizon", "dx-min-el", "refraction"}),
      Cmd("init", RunInit, "[DIR]", "[DIR] [--call CALL --home STATION [--zone HOURS] [--band MHz]]",
       {"copy the shipped data files into DIR (default: the current",
        "directory), never replacing a file that is there; with --call",
        "and --home, DIR's EME0.DAT is written for that station instead",
        "of the shipped example's (DIR must not hold one yet)"},
       {"call", "home", "zone", "band"}, false, 1,
       {{"home", {"the home station to set up (STATION below)"}},
        {"band", {"50 144 432 1296 2304 3300 5600 10000 24000", "(default: the band of the shipped settings)"}}}),
  };
  return kCommands;
}

const OptionInfo* FindOption(std::string_view name) {
  const auto& all = CommandOptions();
  const auto it = std::find_if(all.begin(), all.end(), [&](const OptionInfo& o) { return o.name == name; });
  return it == all.end() ? nullptr : &*it;
}

const CommandInfo* FindCommand(std::string_view name) {
  const auto& all = Commands();
  const auto it = std::find_if(all.begin(), all.end(), [&](const CommandInfo& c) { return c.name == name; });
  return it == all.end() ? nullptr : &*it;
}

bool Takes(const CommandInfo& command, std::string_view option) {
  return std::find(command.options.begin(), command.options.end(), option) != command.options.end();
}

const std::vector<std::string_view>& OptionHelp(const CommandInfo& command, const OptionInfo& option) {
  for (const OptionNote& n : command.notes)
    if (n.option == option.name) return n.help;
  return option.help;
}
