#include "cli/working_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "astro/sky.h"
#include "config/config.h"
#include "core/atomic_file.h"
#include "core/settings_file.h"
#include "core/startup.h"
#include "locations/call_list.h"
#include "locations/station_file.h"
#include "shared/state.h"

namespace {

std::string WorkingDir() {
  std::error_code ec;
  const auto p = std::filesystem::current_path(ec);
  return ec ? std::string(".") : p.string();
}

bool Absent(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) != 0 && errno == ENOENT;
}

constexpr size_t kSkyTableBytes = SkyTableValues * 6;

}  // namespace

Failure MissingFile(const std::string& name) {
  return FileFailure(name + " not found in " + WorkingDir() +
                     "; run 'selvcore init' there to copy the shipped data files");
}

Failure DamagedFile(const std::string& name, const std::string& why) {
  return FileFailure(name + " in " + WorkingDir() + " is damaged: " + why);
}

Outcome LoadSettings() {
  state = SharedState{};
  Set_Values();
  switch (LoadSettingsFile(SettingsFileName)) {
    case SettingsLoad::Loaded:
      return std::nullopt;
    case SettingsLoad::Missing:
      return MissingFile(SettingsFileName);
    case SettingsLoad::Damaged:
      return DamagedFile(SettingsFileName, "not a whole number of 155-byte records");
  }
  return std::nullopt;
}

Outcome LoadSkyTable() {
  const std::string name = "EME1.DAT";
  if (Absent(name)) return MissingFile(name);
  std::string bytes;
  if (!ReadWholeFile(name, bytes)) return DamagedFile(name, "it cannot be read");
  if (bytes.size() < kSkyTableBytes ||
      !Decode_Sky_Table(reinterpret_cast<const uint8_t*>(bytes.data()), kSkyTableBytes))
    return DamagedFile(name, "shorter than its 150 values");
  return std::nullopt;
}

Outcome LoadStationDatabase() {
  if (Absent(StationFileName)) return MissingFile(StationFileName);
  std::string bytes;
  if (!ReadWholeFile(StationFileName, bytes)) return DamagedFile(StationFileName, "it cannot be read");
  if (ParseStationFile(bytes, state.Members, state.Membership) != FileOk)
    return DamagedFile(StationFileName, "its records do not add up");
  return std::nullopt;
}

std::optional<std::string> ReadCallListFile() {
  std::string bytes;
  if (!ReadWholeFile(CallListFileName, bytes)) return std::nullopt;
  return bytes;
}

std::vector<std::string> LoadSettingsText() { return LoadConfig(); }
