#pragma once
// Setting a few keys in the "key = value" text of SELVCORE.CFG and keeping
// the rest of the file as the operator wrote it: every other line, every
// comment, the line ends. The file is replaced whole and atomically, so that
// a failed save leaves the old one as it was.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using ConfigValues = std::vector<std::pair<std::string, std::string>>;  // key (lower case), value

// The text with the values set: each line with one of the keys (in any
// case) gets the new value, keeping its key as written and a comment after
// it; a key on no line gets a line after its commented-out example
// ("# key = ...") when there is one, otherwise at the end.
std::string WithConfigValues(std::string_view text, const ConfigValues& values);

// Sets the values in the file (made when missing). False, and why ("cannot
// be read", "cannot be written"), when it could not; the file is then as it was.
bool RewriteConfigValues(const std::string& path, const ConfigValues& values, std::string& why);
