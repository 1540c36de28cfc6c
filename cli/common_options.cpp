#include "cli/common_options.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "astro/source_catalogue.h"
#include "cli/number_text.h"
#include "core/station_setup.h"
#include "shared/state.h"

namespace {

constexpr int kMinStep = 1, kMaxStep = 1440;
constexpr long kMaxDays = 36600;  // a hundred years
constexpr int kBands = 9;

Failure Bad(const std::string& option, const std::string& value, const std::string& why) {
  return UsageFailure("--" + option + " " + value + ": " + why);
}

}  // namespace

Outcome ReadFormat(const Invocation& inv, Format& out) {
  out = Format::Text;
  const std::string* v = inv.Value("format");
  if (!v) return std::nullopt;
  if (*v == "text") out = Format::Text;
  else if (*v == "csv") out = Format::Csv;
  else if (*v == "json") out = Format::Json;
  else return Bad("format", *v, "must be text, csv or json");
  return std::nullopt;
}

namespace {

// The station of an option's text. One taken for something other than what
// was typed is named on standard error, or refused under --exact.
Outcome ReadStation(const Invocation& inv, const std::string& option, const std::string& text, NamedStation& st) {
  if (auto f = ResolveStation(text, st)) {
    f->message = "--" + option + " " + f->message;
    return f;
  }
  if (st.fallback.empty()) return std::nullopt;
  if (inv.Has("exact")) return NotExactFailure("--" + option + " " + st.fallback + "; --exact takes only the call, "
                                               "locator or position itself");
  std::fprintf(stderr, "selvcore: --%s %s\n", option.c_str(), st.fallback.c_str());
  return std::nullopt;
}

}  // namespace

Outcome ReadHome(const Invocation& inv, NamedStation& home) {
  const std::string* v = inv.Value("home");
  if (!v) {
    home = SettingsHome();
    return std::nullopt;
  }
  if (auto f = ReadStation(inv, "home", *v, home)) return f;
  UseAsHome(home);
  return std::nullopt;
}

Outcome ReadHome(const Invocation& inv) {
  NamedStation home;
  return ReadHome(inv, home);
}

Outcome ReadDxStations(const Invocation& inv, std::vector<NamedStation>& out) {
  const auto it = inv.options.find("dx");
  if (it == inv.options.end()) return std::nullopt;
  for (const std::string& v : it->second) {
    NamedStation st;
    if (auto f = ReadStation(inv, "dx", v, st)) return f;
    out.push_back(st);
  }
  return std::nullopt;
}

Outcome ReadNeededDx(const Invocation& inv, std::string_view command, NamedStation& out) {
  std::vector<NamedStation> dx;
  if (auto f = ReadDxStations(inv, dx)) return f;
  if (dx.empty()) return UsageFailure(std::string(command) + " needs a --dx STATION");
  out = dx.front();
  return std::nullopt;
}

Outcome ReadBand(const Invocation& inv) {
  auto& s = state;
  if (const std::string* v = inv.Value("band")) {
    const auto mhz = ParseDecimal(*v);
    bool found = false;
    for (int b = 1; mhz && b <= kBands; ++b) {
      if (*BandMHz(b) == *mhz) {
        s.B = static_cast<int16_t>(b);
        Freq_Band();
        found = true;
      }
    }
    if (!found) return Bad("band", *v, "must be one of 50 144 432 1296 2304 3300 5600 10000 24000 (MHz)");
  }
  if (const std::string* v = inv.Value("freq")) {
    const auto mhz = ParseDecimal(*v);
    if (!mhz || *mhz <= 0 || *mhz > 1e6) return Bad("freq", *v, "must be a frequency in MHz, above 0");
    s.BAND = -*mhz * 1e6;
  }
  return std::nullopt;
}

