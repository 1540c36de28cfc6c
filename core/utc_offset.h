#pragma once
// A station's UTC offset as typed in a form and as shown there. The zones in
// use run from 12 hours west to 14 hours east in whole quarter hours
// (-3.5, 5.75, 12.75); anything else is a typing slip.
#include <string>
#include <string_view>

// The offset in `text` (blanks around it allowed); false for text that is no
// number, an offset outside -12 to +14 hours or one between quarter hours.
bool ParseUtcOffset(std::string_view text, double& hours);

// The offset with one decimal, or two where a quarter hour needs them (5.75),
// so that the text reads back as the same offset.
std::string UtcOffsetText(double hours);
