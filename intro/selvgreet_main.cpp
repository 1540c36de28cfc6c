#include "console/terminal.h"
#include "intro/intro.h"

int main() {
  auto platform = MakeTerminalPlatform();
  return RunSelvgreet(*platform);
}
