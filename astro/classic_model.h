#pragma once
// The compact theory behind the seam: the procedures of the time scales, the
// ephemeris and the polarisation offset, run in their fixed order, exactly as
// the screens always ran them, over working values of its own
// (astro/classic_state.h), fresh for every calculation. It reads and writes
// nothing of the program-wide state; the callers keep what their screens
// show from the values it returns.
#include "astro/ephemeris_model.h"

class ClassicModel final : public EphemerisModel {
 public:
  bool LeapSecondsUncertain(const UtcMoment&) const override { return false; }
  EphemerisKind Kind() const override { return EphemerisKind::Classic; }
  MoonView Moon(const UtcMoment& utc, const Station& home, const Station* dx, double band) override {
    return MoonOf(utc, home, dx, band, false);
  }
  MoonView MoonIfUp(const UtcMoment& utc, const Station& home, const Station* dx, double band) override {
    return MoonOf(utc, home, dx, band, true);
  }
  BodyView Sun(const UtcMoment& utc, const Station& home) override;
  BodyView Fixed(const UtcMoment& utc, double ra2000, double dec2000, const Station& home) override;

 private:
  MoonView MoonOf(const UtcMoment& utc, const Station& home, const Station* dx, double band, bool upOnly);
};
