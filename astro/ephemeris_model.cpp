#include "astro/ephemeris_model.h"

#include <memory>

#include "astro/classic_model.h"
#include "astro/precise_model.h"
#include "astro/time_scales.h"

namespace {

ClassicModel& Classic() {
  static ClassicModel classic;
  return classic;
}

EphemerisModel*& InForce() {
  static EphemerisModel* model = &Classic();
  return model;
}

}  // namespace

UtcMoment MomentOf(int year, int month, int day, int hour, int minute, double second) {
  return {Day_Number_of_Date(year, month, day), hour + minute / 60.0 + second / 3600.0, year};
}

EphemerisModel& Ephemeris() { return *InForce(); }

std::string EphemerisMark(const UtcMoment& utc, bool brief) {
  if (Ephemeris().Kind() == EphemerisKind::Classic) return {};
  const bool uncertain = Ephemeris().LeapSecondsUncertain(utc);
  if (brief) return uncertain ? "Prec*" : "Prec.";
  return uncertain ? "Precise*" : "Precise";
}

std::string EphemerisNote(const UtcMoment& utc) {
  if (Ephemeris().Kind() == EphemerisKind::Classic) return {};
  return Ephemeris().LeapSecondsUncertain(utc) ? "  Precise ephemeris, UTC past its known leap seconds"
                                                : "  Precise ephemeris";
}

void UseEphemeris(EphemerisKind kind, double dut1) {
  static std::unique_ptr<PreciseModel> precise;
  if (kind == EphemerisKind::Classic) {
    InForce() = &Classic();
    return;
  }
  precise = std::make_unique<PreciseModel>(dut1);
  InForce() = precise.get();
}
