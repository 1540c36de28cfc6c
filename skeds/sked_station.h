#pragma once
// One station of a sked list: who it is, where it came from, and where it
// stands, or why it has no usable position.
#include <optional>
#include <string>

#include "astro/ephemeris_model.h"

struct SkedStation {
  std::string call;      // as the lists name it
  std::string location;  // the location text, when the source has one
  std::string grid;      // display form of its grid square ("" when unknown)
  std::string source;    // "call list", "database #425", "locator", ...
  Station where;         // radians and metres
  std::optional<double> zoneHours;  // UTC offset, east positive, when the source gives one
  // Why the station cannot be planned for; empty when its position is usable.
  std::string unusable;
  bool Usable() const { return unusable.empty(); }
};
