#pragma once
// A text as a JSON string: quoted, with quotes, backslashes and control
// characters escaped; other bytes (UTF-8) go through as they are.
#include <string>
#include <string_view>

inline void AppendJsonText(std::string& out, std::string_view t) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : t) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}
