// now: where the target stands at one moment, with the figures the track
// screen shows for it.
#include <optional>
#include <string>
#include <vector>

#include "astro/source_catalogue.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/moon_figures.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/sky_columns.h"
#include "cli/sky_options.h"
#include "cli/working_files.h"
#include "astro/angles.h"
#include "console/cp437.h"
#include "planner/moment_outlook.h"
#include "planner/window_ahead.h"
#include "shared/state.h"

namespace {

UtcDateTime AtMinute(const DayMinute& m) {
  UtcDateTime u;
  u.date = DateOfDayNumber(m.dn);
  u.hour = m.minute / 60;
  u.minute = m.minute % 60;
  return u;
}

// The echo's spread and delay, the degradation, the Sun's distance from the
// Moon and the common window now or next (under the operator's sky): after
// every figure `now` had, before where the figures come from.
void AddOutlook(Record& r, const TargetFigures& t, const UtcDateTime& at, const OperatorSky& sky) {
  const MomentOutlook* o = t.moon && t.outlook ? &*t.outlook : nullptr;
  const bool both = o && t.haveDx;
  auto moon = [&](auto figure) { return o ? figure() : rec::Missing(); };
  auto dx = [&](auto figure) { return both ? figure() : rec::Missing(); };
  std::optional<WindowAhead> w;
  if (both) {
    const DayMinute m = MinuteOf(MomentOf(at.date.year, at.date.month, at.date.day, at.hour, at.minute, at.second));
    w = FindWindowAhead(m.dn, m.minute, CurrentPlannerSettings(sky));
  }
  const bool inWindow = w && w->kind == WindowAhead::Kind::Now && w->endKnown;
  const bool next = w && w->kind == WindowAhead::Kind::Next;
  r.push_back({"spread_hz", moon([&] { return rec::Spread(o->echo.spreadHz); })});
  r.push_back({"dx_spread_hz", dx([&] { return rec::Spread(o->echo.dxSpreadHz); })});
  r.push_back({"echo_delay_s", moon([&] { return rec::Seconds(o->echo.delayS); })});
  r.push_back({"dx_delay_s", dx([&] { return rec::Seconds(o->echo.dxDelayS); })});
  r.push_back({"degradation_db",
               moon([&] { return o->degradationDb ? rec::Decibels(*o->degradationDb) : rec::Missing(); })});
  r.push_back({"sun_sep_deg", moon([&] { return rec::Degrees(o->sunSeparationDeg); })});
  r.push_back({"window_end_utc", inWindow ? rec::Text(IsoUtc(AtMinute(w->end))) : rec::Missing()});
  r.push_back({"next_window_utc", next ? rec::Text(IsoUtc(AtMinute(w->start))) : rec::Missing()});
  r.push_back({"next_window_min", next && w->endKnown ? rec::Minutes(w->lengthMinutes) : rec::Missing()});
  r.push_back({"window_left_min", inWindow ? rec::Minutes(w->minutesLeft) : rec::Missing()});
}

}  // namespace

Outcome RunNow(const Invocation& inv) {
  NamedStation home;
  if (auto f = PrepareCalculation(inv, home)) return f;
  Format format;
  std::vector<NamedStation> dx;
  UtcDateTime at;
  int source = 1;
  if (auto f = ReadFormat(inv, format)) return f;
  if (auto f = ReadDxStations(inv, dx)) return f;
  if (auto f = ReadMoment(inv, at)) return f;
  if (auto f = ReadTarget(inv, source)) return f;
  OperatorSky sky;
  if (auto f = ReadOperatorSky(inv, sky)) return f;
  if (source == 1)
    if (auto f = LoadSkyTable()) return f;
  if (!dx.empty()) UseAsDX(dx.front());

  const TargetFigures t = TargetAt(source, at, !dx.empty(), true);
  const auto& s = state;
  auto deg = [&](double r) { return rec::Degrees(r * s.RD); };
  auto moon = [&](Value v) { return t.moon ? v : rec::Missing(); };
  auto both = [&](Value v) { return t.moon && t.haveDx ? v : rec::Missing(); };
  auto dxv = [&](Value v) { return t.haveDx ? v : rec::Missing(); };
  Record r = {
      {"utc", rec::Text(IsoUtc(at))},
      {"target", rec::Text(Cp437ToUtf8(SourceByNumber(source)->name))},
      {"az_deg", deg(t.az)},
      {"el_deg", HomeElevation(sky, t.el * s.RD)},
      {"ra_h", rec::Hours(t.ra / s.TP * 24)},
      {"dec_deg", deg(t.dec)},
      {"gha_deg", deg(t.gha)},
      {"dx_az_deg", dxv(deg(t.dxAz))},
      {"dx_el_deg", dxv(deg(t.dxEl))},
      {"echo_doppler_hz", moon(rec::Hertz(t.echoHz))},
      {"dx_doppler_hz", both(rec::Hertz(t.dxHz))},
      {"pol_offset_deg", both(rec::Degrees(t.polOffset))},
      {"range_km", moon(rec::Kilometres(t.rangeKm))},
      {"range_rate_mps", moon(rec::MetresPerSecond(t.rangeRate))},
      {"dx_range_rate_mps", both(rec::MetresPerSecond(t.dxRangeRate))},
      {"sky_temp_k", moon(rec::Kelvin(t.skyK))},
  };
  AddOutlook(r, t, at, sky);
  AddStations(r, home, dx.empty() ? nullptr : &dx.front());
  AddModel(r);
  AddSkyColumns(r, sky, t.el * s.RD, t.az * s.RD, FNA(t.geocentricEl) > 0);
  RecordWriter(StandardOutput(), format).Write(r);
  return std::nullopt;
}
