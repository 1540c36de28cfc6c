#include "live/moment_positions.h"

#include "astro/ephemeris_model.h"
#include "live/live_clock.h"
#include "shared/state.h"

namespace {
constexpr int kMoon = 1;
constexpr int kSun = 2;

void KeepForMount(const SkyPlace& place, const Sighting& home) {
  state.RA = place.ra;
  state.DC = home.declination;
  state.GH = home.gha;
}
}  // namespace

UtcMoment MomentOfReading(const ClockReading& utc) {
  return MomentOf(utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second);
}

std::string LiveEphemerisMark(bool brief) { return EphemerisMark(MomentOfReading(LiveUtcNow()), brief); }

void Moon_Positions(const ClockReading& utc, const Station& second, double& homeEL, double& homeAZ) {
  const MoonView m = Ephemeris().Moon(MomentOfReading(utc), Home_Station(), &second, state.BAND);
  homeEL = m.home.elevation;
  homeAZ = m.home.azimuth;
  Keep_Moon_From_Both_Stations(m);
  KeepForMount(m.place, m.home);
}

void Moment_Positions(const ClockReading& utc, double& homeEL, double& homeAZ) {
  auto& s = state;
  if (s.Source == kMoon) {
    Moon_Positions(utc, DX_Station(), homeEL, homeAZ);
    return;
  }
  const UtcMoment moment = MomentOfReading(utc);
  const Station home = Home_Station();
  double ra = 0, dc = 0;
  BodyView body;
  if (s.Source == kSun) {
    body = Ephemeris().Sun(moment, home);
  } else if (Fixed_Source_Position(s.Source, ra, dc)) {
    body = Ephemeris().Fixed(moment, ra, dc, home);
  } else {
    return;
  }
  homeEL = body.home.elevation;
  homeAZ = body.home.azimuth;
  KeepForMount(body.place, body.home);
}
