#pragma once
// A file written where no file of that name is: never over one, and never
// seen half-written.
#include <string>

// Writes the bytes through a temporary file linked to its name, so that a
// file of that name that appeared meanwhile is kept. False with errno set
// when it failed; EEXIST when the name was taken.
bool CreateNewFile(const std::string& path, const std::string& bytes);
