#include "horizon/operator_sky.h"

#include "horizon/profile_reader.h"

OperatorSky MakeOperatorSky(const HorizonSettings& settings, std::vector<std::string>& reports) {
  OperatorSky sky;
  sky.antennaMaxEl = settings.antennaMaxEl;
  sky.dxMinEl = settings.dxMinEl;
  if (settings.refraction) sky.refraction.emplace(settings.weather);
  if (!settings.horizonFile.empty()) {
    ProfileReading reading = ReadHorizonProfile(settings.horizonFile);
    reports.insert(reports.end(), reading.errors.begin(), reading.errors.end());
    if (reading.profile) {
      sky.profile = std::move(reading.profile);
      sky.profileFile = settings.horizonFile;
    }
  }
  return sky;
}
