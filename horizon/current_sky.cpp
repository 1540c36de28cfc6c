#include "horizon/current_sky.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "horizon/horizon_settings.h"

namespace {

// Everything the sky is built from.
struct SkySource {
  HorizonSettings settings;
  std::string dir;
  bool file = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool operator==(const SkySource& o) const {
    const auto& a = settings;
    const auto& b = o.settings;
    return a.horizonFile == b.horizonFile && a.antennaMaxEl == b.antennaMaxEl && a.dxMinEl == b.dxMinEl &&
           a.refraction == b.refraction && a.weather.pressureHpa == b.weather.pressureHpa &&
           a.weather.temperatureC == b.weather.temperatureC && a.weather.humidityPct == b.weather.humidityPct &&
           dir == o.dir && file == o.file && device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
  }
};

SkySource SourceNow(std::vector<std::string>& reports) {
  SkySource s;
  s.settings = LoadHorizonSettings(reports);
  char dir[4096];
  if (::getcwd(dir, sizeof dir)) s.dir = dir;
  struct stat st {};
  if (!s.settings.horizonFile.empty() && ::stat(s.settings.horizonFile.c_str(), &st) == 0) {
    s.file = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
  }
  return s;
}

}  // namespace

std::shared_ptr<const OperatorSky> CurrentOperatorSky() {
  static SkySource built;
  static std::shared_ptr<const OperatorSky> sky;
  std::vector<std::string> reports;  // told at start
  const SkySource now = SourceNow(reports);
  if (!sky || !(now == built)) {
    sky = std::make_shared<const OperatorSky>(MakeOperatorSky(now.settings, reports));
    built = now;
  }
  return sky;
}
