#pragma once
// The readable text form of a settings record, from which the shipped
// EME0.DAT is generated: one "Field = value" line per field of the record
// (field names as in the record), "#" comments. Texts may be written in
// double quotes to keep blanks at their ends.
#include <string>
#include <string_view>
#include <vector>

#include "shared/state.h"

// Fills the settings fields of `s` from the text. Every field must appear
// exactly once; returns the problems found (empty when the text is good).
std::vector<std::string> SettingsFromText(std::string_view text, CoreState& s);
