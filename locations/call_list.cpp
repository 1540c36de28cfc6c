#include "locations/call_list.h"

namespace {

constexpr size_t kCapacity[CallLine::Count] = {16, 16, 6, 255, 255, 255, 255, 255, 255, 255, 255, 255};

}  // namespace

CallLine SplitCallLine(std::string_view line) {
  CallLine out;
  size_t field = 0;
  for (;;) {
    const size_t end = line.find(';');
    if (end == std::string_view::npos) break;  // text after the last ";" is no field
    if (field < CallLine::Count) out.f[field] = std::string(line.substr(0, std::min(end, kCapacity[field])));
    ++field;
    line.remove_prefix(end + 1);
  }
  return out;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    lines.emplace_back(line.substr(0, std::min(line.size(), CallListLineLength)));
    if (end == std::string_view::npos) break;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}
