#pragma once
// Texts the table rows and headings share, on the screen, the printer and
// the command line's text output.
#include <initializer_list>
#include <string>
#include <string_view>

inline constexpr char kDegreeSign = static_cast<char>(248);  // code page 437

// The sky temperature column holds four characters.
inline constexpr size_t kSkyWidth = 4;

// The pieces joined into one text.
std::string Cat(std::initializer_list<std::string_view> parts);
// Appends a blank and the field: the printer rows are fields between blanks.
void AddField(std::string& line, std::string_view field);
void AddFields(std::string& line, std::initializer_list<std::string_view> fields);
// Appends a station's local time column: a blank, the date marker and the time.
void AddLocalTime(std::string& line, char zone, std::string_view local);

// Doppler shift column, 5 wide: whole hertz up to 9999 either way, beyond
// that kilohertz (one decimal below -9999, two above 9999).
std::string DopplerField(double hertz);

// "DD/MM/YYYY" of the date in DY, MN, YR, padded with blanks.
std::string DateText();
// The weekday W and the date, as the day headings name the day.
std::string DayText();

// Position texts "deg:min:sec H" without leading blanks.
std::string HomeLatitudeText();
std::string HomeLongitudeText();
std::string DXLatitudeText();
std::string DXLongitudeText();

// The operating frequency in MHz, 4 wide.
std::string MHzText();

// An angle (radians) in degrees as the tables show it: rounded to
// hundredths first (FNA), then written w wide with d decimals.
std::string DegreesField(double radians, int width, int decimals);

// A DX station without time zone data (from the call-sign list or a grid
// square) shows no local time.
bool DXTimeUnknown();

// A station's local time columns: its summer-time letter and local time, or
// a blank and "--- " when the station carries no time zone.
char ZoneLetter(bool zoneUnknown, char letter);
std::string_view LocalTimeText(bool zoneUnknown, std::string_view localTime);
