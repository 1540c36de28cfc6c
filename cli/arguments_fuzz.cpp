// libFuzzer target: any words as the command line are sorted into options
// and operands, or refused with a usage message; the option values that need
// no data file then read into values within their limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/common_options.h"
#include "cli/number_text.h"
#include "cli/utc_moment.h"
#include "core/startup.h"
#include "core/station_setup.h"
#include "shared/state.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool InYears(const CivilDate& d) { return d.year >= kFirstYear && d.year <= kLastYear; }

// The words: the input split at NUL bytes, behind the program's name.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words{"selvcore"};
  size_t from = 0;
  while (from <= text.size() && words.size() < 64) {
    const size_t end = std::min(text.find('\0', from), text.size());
    words.emplace_back(text.substr(from, end - from));
    from = end + 1;
  }
  return words;
}

void ReadValues(const Invocation& inv) {
  Format format;
  if (!ReadFormat(inv, format)) Check(format == Format::Text || format == Format::Csv || format == Format::Json);

  state.B = 2;
  Freq_Band();
  if (!ReadBand(inv)) Check(std::isfinite(state.BAND) && state.BAND < 0 && state.BAND >= -1e12);

  int source = 0;
  if (!ReadTarget(inv, source)) {
    Check(source >= 1);
    // A number names the source of that number, not another one.
    const std::string* v = inv.Value("target");
    if (v && *v != "moon" && *v != "sun") Check(ParseWhole(*v) == source);
  }

  // The clock's now is left out: every run of an input gives the same values.
  if (inv.Has("at")) {
    UtcDateTime at;
    if (!ReadMoment(inv, at)) {
      Check(InYears(at.date));
      Check(ParseUtcMoment(IsoUtc(at), true).has_value());
    }
  }
  if (inv.Has("from")) {
    TableRange range;
    if (!ReadRange(inv, range)) {
      Check(InYears(range.from.date) && InYears(range.last));
      const int64_t days = DaysSinceEpoch(range.last) - DaysSinceEpoch(range.from.date);
      // --to may reach to the last year; --days counts a hundred years at most.
      Check(days >= 0 && (!inv.Has("days") || days < 36600));
      Check(range.stepMinutes >= 1 && range.stepMinutes <= 1440);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Set_Values();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> words = Words({reinterpret_cast<const char*>(data), size});
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);
  Invocation inv;
  if (const Outcome f = ReadInvocation(static_cast<int>(words.size()), argv.data(), inv)) {
    Check(f->status == kExitUsage && !f->message.empty());
    return 0;
  }
  Check(inv.operands.size() < words.size());
  if (!inv.options.empty()) Check(!inv.command.empty());
  for (const auto& [name, values] : inv.options) {
    Check(!values.empty());
    // Only options of the table are kept, and a flag with an empty value
    // each time it is given.
    const OptionInfo* option = FindOption(name);
    Check(option != nullptr);
    if (option->value.empty())
      for (const std::string& v : values) Check(v.empty());
  }
  ReadValues(inv);
  return 0;
}
