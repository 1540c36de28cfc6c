#pragma once
// Numbers as a user types them on the command line (the whole text must be
// the number), with a dot as decimal mark whatever the locale.
#include <optional>
#include <string>
#include <string_view>

std::optional<double> ParseDecimal(std::string_view text);
std::optional<long> ParseWhole(std::string_view text);
