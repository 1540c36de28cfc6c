#pragma once
// selvcore with arguments: a command-line tool that never opens the full
// screen. `console` runs the console program (for "-C DIR" alone).
// Returns the exit status: 0 done, 1 a data file missing or damaged,
// 2 a usage error.
int RunCommandLine(int argc, const char* const* argv, int (*console)());
