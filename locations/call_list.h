#pragma once
// EMEDUBUS.TXT, the station list: one line per station and band, fields
// ended by ";".
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* CallListFileName = "EMEDUBUS.TXT";
inline constexpr size_t CallListLineLength = 255;  // longer lines are cut

// The twelve fields of one line, each cut to its capacity (band and call 16,
// grid 6, the others 255). Text after the last ";" is ignored; a line without
// any ";" has no fields; fields after the twelfth are read and ignored.
struct CallLine {
  enum Field { Band, Call, Grid, Name1, Name2, Addr1, Addr2, Addr3, Phone, Antenna, Power, Qrv, Count };
  std::array<std::string, Count> f;
  const std::string& operator[](Field i) const { return f[i]; }
};

CallLine SplitCallLine(std::string_view line);

// The lines of a text file: ends at LF, CR LF or a lone CR; each cut to
// CallListLineLength characters.
std::vector<std::string> SplitTextLines(std::string_view text);
