#include "core/notice.h"

#include <string>

#include "console/crt.h"
#include "console/screen.h"

void NotYetAvailable(std::string_view feature) {
  const std::string text = std::string(feature) + " is not available yet";
  DoubleBox(14, 18, 66, 20, LightCyan, Black);
  HorStr(15, 19, 51, Yellow, Black, ' ');
  Center(19, text, Yellow, Black);
  Delay(2000);
}
