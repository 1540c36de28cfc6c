#pragma once
// The terminal backend: the grid drawn through ncursesw, keys decoded from
// terminal sequences, tones through the sound system or the terminal bell.
#include <memory>

#include "console/platform.h"

std::unique_ptr<Platform> MakeTerminalPlatform();
