#pragma once
// The terminal backend: the grid drawn through ncursesw, keys decoded from
// terminal sequences, tones through the sound system or the terminal bell.
#include <cstdint>
#include <memory>

#include "console/platform.h"

// The program's terminal on standard input and output. When either is not a
// terminal it says so on standard error and ends the process with status 1.
std::unique_ptr<Platform> MakeTerminalPlatform();

// A terminal on other file descriptors (a pseudo-terminal in a benchmark).
struct TerminalOptions {
  int inFd = 0;
  int outFd = 1;
  const char* term = nullptr;  // terminal type; nullptr takes $TERM
  bool sound = true;           // tones through the sound system
  bool signals = true;         // restore the terminal on signals, follow resizes
  // At the end these cells of the last row (column, count; 0: none) stay on
  // the normal screen, alone, where they were.
  int keepColumn = 0, keepWidth = 0;
};
std::unique_ptr<Platform> MakeTerminalPlatformOn(const TerminalOptions& options);
