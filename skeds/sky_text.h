#pragma once
// What the operator's horizon settings add to the rule of a list or a sheet,
// as a short line of plain text.
#include <string>

#include "horizon/operator_sky.h"

// "profile TREES.TXT, home at most 60 deg, DX at least 5 deg, refraction on":
// the parts in force; empty when the sky changes nothing (or there is none).
std::string SkyRuleText(const OperatorSky* sky);
