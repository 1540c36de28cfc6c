#include "cli/init_station.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "cli/common_options.h"
#include "cli/new_file.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/station_arg.h"
#include "core/settings_file.h"
#include "core/startup.h"
#include "core/station_setup.h"
#include "core/utc_offset.h"
#include "shared/state.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kCallLength = 8;  // CALL of EME0.DAT

constexpr const char* kZoneRule = "hours east of Greenwich, -12 to 14 in quarter hours (1 for Berlin, -5 for Boston)";

Outcome ReadCall(const std::string& text, std::string& out) {
  out.clear();
  for (char c : text) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  if (out.empty() || out.size() > kCallLength)
    return UsageFailure("--call " + text + ": a call sign of 1 to 8 characters");
  for (char c : out)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/')
      return UsageFailure("--call " + text + ": a call sign has letters, digits and \"/\" only");
  return std::nullopt;
}

// Asks on the terminal until a zone is typed; nothing at the end of the input.
std::optional<double> AskZone(const std::string& call, const NamedStation& home) {
  const std::string known = home.zoneHours ? " [" + UtcOffsetText(*home.zoneHours) + "]" : "";
  for (;;) {
    std::fprintf(stderr, "UTC zone of %s at %s, %s%s: ", call.c_str(), StationGrid(home).c_str(), kZoneRule,
                 known.c_str());
    std::fflush(stderr);
    std::string line;
    if (!std::getline(std::cin, line)) {
      std::fputc('\n', stderr);
      return std::nullopt;
    }
    double hours = 0;
    if (line.find_first_not_of(" \t") == std::string::npos && home.zoneHours) return home.zoneHours;
    if (ParseUtcOffset(line, hours)) return hours;
    std::fprintf(stderr, "selvcore: %s: not a UTC zone\n", line.c_str());
  }
}

// The station looked up with the files of `dir` (its call-sign list and
// station database), the working directory kept as it was.
Outcome ResolveIn(const std::string& dir, const std::string& text, NamedStation& st) {
  std::error_code ec;
  const fs::path before = fs::current_path(ec);
  if (ec || ::chdir(dir.c_str()) != 0) return FileFailure("cannot enter the directory " + dir);
  Outcome f = ResolveStation(text, st);
  if (::chdir(before.c_str()) != 0) return FileFailure(std::string("cannot go back to ") + before.string());
  if (f) {
    f->message = "--home " + f->message;
    return f;
  }
  // A country's entry would put the station somewhere else in that country.
  if (!st.fallback.empty())
    return NotExactFailure("--home " + st.fallback + "; init takes a call sign only as " + "EMEDUBUS.TXT or " +
                           "EME2.DAT hold it: give the locator or LAT,LON instead");
  return std::nullopt;
}

}  // namespace

Outcome ReadStationRequest(const Invocation& inv, StationRequest& out) {
  out = {};
  const std::string* call = inv.Value("call");
  const std::string* home = inv.Value("home");
  if (!call && !home) {
    if (inv.Has("zone") || inv.Has("band"))
      return UsageFailure("init: --zone and --band go with --call CALL --home STATION");
    return std::nullopt;
  }
  if (!call || !home) return UsageFailure("init: --call CALL and --home STATION go together");
  out.wanted = true;
  out.home = *home;
  if (auto f = ReadCall(*call, out.call)) return f;
  if (const std::string* zone = inv.Value("zone")) {
    double hours = 0;
    if (!ParseUtcOffset(*zone, hours)) return UsageFailure("--zone " + *zone + ": must be " + kZoneRule);
    out.zone = hours;
  } else if (::isatty(STDIN_FILENO) != 1) {
    return UsageFailure("init: --zone HOURS is needed, the UTC zone of " + out.call + "'s home in " + kZoneRule +
                        "; it is asked for only on a terminal");
  }
  return std::nullopt;
}

Outcome WriteStationSettings(const Invocation& inv, const StationRequest& request, const std::string& dir,
                             const std::string& shippedSettings) {
  auto& s = state;
  s = SharedState{};
  Set_Values();
  if (LoadSettingsFile(shippedSettings) != SettingsLoad::Loaded)
    return FileFailure("cannot read the shipped settings " + shippedSettings);
  if (auto f = ReadBand(inv)) return f;
  NamedStation home;
  if (auto f = ResolveIn(dir, request.home, home)) return f;
  std::optional<double> zone = request.zone;
  if (!zone) zone = AskZone(request.call, home);
  if (!zone) return UsageFailure("init: no UTC zone given; " + (fs::path(dir) / SettingsFileName).string() +
                                 " is not written");
  UseAsHome(home);
  s.CALL = request.call;
  s.GMT = s.TempGMT = *zone;
  if (home.heightM != 0)
    std::fprintf(stderr, "selvcore: --home %s: the height is not kept, EME0.DAT has no place for it\n",
                 request.home.c_str());

  const SettingsRecord record = EncodeSettings(s);
  const std::string path = (fs::path(dir) / SettingsFileName).string();
  if (!CreateNewFile(path, std::string(record.begin(), record.end()))) {
    if (errno == EEXIST) return FileFailure(path + " appeared meanwhile and is kept; nothing written");
    return FileFailure("cannot write " + path + ": " + std::strerror(errno));
  }
  const auto mhz = BandMHz(s.B);
  StandardOutput().Line("wrote " + path + " for " + request.call + " at " + StationGrid(home) + " (" +
                        s.QTH.str() + "), UTC zone " + UtcOffsetText(*zone) + " hours" +
                        (mhz ? ", " + std::to_string(*mhz) + " MHz" : std::string()));
  return std::nullopt;
}
