#include "skeds/sky_text.h"

#include <cmath>

#include "console/format.h"
#include "horizon/visibility.h"

namespace {

// The longest file name shown; a longer one keeps its end, where the name is.
constexpr size_t kLongestFile = 27;

std::string DegreesText(double deg) { return FmtReal(deg, 0, deg == std::trunc(deg) ? 0 : 1) + " deg"; }

// A file name as plain ASCII (the screens and a mail take nothing else).
std::string PlainFile(std::string file) {
  for (char& c : file)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  if (file.size() > kLongestFile) file = "..." + file.substr(file.size() - (kLongestFile - 3));
  return file;
}

}  // namespace

std::string SkyRuleText(const OperatorSky* sky) {
  if (!sky || !ChangesAnything(*sky)) return {};
  std::string text;
  const auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  if (sky->profile) add(sky->profileFile.empty() ? "horizon profile" : "profile " + PlainFile(sky->profileFile));
  if (sky->antennaMaxEl < 90) add("home at most " + DegreesText(sky->antennaMaxEl));
  if (sky->dxMinEl > 0) add("DX at least " + DegreesText(sky->dxMinEl));
  if (sky->refraction) add("refraction on");
  return text;
}
