#include "intro/version.h"

std::string VersionDate;
std::string VersionNumber;

void SetVersion() {
  VersionDate = "May 2001";
  VersionNumber = "9:03";
}
