#pragma once
// Station control settings from SELVCORE.CFG. Everything is off unless the
// operator names a rotator or a rig.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "station/endpoint.h"

enum class DopplerMode { Off, OwnEcho, Dx, Full };
enum class AzimuthRange { From0To360, FromMinus180To180 };

struct StationConfig {
  std::optional<Endpoint> rotator;
  double rotatorTolerance = 1.0;  // degrees
  double rotatorMinEl = 0.0;      // degrees
  AzimuthRange azRange = AzimuthRange::From0To360;
  bool rotatorOnlyInReceive = false;
  std::optional<Endpoint> rig;
  double rigFrequency = 0;  // Hz, the sked frequency on the Moon
  DopplerMode doppler = DopplerMode::Off;
  // The model in force, which works out the Doppler shifts the radio is given.
  EphemerisKind ephemeris = EphemerisKind::Classic;
};

// Reads the settings through the lookup (key -> value, empty when absent).
// A value that cannot be used is reported and the setting keeps its default;
// a bad rotator or rig address leaves that device off.
using ConfigLookup = std::function<std::string(const std::string& key)>;
StationConfig ReadStationConfig(const ConfigLookup& lookup, std::vector<std::string>& reports);

// The settings of the loaded SELVCORE.CFG, with the ephemeris model in force.
StationConfig LoadStationConfig(std::vector<std::string>& reports);
