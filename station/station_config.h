#pragma once
// Station control settings from SELVCORE.CFG. Everything is off unless the
// operator names a rotator or a rig.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "horizon/operator_sky.h"
#include "station/endpoint.h"

enum class DopplerMode { Off, OwnEcho, Dx, Full };

// The azimuths the rotator turns through, from stop to stop (degrees). A
// range of one turn ("0-360", "-180-180") gives every direction one azimuth;
// a wider one ("0-450", "-180-540") gives some directions two, and a pass
// can then be followed through north or south without going round.
struct AzimuthRange {
  double lo = 0, hi = 360;
  bool operator==(const AzimuthRange&) const = default;
  bool WiderThanATurn() const { return hi - lo > 360; }
  static const AzimuthRange From0To360, FromMinus180To180;
};
inline constexpr AzimuthRange AzimuthRange::From0To360{0, 360};
inline constexpr AzimuthRange AzimuthRange::FromMinus180To180{-180, 180};

// Which moment of a transmit period the transmit frequency is worked out for:
// its start (set as the period starts) or its middle (set once, before the
// period, for radios that refuse a new frequency while they transmit).
enum class TxCorrection { PeriodStart, MidPeriod };

struct ParkPosition {
  double az = 0, el = 0;
};

struct StationConfig {
  std::optional<Endpoint> rotator;
  double rotatorTolerance = 1.0;  // degrees
  double rotatorMinEl = 0.0;      // degrees
  AzimuthRange azRange = AzimuthRange::From0To360;
  bool rotatorOnlyInReceive = false;
  // Seconds the read-back may stay beyond twice the tolerance from the
  // command before the rotator is said not to follow.
  double rotatorStallSeconds = 30;
  // Degrees added to every command and taken off every read-back: how far
  // the rotator's own zero stands from true north and the true horizon.
  double rotatorAzOffset = 0, rotatorElOffset = 0;
  std::optional<ParkPosition> park;  // where the antenna rests; none: never parked
  double parkAfterMinutes = 30;      // parked when the target is away longer than this
  double prepositionMinutes = 10;    // sent to the rise point this long before the rise

  std::optional<Endpoint> rig;
  double rigFrequency = 0;  // Hz, the sked frequency on the Moon
  DopplerMode doppler = DopplerMode::Off;
  TxCorrection txCorrection = TxCorrection::PeriodStart;
  // Hz: the radio is tuned this far below the sky frequency (a transverter's
  // local oscillator).
  double rigOffsetHz = 0;
  // The model in force, which works out the Doppler shifts the radio is given.
  EphemerisKind ephemeris = EphemerisKind::Classic;
  // The operator's horizon profile, antenna limit and refraction (not read
  // by ReadStationConfig: they are the sky's own settings).
  OperatorSky sky;
};

// Reads the settings through the lookup (key -> value, empty when absent).
// A value that cannot be used is reported and the setting keeps its default;
// a bad rotator or rig address leaves that device off.
using ConfigLookup = std::function<std::string(const std::string& key)>;
StationConfig ReadStationConfig(const ConfigLookup& lookup, std::vector<std::string>& reports);

// The settings of the loaded SELVCORE.CFG, with the ephemeris model in force
// and the operator's sky (its horizon profile read from its file), whose
// faults are told where the sky's settings are read.
StationConfig LoadStationConfig(std::vector<std::string>& reports);

// "0-360", "-180-540": the range of such a text, when it is one a rotator
// can have (its stops 360 to 720 degrees apart, from -360 to 720).
std::optional<AzimuthRange> ParseAzimuthRange(const std::string& text);
