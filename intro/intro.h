#pragma once
// selvgreet from start to end on the given platform; returns the exit code.
#include "console/platform.h"

int RunSelvgreet(Platform& platform);
