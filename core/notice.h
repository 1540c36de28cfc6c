#pragma once
// A one-line notice for a menu line whose feature is not built yet.
#include <string_view>

void NotYetAvailable(std::string_view feature);
