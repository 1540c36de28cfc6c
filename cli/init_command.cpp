// init: a working directory for the operator, filled with the shipped data
// files. A file already there is the operator's own and is never replaced.
// With --call and --home the settings are written for the operator's station
// instead of copied (cli/init_station.h).
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/data_folder.h"
#include "cli/init_station.h"
#include "cli/new_file.h"
#include "cli/output.h"
#include "core/atomic_file.h"
#include "core/settings_file.h"

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& p) { return fs::exists(fs::symlink_status(p)); }

}  // namespace

Outcome RunInit(const Invocation& inv) {
  if (inv.operands.size() > 1) return UsageFailure("init takes at most one directory");
  StationRequest station;
  if (auto f = ReadStationRequest(inv, station)) return f;
  const fs::path dir = inv.operands.empty() ? fs::path(".") : fs::path(inv.operands.front());
  const std::string from = ShippedDataFolder();
  for (int i = 0; i < kRequiredShippedFiles; ++i) {
    if (from.empty() || !fs::exists(fs::path(from) / kShippedFiles[i]))
      return FileFailure("the shipped data file " + (fs::path(from) / kShippedFiles[i]).string() + " is missing");
  }
  if (station.wanted && Exists(dir / SettingsFileName))
    return FileFailure((dir / SettingsFileName).string() +
                       " is already there: init writes the settings of a new folder only (change them in the "
                       "console program, General Setup, Home Location Change, then Save)");
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) return FileFailure("cannot make the directory " + dir.string());

  Output& out = StandardOutput();
  for (const char* name : kShippedFiles) {
    if (station.wanted && name == SettingsFileName) continue;  // written below
    const fs::path source = fs::path(from) / name;
    if (!fs::exists(source)) continue;  // an optional file not shipped
    const fs::path target = dir / name;
    if (Exists(target)) {
      out.Line(std::string("kept ") + target.string() + " (already there)");
      continue;
    }
    std::string bytes;
    if (!ReadWholeFile(source.string(), bytes)) return FileFailure("cannot read " + source.string());
    if (!CreateNewFile(target.string(), bytes)) {
      if (errno == EEXIST) {
        out.Line(std::string("kept ") + target.string() + " (already there)");
        continue;
      }
      return FileFailure("cannot write " + target.string() + ": " + std::strerror(errno));
    }
    out.Line(std::string("copied ") + target.string());
  }
  if (!station.wanted) return std::nullopt;
  return WriteStationSettings(inv, station, dir.string(), (fs::path(from) / SettingsFileName).string());
}
