// libFuzzer target: any text as a moment of the command line is refused or
// is one of the written forms of a moment that exists, and that moment comes
// back unchanged through its microseconds and its written form.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/utc_moment.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Same(const UtcDateTime& a, const UtcDateTime& b) {
  return a.date.year == b.date.year && a.date.month == b.date.month && a.date.day == b.date.day &&
         a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool allowSeconds = data[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto m = ParseUtcMoment(text, allowSeconds);
  if (!m) return 0;
  Check(m->date.year >= kFirstYear && m->date.year <= kLastYear);
  Check(m->hour >= 0 && m->hour <= 23 && m->minute >= 0 && m->minute <= 59 && m->second >= 0 && m->second <= 59);
  Check(allowSeconds || m->second == 0);

  // The text is the written form cut after the day, the minute or the second,
  // with or without the Z (either case of T and Z).
  const std::string written = IsoUtc(*m);
  std::string_view body = text;
  if (!body.empty() && Upper(body.back()) == 'Z') body.remove_suffix(1);
  Check(body.size() == 10 || body.size() == 16 || body.size() == 19);
  for (size_t i = 0; i < body.size(); ++i) Check(Upper(body[i]) == written[i]);

  Check(Same(MomentOfMicros(MicrosOf(*m)), *m));
  const auto again = ParseUtcMoment(written, true);
  Check(again && Same(*again, *m));
  const CivilDate d = DateOfEpochDay(DaysSinceEpoch(m->date));
  Check(d.year == m->date.year && d.month == m->date.month && d.day == m->date.day);
  Check(IsoDate(m->date) == written.substr(0, 10));

  // The local time of a zone a whole number of minutes away, within a day.
  const int offset = static_cast<int>(MicrosOf(*m) / 60000000 % (24 * 60));
  const std::string local = IsoLocal(*m, offset);
  const UtcDateTime there = MomentOfMicros(MicrosOf(*m) + int64_t{offset} * 60000000);
  char zone[8];
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
  Check(local == IsoUtc(there).substr(0, 19) + zone);
  return 0;
}
