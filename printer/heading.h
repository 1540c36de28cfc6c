#pragma once
// A report's day heading on the printer: its lines, counted in PCOUNT.
#include <span>
#include <string>

void PrintHeading(std::span<const std::string> lines);
