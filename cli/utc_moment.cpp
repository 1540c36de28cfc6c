#include "cli/utc_moment.h"

#include <chrono>
#include <cmath>

namespace {

constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int64_t kSecondsPerDay = 86400;
// 1980 January 0 is 1979-12-31: 3651 days after 1970-01-01.
constexpr int64_t kDayNumberEpoch = 3651;

// Reads exactly `digits` digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t digits) {
  if (pos + digits > text.size()) return std::nullopt;
  int v = 0;
  for (size_t i = pos; i < pos + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

bool At(std::string_view text, size_t pos, char c) { return pos < text.size() && text[pos] == c; }

bool DateExists(const CivilDate& d) {
  using namespace std::chrono;
  return d.year >= kFirstYear && d.year <= kLastYear &&
         year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}}.ok();
}

}  // namespace

std::optional<UtcDateTime> ParseUtcMoment(std::string_view text, bool allowSeconds) {
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.remove_suffix(1);
  UtcDateTime m;
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  if (!y || !mo || !d || !At(text, 4, '-') || !At(text, 7, '-')) return std::nullopt;
  m.date = {*y, *mo, *d};
  if (!DateExists(m.date)) return std::nullopt;
  if (text.size() == 10) return m;
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2);
  if (!(At(text, 10, 'T') || At(text, 10, 't')) || !h || !mi || !At(text, 13, ':')) return std::nullopt;
  m.hour = *h;
  m.minute = *mi;
  if (text.size() == 19 && allowSeconds) {
    const auto s = Digits(text, 17, 2);
    if (!At(text, 16, ':') || !s) return std::nullopt;
    m.second = *s;
  } else if (text.size() != 16) {
    return std::nullopt;
  }
  if (m.hour > 23 || m.minute > 59 || m.second > 59) return std::nullopt;
  return m;
}

int64_t DaysSinceEpoch(const CivilDate& d) {
  using namespace std::chrono;
  const sys_days days{year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)}};
  return days.time_since_epoch().count();
}

CivilDate DateOfEpochDay(int64_t days) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int64_t MicrosOf(const UtcDateTime& m) {
  const int64_t seconds = DaysSinceEpoch(m.date) * kSecondsPerDay + m.hour * 3600 + m.minute * 60 + m.second;
  return seconds * kMicrosPerSecond;
}

UtcDateTime MomentOfMicros(int64_t micros) {
  int64_t seconds = micros / kMicrosPerSecond;
  if (micros % kMicrosPerSecond < 0) --seconds;
  int64_t days = seconds / kSecondsPerDay;
  int64_t rest = seconds % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  UtcDateTime m;
  m.date = DateOfEpochDay(days);
  m.hour = static_cast<int>(rest / 3600);
  m.minute = static_cast<int>(rest / 60 % 60);
  m.second = static_cast<int>(rest % 60);
  return m;
}

CivilDate DateOfDayNumber(double dn) { return DateOfEpochDay(kDayNumberEpoch + static_cast<int64_t>(std::floor(dn))); }

namespace {

// Appends v with at least `digits` digits (rows are written by the million:
// no printf here).
void AppendDigits(std::string& out, int v, int digits) {
  char buf[12];
  int n = 0;
  const bool negative = v < 0;
  unsigned u = negative ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  do {
    buf[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u > 0 || n < digits);
  if (negative) out += '-';
  while (n > 0) out += buf[--n];
}

void AppendDateTime(std::string& out, const UtcDateTime& m) {
  AppendDigits(out, m.date.year, 4);
  out += '-';
  AppendDigits(out, m.date.month, 2);
  out += '-';
  AppendDigits(out, m.date.day, 2);
  out += 'T';
  AppendDigits(out, m.hour, 2);
  out += ':';
  AppendDigits(out, m.minute, 2);
  out += ':';
  AppendDigits(out, m.second, 2);
}

}  // namespace

std::string IsoDate(const CivilDate& d) {
  std::string out;
  AppendDigits(out, d.year, 4);
  out += '-';
  AppendDigits(out, d.month, 2);
  out += '-';
  AppendDigits(out, d.day, 2);
  return out;
}

std::string IsoUtc(const UtcDateTime& m) {
  std::string out;
  out.reserve(20);
  AppendDateTime(out, m);
  out += 'Z';
  return out;
}

std::string IsoLocal(const UtcDateTime& utc, int offsetMinutes) {
  const UtcDateTime local = MomentOfMicros(MicrosOf(utc) + int64_t{offsetMinutes} * 60 * kMicrosPerSecond);
  const int a = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  std::string out;
  out.reserve(25);
  AppendDateTime(out, local);
  out += offsetMinutes < 0 ? '-' : '+';
  AppendDigits(out, a / 60, 2);
  out += ':';
  AppendDigits(out, a % 60, 2);
  return out;
}
