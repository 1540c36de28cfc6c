#include "astro/ephemeris_model.h"

#include "astro/classic_model.h"
#include "astro/time_scales.h"

namespace {

EphemerisModel*& InForce() {
  static ClassicModel classic;
  static EphemerisModel* model = &classic;
  return model;
}

}  // namespace

UtcMoment MomentOf(int year, int month, int day, int hour, int minute, double second) {
  return {Day_Number_of_Date(year, month, day), hour + minute / 60.0 + second / 3600.0, year};
}

EphemerisModel& Ephemeris() { return *InForce(); }

void UseEphemeris(EphemerisKind kind, double dut1) {
  static ClassicModel classic;
  (void)dut1;
  if (kind == EphemerisKind::Classic) InForce() = &classic;
}
