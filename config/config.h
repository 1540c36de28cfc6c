#pragma once
// Optional settings the binary files cannot hold, read from the small text
// file SELVCORE.CFG in the working directory: "key = value" lines, "#" starts
// a comment. A missing file means the defaults.
#include <map>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"

struct Config {
  int unlock = 357;                      // code that unlocks the protected station entries
  std::string printer = "PRINTER.TXT";   // file the printed reports are appended to
  EphemerisKind ephemeris = EphemerisKind::Classic;  // the astronomy model every position comes from
  double dut1 = 0;                       // UT1 - UTC, seconds (-0.9 to 0.9), for the precise model
  double planner_min_el = 0;             // degrees a station needs for the planner's window (0..30)
  std::map<std::string, std::string> values;  // every accepted line, key in lower case
};

const Config& AppConfig();

// Resets the settings to their defaults and reads the file, and puts the
// ephemeris model it names in force. Returns one short line for each line of
// the file that was refused (and ignored).
std::vector<std::string> LoadConfig(const std::string& path = "SELVCORE.CFG");

// The file the settings were last loaded from.
const std::string& ConfigPath();

// Puts a value in force for the rest of the run, as if the file had said it
// (the file itself is left as it is).
void PutConfigValue(const std::string& key, const std::string& value);

// The value of a key (any case) read from the file, or the fallback.
std::string ConfigValue(const std::string& key, const std::string& fallback);
