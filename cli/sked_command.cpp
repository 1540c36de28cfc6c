// sked: the sked sheet of one window with one DX station (found by the
// planner's rule, the operator's sky included): its start and end and a line
// per transmit/receive period, as plain text for an e-mail, or as CSV or JSON
// rows.
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/moment.h"
#include "astro/time_scales.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/moon_figures.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/sky_options.h"
#include "config/config.h"
#include "shared/state.h"
#include "skeds/sheet_text.h"
#include "skeds/sked_sheet.h"
#include "skeds/sked_times.h"

namespace {

constexpr int kSearchDays = 31;

Outcome ReadFirst(const Invocation& inv, FirstChoice& out) {
  out = FirstChoice::Setting;
  const std::string* v = inv.Value("first");
  if (!v) return std::nullopt;
  if (*v == "home") out = FirstChoice::Home;
  else if (*v == "dx") out = FirstChoice::Dx;
  else return UsageFailure("--first " + *v + ": must be home or dx");
  return std::nullopt;
}

std::string Iso(double dn, long second) {
  const SkedTime t = TimeOf(dn, second);
  return IsoUtc({{t.year, t.month, t.day}, t.hour, t.minute, t.second});
}

std::string_view RuleName(FirstRule rule) {
  switch (rule) {
    case FirstRule::TxSetting: return "setting";
    case FirstRule::FurtherEast: return "further_east";
    case FirstRule::Chosen: return "first_option";
  }
  return {};
}

Record PeriodRecord(const SkedSheet& sheet, const SkedPeriod& p, const NamedStation& home, const NamedStation& dx) {
  const double rd = state.RD;
  Record r = {
      {"period_start_utc", rec::Text(Iso(sheet.dayDn, p.second))},
      {"period", rec::Number(p.phase, 0, 0)},
      {"tx", rec::Text(p.homeTransmits ? "home" : "dx")},
      {"tx_call", rec::Text(p.homeTransmits ? home.call : dx.call)},
      {"home_el_deg", rec::Degrees(p.homeEl * rd)},
      {"dx_el_deg", rec::Degrees(p.dxEl * rd)},
      {"home_echo_doppler_hz", rec::Hertz(p.homeEchoHz)},
      {"dx_echo_doppler_hz", rec::Hertz(p.dxEchoHz)},
      {"dx_doppler_hz", rec::Hertz(p.pathHz)},
      {"pol_offset_deg", rec::Degrees(FoldedOffsetDegrees(p.polarisationOffset))},
      {"window_start_utc", rec::Text(Iso(sheet.dayDn, sheet.startMinute * 60))},
      {"window_end_utc", rec::Text(Iso(sheet.dayDn, sheet.endMinute * 60))},
      {"period_s", rec::Number(sheet.periodSeconds, 0, 0)},
      {"first_rule", rec::Text(RuleName(sheet.rule))},
  };
  AddStations(r, home, &dx);
  AddModel(r);
  return r;
}

}  // namespace

Outcome RunSked(const Invocation& inv) {
  NamedStation home;
  if (auto f = PrepareCalculation(inv, home)) return f;
  Format format;
  NamedStation dx;
  UtcDateTime at;
  FirstChoice first;
  if (auto f = ReadFormat(inv, format)) return f;
  if (auto f = ReadNeededDx(inv, "sked", dx)) return f;
  if (auto f = ReadMoment(inv, at)) return f;
  if (auto f = ReadFirst(inv, first)) return f;
  OperatorSky sky;
  if (auto f = ReadOperatorSky(inv, sky)) return f;
  UseAsDX(dx);

  const auto& s = state;
  SheetRequest q;
  q.dn = Day_Number_of_Date(at.date.year, at.date.month, at.date.day);
  q.minute = at.hour * 60 + at.minute;
  q.minElDeg = AppConfig().planner_min_el;
  q.sky = &sky;
  q.period = s.Period;
  q.tx = s.Tx;
  q.first = first;
  q.searchDays = kSearchDays;
  const SkedSheet sheet = MakeSkedSheet(Home_Station(), DX_Station(), q);
  if (!sheet.found)
    return FileFailure("no common window of " + home.call + " and " + dx.call + " in the " +
                       std::to_string(kSearchDays) + " days from " + IsoUtc(at));

  Output& out = StandardOutput();
  if (format == Format::Text) {
    out.Line(ModelComment());
    for (const std::string& line : SheetLines(sheet, {{home.call, StationGrid(home)}, {dx.call, StationGrid(dx)}}))
      out.Line(line);
    return std::nullopt;
  }
  RecordWriter writer(out, format);
  for (const SkedPeriod& p : sheet.periods) writer.Write(PeriodRecord(sheet, p, home, dx));
  return std::nullopt;
}
