#pragma once
// Code page 437 to Unicode and back.
#include <cstdint>
#include <string>
#include <string_view>

char32_t Cp437ToUnicode(uint8_t c);
// Text in code page 437 as UTF-8. Control characters 9, 10, 12 and 13 stay as
// they are; NUL is left out.
std::string Cp437ToUtf8(std::string_view text);
// The UTF-8 bytes of one character as Cp437ToUtf8 writes it: how many (0 to 3).
int Cp437CharToUtf8(uint8_t c, char out[3]);
// The code page 437 character for a Unicode code point, or 0 when it has none.
uint8_t UnicodeToCp437(char32_t cp);
