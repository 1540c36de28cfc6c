#pragma once
// Puts the terminal back however the program ends: on SIGINT, SIGTERM and
// SIGHUP and after a crash signal. The signal is then raised again, so the
// program ends by it as it would have (a shell sees 128 + the signal: 130
// for Ctrl-C, 143 for SIGTERM) and a script can tell it from a normal end.
// Also turns SIGWINCH into a byte on a pipe that the key wait can poll.
#include <string_view>
#include <termios.h>

namespace terminal_signals {
// restore: the bytes that put the terminal's screen back; saved: its modes
// before the program changed them. Both are written to / set on fd.
void Install(int fd, const termios& saved, std::string_view restore);
void Uninstall();
// Read end of the resize pipe, or -1 when not installed.
int ResizeFd();
// A cheap look: true when a resize may have come since the last TakeResize.
bool ResizePending();
// Empties the resize pipe; true when a resize came since the last call.
bool TakeResize();
}  // namespace terminal_signals
