// now: where the target stands at one moment, with the figures the track
// screen shows for it.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/moon_figures.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/working_files.h"
#include "console/cp437.h"
#include "core/state.h"
#include "live/source_table.h"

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
  if (source == 1)
    if (auto f = LoadSkyTable()) return f;
  if (!dx.empty()) UseAsDX(dx.front());

  const TargetFigures t = TargetAt(source, at, !dx.empty());
  const auto& s = state;
  auto deg = [&](double r) { return rec::Degrees(r * s.RD); };
  auto moon = [&](Value v) { return t.moon ? v : rec::Missing(); };
  auto both = [&](Value v) { return t.moon && t.haveDx ? v : rec::Missing(); };
  auto dxv = [&](Value v) { return t.haveDx ? v : rec::Missing(); };
  Record r = {
      {"utc", rec::Text(IsoUtc(at))},
      {"target", rec::Text(Cp437ToUtf8(SourceByNumber(source)->name))},
      {"az_deg", deg(t.az)},
      {"el_deg", deg(t.el)},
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
  AddStations(r, home, dx.empty() ? nullptr : &dx.front());
  AddModel(r);
  RecordWriter(StandardOutput(), format).Write(r);
  return std::nullopt;
}
