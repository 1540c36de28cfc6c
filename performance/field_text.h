#pragma once
// Numbers for the calculator fields: written as value:width:decimals, but
// never wider than the cells a field has between its table lines, and never
// an undefined value.
#include <optional>
#include <string>

// Dashes in the shape of a number with that many decimals ("--.--").
std::string Placeholder(int decimals);

// The number as value:width:decimals; when that is longer than room, with
// fewer decimals; when even that does not fit, or there is no finite value,
// the placeholder.
std::string FieldText(std::optional<double> value, int width, int decimals, int room);
