#pragma once
// The services the programs take from the machine they run on. One backend
// drives a real terminal, the other runs headless for tests.
#include <array>
#include <cstdint>

struct ScreenChars {
  uint8_t ch = ' ';  // code page 437
  uint8_t at = 7;    // attribute: fg bits 0-3, bg bits 4-6, blink bit 7
  bool operator==(const ScreenChars&) const = default;
};

constexpr int ScreenCols = 80;
constexpr int ScreenRows = 25;
constexpr int ScreenCells = ScreenCols * ScreenRows;
using Grid = std::array<ScreenChars, ScreenCells>;

enum class CursorShape : uint8_t { Hidden, Underline, Block };

class Platform {
 public:
  virtual ~Platform() = default;

  // Show the grid and the cursor (column 1-80, row 1-25).
  virtual void Present(const Grid& cells, int cursorX, int cursorY, CursorShape shape) = 0;

  // True while a key byte is waiting. May wait a few milliseconds for one,
  // so that a screen polling in a loop stays light on the processor.
  virtual bool KeyWaiting() = 0;
  // Waits for and removes one byte of the PC key stream: a character, or 0
  // followed on the next read by the key's PC scan code.
  virtual uint8_t ReadByte() = 0;
  // Waits until a key byte is waiting or the system clock (NowMicros)
  // reaches untilMicros (INT64_MAX: never), whichever comes first; true
  // when a key is waiting. A real terminal sleeps meanwhile (a resize is
  // still followed); this default polls KeyWaiting.
  virtual bool KeyWaitingBefore(int64_t untilMicros) {
    while (!KeyWaiting())
      if (NowMicros() >= untilMicros) return false;
    return true;
  }

  virtual void Sleep(int ms) = 0;
  virtual void ToneOn(int hz) = 0;
  virtual void ToneOff() = 0;
  // True when ToneOn plays a tone that lasts until ToneOff; false when a
  // tone can only ring the bell once, which takes no time.
  virtual bool TonesLast() { return true; }
  virtual void Bell() = 0;

  // The system clock: microseconds since 1970-01-01 00:00 UTC.
  virtual int64_t NowMicros() = 0;
  // The system's local time offset from UTC at that moment, in seconds.
  virtual int LocalOffsetSeconds(int64_t utcMicros) = 0;
};

// Thrown by EndProgram and caught in each program's main: the single way a
// program ends, so that the terminal is always restored on the way out.
struct ProgramExit {
  int code;
};
