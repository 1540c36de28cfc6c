#pragma once
// Code page 437 to Unicode and back.
#include <cstdint>
#include <string>
#include <string_view>

char32_t Cp437ToUnicode(uint8_t c);
// Text in code page 437 as UTF-8. Control characters 10, 12 and 13 stay as they are.
std::string Cp437ToUtf8(std::string_view text);
// The code page 437 character for a Unicode code point, or 0 when it has none.
uint8_t UnicodeToCp437(char32_t cp);
