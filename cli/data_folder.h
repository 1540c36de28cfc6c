#pragma once
// The shipped data files and where the running program finds them:
// <folder of the executable>/../share/selvorantis, both in the build tree
// and where the program is installed.
#include <string>

// The shipped files, in the order they are copied; the first three are needed,
// the rest are examples.
inline constexpr const char* kShippedFiles[] = {"EME0.DAT",     "EME1.DAT",     "EME2.DAT",
                                                "EMEDUBUS.TXT", "SELVCORE.CFG", "HORIZON.TXT"};
inline constexpr int kRequiredShippedFiles = 3;

// The data folder beside the running executable; empty when the executable
// cannot be found.
std::string ShippedDataFolder();
