#pragma once
// The planner's per-minute astronomy: the Moon for both stations through the
// astronomy seam, as the Common EME Windows table asks it for each of its
// rows, for every minute of one UTC day.
#include "astro/ephemeris_model.h"
#include "horizon/operator_sky.h"
#include <cstdint>

#include "planner/day_minutes.h"

// The moment (UT hours) of minute 0..1440 of a day, exactly as a table run at
// a 1-minute interval from 0000 reaches it step by step.
double MinuteHours(int minute);

// Minute 0..1440 of day number dn as the seam takes it, with the sidereal
// constants of the day's own year, as a table started on that day has them.
UtcMoment MinuteMoment(double dn, int minute);

// Makes day number dn the day the tables' working state is set to: its date,
// sidereal constants and day number, as a table started on that day sets them.
void BeginDay(double dn);

// Which stations see the Moon up at each minute of day dn, by the table's
// own rule (geocentric elevation above 0.00 after rounding to hundredths),
// and, when minElDeg is above 0, with the elevation shown (parallax
// corrected) at least minElDeg; where both do, the lower of the two shown
// elevations, at the first minute of each stretch and every few minutes
// after (NaN between). With an operator's sky, a station counts only where
// it also lets the minute count (the home station over its profile and
// within the antenna's reach, the DX station high enough), and the home
// station's elevation is the apparent one when refraction is on.
void SweepDay(double dn, double minElDeg, DayMinutes& out, const OperatorSky* sky = nullptr);

// What one station's sighting says at a minute by that rule: whether the
// Moon counts as up there, the elevation shown, and for how many following
// minutes that surely stays so. The sweeps below and any planning over many
// stations go by it; with an operator's sky, for the home station or the DX
// station as the sky sees each.
struct StationMinute {
  bool up = false;
  double shownEl = 0;  // degrees (FNA of the parallax-corrected elevation, apparent at home with refraction)
  int holdsFor = 0;    // following minutes whose state surely stays the same
};
enum class StationSide : uint8_t { Home, DX };
StationMinute PlannerViewOf(const Sighting& sight, double minElDeg);
StationMinute PlannerViewOf(const Sighting& sight, double minElDeg, const OperatorSky* sky, StationSide side);

// The same, a part of the day at a time, in the order of time (so that the
// work for a slice can follow its minutes while the astronomy has that hour
// at hand).
class DaySweep {
 public:
  // Starts at minute `first` of the day (0 for the whole day). The sky, when
  // given, outlives the sweep.
  DaySweep(double dn, double minElDeg, DayMinutes& out, int first = 0, const OperatorSky* sky = nullptr);
  // Works out the minutes from where it stands up to `end` (not included).
  void Advance(int end);
  // The first minute not yet worked out.
  int Next() const { return next_; }

 private:
  // What is known of one station's Moon at a minute.
  struct Tracked : StationMinute {
    bool Known() const { return holdsFor > 0; }
    bool KnownDown() const { return Known() && !up; }
  };
  Tracked Track(const Sighting& sight, StationSide side) const;

  double dn_, minElDeg_;
  const OperatorSky* sky_;
  DayMinutes& out_;
  Station home_, dx_;
  int year_;
  int next_ = 0;
  Tracked homeView_, dxView_;
  int lastBoth_;  // the minute both were last worked out
};

// The lower of the two shown elevations at a minute of day dn, degrees (the
// home one apparent when the sky has refraction on).
double LowerElevationAt(double dn, int minute, const OperatorSky* sky = nullptr);

// Angle between the Sun and the Moon seen from the Earth's centre at a minute
// of day dn, degrees.
double SunMoonSeparation(double dn, int minute);
