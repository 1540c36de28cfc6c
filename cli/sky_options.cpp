#include "cli/sky_options.h"

#include <cstdio>
#include <string>
#include <vector>

#include "horizon/horizon_settings.h"

namespace {

struct SkyOption {
  const char* option;  // on the command line
  const char* key;     // in SELVCORE.CFG
  const char* why;     // what a refused value must be
};

constexpr SkyOption kOptions[] = {
    {"dx-min-el", "dx_min_el", "must be a number of degrees from 0 to 30"},
    {"refraction", "refraction", "must be on or off"},
};

}  // namespace

Outcome ReadOperatorSky(const Invocation& inv, OperatorSky& out) {
  std::vector<std::string> reports;
  HorizonSettings settings = LoadHorizonSettings(reports);
  // The operator's own argument, so any path; the setting keeps to the
  // working directory.
  if (const std::string* file = inv.Value("horizon")) settings.horizonFile = *file;
  for (const SkyOption& o : kOptions) {
    const std::string* v = inv.Value(o.option);
    if (v && !ApplyHorizonSetting(settings, o.key, *v).empty())
      return UsageFailure("--" + std::string(o.option) + " " + *v + ": " + o.why);
  }
  out = MakeOperatorSky(settings, reports);
  for (const std::string& report : reports) std::fprintf(stderr, "selvcore: %s\n", report.c_str());
  return std::nullopt;
}