Outcome ReadDays(const Invocation& inv, TableRange& out, long defaultDays, long maxDays) {
  out.from = ClockNow();
  out.from.hour = out.from.minute = out.from.second = 0;
  if (const std::string* v = inv.Value("from")) {
    const auto m = ParseUtcMoment(*v, false);
    if (!m) return Bad("from", *v, "not a date YYYY-MM-DD[THH:MM] that exists (years 1600-3000)");
    out.from = *m;
  }
  const auto lastOf = [&](long n) { return DateOfEpochDay(DaysSinceEpoch(out.from.date) + n - 1); };
  out.last = lastOf(defaultDays);
  const std::string* to = inv.Value("to");
  const std::string* days = inv.Value("days");
  if (to && days) return UsageFailure("--to and --days cannot be given together");
  if (to) {
    const auto m = ParseUtcMoment(*to, false);
    if (!m || m->hour || m->minute) return Bad("to", *to, "not a date YYYY-MM-DD that exists (years 1600-3000)");
    if (DaysSinceEpoch(m->date) < DaysSinceEpoch(out.from.date)) return Bad("to", *to, "lies before --from");
    if (DaysSinceEpoch(m->date) - DaysSinceEpoch(out.from.date) >= maxDays)
      return Bad("to", *to, "lies more than " + std::to_string(maxDays) + " days after --from");
    out.last = m->date;
  }
  if (days) {
    const long most = std::min(maxDays, kMaxDays);
    const auto n = ParseWhole(*days);
    if (!n || *n < 1 || *n > most)
      return Bad("days", *days, "must be a whole number of days, 1 to " + std::to_string(most));
    out.last = lastOf(*n);
    if (out.last.year > kLastYear) return Bad("days", *days, "reaches beyond the year 3000");
  }
  if (out.last.year > kLastYear) return UsageFailure("the days asked for reach beyond the year 3000");
  return std::nullopt;
}

Outcome ReadRange(const Invocation& inv, TableRange& out) {
  const auto& s = state;
  if (auto f = ReadDays(inv, out, 1, std::numeric_limits<long>::max())) return f;
  out.stepMinutes = s.DT;
  if (const std::string* v = inv.Value("step")) {
    const auto n = ParseWhole(*v);
    if (!n || *n < kMinStep || *n > kMaxStep) return Bad("step", *v, "must be whole minutes, 1 to 1440");
    out.stepMinutes = static_cast<int>(*n);
  } else if (out.stepMinutes < kMinStep || out.stepMinutes > kMaxStep) {
    return FileFailure("the interval setting of EME0.DAT (" + std::to_string(out.stepMinutes) +
                       " minutes) is not 1 to 1440; give --step");
  }
  return std::nullopt;
}

Outcome ReadMoment(const Invocation& inv, UtcDateTime& out) {
  out = ClockNow();
  if (const std::string* v = inv.Value("at")) {
    const auto m = ParseUtcMoment(*v, true);
    if (!m) return Bad("at", *v, "not a moment YYYY-MM-DD[THH:MM[:SS]][Z] that exists (years 1600-3000)");
    out = *m;
  }
  return std::nullopt;
}

Outcome ReadTarget(const Invocation& inv, int& source) {
  source = 1;
  const std::string* v = inv.Value("target");
  if (!v) return std::nullopt;
  if (*v == "moon") return std::nullopt;
  if (*v == "sun") {
    source = 2;
    return std::nullopt;
  }
  const auto n = ParseWhole(*v);
  // Checked as the whole number typed: cut to an int, 2^32 + 1 would be the Moon.
  if (!n || *n < 1 || *n > 99 || !SourceByNumber(static_cast<int>(*n)))
    return Bad("target", *v, "must be moon, sun or a number of the source list (1-9, 12-20)");
  source = static_cast<int>(*n);
  return std::nullopt;
}

UtcDateTime ClockNow() {
  using namespace std::chrono;
  return MomentOfMicros(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

int HomeOffsetMinutes() {
  return static_cast<int>(std::lround(state.GMT * 60)) + (state.T == 1 ? 60 : 0);
}

int DxOffsetMinutes() { return static_cast<int>(std::lround(state.DXGMT * 60)); }
