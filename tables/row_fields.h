#pragma once
// Texts the table rows and headings share.
#include <string>

// Doppler shift column, 5 wide: whole hertz up to 9999 either way, beyond
// that kilohertz (one decimal below -9999, two above 9999).
std::string DopplerField(double hertz);

// "DD/MM/YYYY" of the date in DY, MN, YR, padded with blanks.
std::string DateText();

// Position texts "deg:min:sec H" without leading blanks.
std::string HomeLatitudeText();
std::string HomeLongitudeText();
std::string DXLatitudeText();
std::string DXLongitudeText();

// The operating frequency in MHz, 4 wide.
std::string MHzText();
