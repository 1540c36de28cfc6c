#pragma once
// A STATION of the command line: a Maidenhead locator ("FN20", "FN20xr",
// "FN20xr47"), "LAT,LON" or "LAT,LON,HEIGHT_M" in decimal degrees (north and
// east positive), "#N" for entry N of EME2.DAT, or a call sign or prefix
// looked up in EMEDUBUS.TXT and then in EME2.DAT.
#include <optional>
#include <string>
#include <string_view>

#include "cli/failure.h"
#include "locations/grid.h"
#include "locations/locator_place.h"

struct NamedStation {
  std::string label;     // the text as given
  std::string call;      // call sign text of the table headings
  std::string location;  // location text of the table headings
  Dms lat, lon;          // as the headings print them
  double north = 0, east = 0;       // radians
  std::optional<double> zoneHours;  // UTC offset, east positive; none: not known
  std::optional<std::string> grid;  // display form, from a locator or the station list
  bool fromCallList = false;
  double heightM = 0;
  // How it was found: "locator", "position", "call list", "database #N",
  // "country prefix" (a prefix of EME2.DAT the call begins with), or
  // "settings" for the home station of EME0.DAT.
  std::string source;
  // Empty when the station is the call, locator or position typed; else what
  // it was taken for instead ("K1AB: not in EMEDUBUS.TXT; country entry ...").
  std::string fallback;
};

// Reads the text into a station; EME2.DAT and EMEDUBUS.TXT are read only
// when the text names an entry or a call sign.
Outcome ResolveStation(const std::string& text, NamedStation& out);

// The home station of the settings in the shared state, as a station.
NamedStation SettingsHome();

// The station becomes the home or the DX station of the shared state, as
// the console program's station choices leave it.
void UseAsHome(const NamedStation& st);
void UseAsDX(const NamedStation& st);
