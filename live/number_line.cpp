#include "live/number_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"

bool ReadNumberLine(double& value, int maxLength) {
  std::string text;
  CursorSmall();
  for (;;) {
    char c = 0;
    bool extended = false;
    KeyType k = NullKey;
    InKey(c, extended, k);
    if (extended) continue;  // no extended key edits a number
    if (k == CarriageReturn || c == '\n') break;
    if (k == EscapeKey) return false;
    if (k == BackSpaceKey || c == '\x7f') {
      if (!text.empty()) {
        text.pop_back();
        Write("\b \b");
      }
      continue;
    }
    const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!allowed || static_cast<int>(text.size()) >= maxLength) {
      Beep();
      continue;
    }
    text.push_back(c);
    Write(c);
  }
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}
