#include "app/selvcore.h"
#include "cli/command_line.h"
#include "console/terminal.h"

namespace {
int RunConsole() {
  auto platform = MakeTerminalPlatform();
  return RunSelvcore(*platform);
}
}  // namespace

// Without arguments the console program; with them the command line, which
// never opens the full screen.
int main(int argc, char** argv) {
  if (argc <= 1) return RunConsole();
  return RunCommandLine(argc, argv, RunConsole);
}
