#pragma once
// What the operator's horizon settings put in force for a run: the profile
// read from its file (when one is named and reads cleanly), the antenna and DX
// limits, and the refraction model (when on). Built once at start and handed
// to whatever plans or points.
#include <optional>
#include <string>
#include <vector>

#include "astro/refraction.h"
#include "horizon/horizon_profile.h"
#include "horizon/horizon_settings.h"

struct OperatorSky {
  std::optional<HorizonProfile> profile;
  std::string profileFile;  // the file the profile came from, when there is one
  double antennaMaxEl = 90;
  double dxMinEl = 0;
  std::optional<RadioRefraction> refraction;
};

// The sky of the settings; the profile file is read here, relative to the
// working directory, and what is wrong with it is added to the reports.
OperatorSky MakeOperatorSky(const HorizonSettings& settings, std::vector<std::string>& reports);
