#pragma once
// The end of the program when a data file it cannot do without is missing or
// damaged: the message alone in one line at the top of a cleared screen,
// yellow on black, a pause to read it, then exit code 0.
#include <string_view>

[[noreturn]] void StopWithMessage(std::string_view message, int pauseMs);
