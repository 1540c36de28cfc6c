#include "skeds/sked_sheet.h"

#include <cmath>

#include "horizon/visibility.h"
#include "live/periods.h"
#include "shared/state.h"
#include "skeds/common_minutes.h"
#include "skeds/sked_times.h"
#include "skeds/sked_windows.h"
#include "skeds/sky_text.h"

namespace {

// The period boundaries from `from` to `to` (seconds, both included), each
// with the period that starts there, by the real-time track's own rule.
struct Boundary {
  long second;
  int phase;
};
std::vector<Boundary> Boundaries(int period, long from, long to) {
  std::vector<Boundary> out;
  for (long t = from; t <= to; ++t) {
    const long inHour = ((t % 3600) + 3600) % 3600;
    const int phase = PeriodStart(period, static_cast<int>(inHour / 60), static_cast<int>(inHour % 60));
    if (phase != 0) out.push_back({t, phase});
  }
  return out;
}

SkedPeriod PeriodAt(const Station& home, const Station& dx, double dayDn, const Boundary& b, bool homeFirst,
                    const OperatorSky* sky) {
  const SkedTime t = TimeOf(dayDn, b.second);
  const UtcMoment when = MomentOf(t.year, t.month, t.day, t.hour, t.minute, t.second);
  const double band = state.BAND;
  const MoonView both = Ephemeris().Moon(when, home, &dx, band);
  const MoonView fromDx = Ephemeris().Moon(when, dx, nullptr, band);
  SkedPeriod p;
  p.second = b.second;
  p.phase = b.phase;
  p.homeTransmits = (b.phase == 1) == homeFirst;
  p.homeEl = both.home.elevation;
  if (sky && sky->refraction) p.homeEl = HomeElevationDeg(*sky, p.homeEl * state.RD) / state.RD;
  p.dxEl = both.dx.elevation;
  p.homeEchoHz = both.echoDoppler;
  p.dxEchoHz = fromDx.echoDoppler;
  p.pathHz = both.dxDoppler;
  p.polarisationOffset = both.polarisationOffset;
  return p;
}

}  // namespace

bool HomeTransmitsFirst(FirstChoice choice, int tx, const Station& home, const Station& dx, FirstRule& rule) {
  if (choice != FirstChoice::Setting) {
    rule = FirstRule::Chosen;
    return choice == FirstChoice::Home;
  }
  if (tx == 1 || tx == 2) {
    rule = FirstRule::TxSetting;
    return tx == 1;
  }
  rule = FirstRule::FurtherEast;
  // How far east of home the DX station lies, the shorter way round.
  double east = std::remainder(dx.lon - home.lon, 2 * M_PI);
  return east <= 0 || std::fabs(east) >= M_PI;
}

int PeriodSeconds(int period) {
  switch (period) {
    case 0: return 30;
    case 2: return 120;
    case 3: return 150;
    default: return 60;
  }
}

SkedSheet MakeSkedSheet(const Station& home, const Station& dx, const SheetRequest& q) {
  SkedSheet sheet;
  sheet.period = q.period;
  sheet.periodSeconds = PeriodSeconds(q.period);
  sheet.homeFirst = HomeTransmitsFirst(q.first, q.tx, home, dx, sheet.rule);
  sheet.horizonRule = SkyRuleText(q.sky);
  // The minutes from the day before the moment's: a window holding the
  // moment is followed back to where it opened, up to a day and more
  // earlier, further for a Moon that stays up for days.
  const SkedMinute at = q.minute;
  SkedWindow w;
  for (long back = 1;; back *= 2) {
    HomeMinutes homeMinutes(home, q.dn, q.minElDeg, q.sky);
    CommonMinutes minutes(homeMinutes, dx, -back * kMinutesPerDay);
    w = WindowAtOrAfter(minutes, at, q.searchDays);
    if (w.length == 0 || w.start > minutes.First() || back >= kFollowDays) break;
  }
  if (w.length == 0) return sheet;
  // The sheet counts from the day the window opens on.
  const long openDay = SplitMinute(w.start).day;
  sheet.found = true;
  sheet.dayDn = q.dn + static_cast<double>(openDay);
  sheet.startMinute = w.start - openDay * kMinutesPerDay;
  sheet.endMinute = sheet.startMinute + w.length;
  sheet.bestEl = w.bestEl;
  sheet.bestMinute = w.best - openDay * kMinutesPerDay;
  const auto bounds = Boundaries(q.period, sheet.startMinute * 60, sheet.endMinute * 60);
  for (size_t i = 0; i + 1 < bounds.size(); ++i)
    sheet.periods.push_back(PeriodAt(home, dx, sheet.dayDn, bounds[i], sheet.homeFirst, q.sky));
  return sheet;
}
