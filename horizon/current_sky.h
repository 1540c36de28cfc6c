#pragma once
// The operator's sky of the loaded SELVCORE.CFG for callers that ask every
// second (the track's figures, the planner's settings): built once, and
// again only when the settings, the working directory or the profile file
// (its size or time) change.
#include <memory>

#include "horizon/operator_sky.h"

// What is wrong with the settings or the profile was told at start; it is
// not told again here.
std::shared_ptr<const OperatorSky> CurrentOperatorSky();
