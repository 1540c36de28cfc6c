#pragma once
// Moments at which a table surely keeps no row need not be worked out. The
// elevation a table tests (the body's direction from the Earth's centre)
// moves by at most kDegreesPerMinute a minute, so a moment found
// well below the limit a row needs rules out the moments that follow it
// until the body could have climbed to that limit. A sweep that steps
// forward through time keeps one of these and hands it to its table's step.
#include "astro/ephemeris_model.h"
#include "tables/row_inputs.h"

class HorizonSkip {
 public:
  // The Earth's turn (0.25 degree a minute) plus the Moon's own motion, with
  // room to spare.
  static constexpr double kDegreesPerMinute = 0.3;

  // True when the moment lies in a stretch already known to hold no row:
  // the same stations and model, no earlier than the moment that showed it.
  bool Skips(const UtcMoment& at, const TableStations& stations) const;

  // A moment worked out: the elevation (radians) of the station that kept
  // the row from being kept, and the elevation (degrees) the row needs.
  void Saw(const UtcMoment& at, const TableStations& stations, double elevation, double limitDeg);

  // A moment worked out that gave a row, or nothing to go by.
  void Clear() { known_ = false; }

 private:
  struct Key {
    TableStations stations;
    const EphemerisModel* model = nullptr;
    EphemerisKind kind = EphemerisKind::Classic;
    int siderealYear = 0;
  };
  static Key KeyOf(const UtcMoment& at, const TableStations& stations);
  static bool Same(const Key& a, const Key& b);

  bool known_ = false;
  double from_ = 0, until_ = 0;  // minutes since day number 0
  Key key_;
};
