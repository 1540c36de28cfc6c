#include "console/terminal.h"
#include "intro/intro.h"
#include "intro/welcome_screen.h"

int main() {
  TerminalOptions options;
  options.keepColumn = StatusColumn;
  options.keepWidth = StatusWidth;
  auto platform = MakeTerminalPlatformOn(options);
  return RunSelvgreet(*platform);
}
