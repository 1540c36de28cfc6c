#include "console/terminal.h"
#include "menu/program.h"

int main() {
  auto platform = MakeTerminalPlatform();
  return RunSelvcore(*platform);
}
