#pragma once
// The console's own state, shared by its source files only.
#include <cstdint>

#include "console/crt.h"
#include "console/platform.h"

namespace console_state {
inline Grid grid{};
inline uint64_t generation = 1;
inline uint64_t presentedGeneration = 0;
inline int64_t pacedFrameAt = 0;  // clock of the last paced present
inline int cursorX = 1, cursorY = 1;
inline uint8_t textAttr = 7;
inline CursorShape cursor = CursorShape::Underline;
inline Platform* platform = nullptr;
inline bool clockKeepsLocal = false;
inline int64_t clockOffset = 0;

inline void SetCursor(CursorShape s) {
  if (cursor == s) return;
  cursor = s;
  ++generation;
}
// Presents the grid when anything changed since the last present.
void PresentIfChanged();
}  // namespace console_state
