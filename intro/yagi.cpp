#include "intro/yagi.h"

#include "console/colors.h"
#include "console/crt.h"

namespace {
constexpr char kPicture[] = {'\xC6', '\xCE', '\xD8', '\xD8', '\xD8', '\xD8', '\xD8', '\xD8', '\xD8', '\xB5'};

// Each antenna is the picture in light grey with a white copy one column
// right and one row down, which gives it depth.
struct Layer {
  int dx, dy;
  Color colour;
};
constexpr Layer kLayers[] = {{0, 0, LightGray}, {1, 1, White}, {0, 3, LightGray}, {1, 4, White}};
}  // namespace

const std::string_view AntennaPicture(kPicture, sizeof kPicture);

void Yagi(int x, int y) {
  for (const Layer& l : kLayers) {
    GotoXY(x + l.dx, y + l.dy);
    TextColor(l.colour);
    Write(AntennaPicture);
  }
}
