#pragma once
// selvcore from start to end on the given platform; returns the exit code.
#include "console/platform.h"

int RunSelvcore(Platform& platform);
