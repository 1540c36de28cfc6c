#pragma once
// The version shown on the title screen; the same values as the main program's.
#include <string>

extern std::string VersionDate;
extern std::string VersionNumber;

void SetVersion();
