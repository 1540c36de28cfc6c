#pragma once
// The horizon profile file: one "AZ EL" pair of degrees a line, "#" starts a
// comment, blank lines allowed, azimuths 0 to 360 in any order, elevations -5
// to 90, at most 3600 points. One bad line leaves the whole profile off: a
// station never plans behind half a horizon.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "horizon/horizon_profile.h"

inline constexpr int kMaxHorizonPoints = 3600;

struct ProfileReading {
  std::optional<HorizonProfile> profile;  // none when the file is missing or any line is bad
  std::vector<std::string> errors;        // one short line each, naming the file and the line
};

// The profile in a file's text; name is the file's name for the messages.
ProfileReading ParseHorizonProfile(std::string_view text, const std::string& name);

// The profile in the file at path (named in messages as given).
ProfileReading ReadHorizonProfile(const std::string& path);
