#pragma once
// Numbers as a user types them on the command line (the whole text must be
// the number) and as the command line writes them, with a dot as decimal
// mark whatever the locale.
#include <optional>
#include <string>
#include <string_view>

std::optional<double> ParseDecimal(std::string_view text);
std::optional<long> ParseWhole(std::string_view text);

// The number with that many decimals appended to out; "-0.00" is written
// "0.00". Rows are written by the million: the screens' own digit writer,
// no printf.
void AppendFixed(std::string& out, double v, int decimals);
