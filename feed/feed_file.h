#pragma once
// The feed's text file, replaced whole once a second: a reader opening it at
// any moment finds the last complete version, never a part of one.
#include <string>
#include <string_view>

// Writes the bytes to a new file beside `path` and renames it over `path`
// (atomic on one file system). No flush to disk: the file is rewritten every
// second and nothing is lost when one version is. False, with the reason in
// `why`, when it cannot be written; a failed write leaves the old file.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& why);
