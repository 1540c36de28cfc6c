#pragma once
// The readable source of EME1.DAT: lines of "ra_h low_K high_K" ('#' starts a
// comment), 50 rows with ascending break points, turned into the file's 150
// six-byte reals.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// True with the 900 bytes of EME1.DAT in `bytes`; false with a message naming
// the line in `error`.
bool Build_Sky_Table(std::string_view text, std::vector<uint8_t>& bytes, std::string& error);
