#include "console/terminal.h"

#include <cstdlib>

// Placeholder until the terminal backend lands.
std::unique_ptr<Platform> MakeTerminalPlatform() { std::abort(); }
