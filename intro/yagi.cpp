#include "intro/yagi.h"

#include "console/colour_roles.h"
#include "console/crt.h"

namespace {
constexpr char kPicture[] = {'\xC6', '\xCE', '\xD8', '\xD8', '\xD8', '\xD8', '\xD8', '\xD8', '\xD8', '\xB5'};

// Each antenna is the picture in light grey with a white copy one column
// right and one row down, which gives it depth.
struct Layer {
  int dx, dy;
  Role role;
};
constexpr Layer kLayers[] = {{0, 0, Role::PictureShade}, {1, 1, Role::PictureLight}, {0, 3, Role::PictureShade}, {1, 4, Role::PictureLight}};
}  // namespace

const std::string_view AntennaPicture(kPicture, sizeof kPicture);

void Yagi(int x, int y) {
  for (const Layer& l : kLayers) {
    GotoXY(x + l.dx, y + l.dy);
    TextColor(l.role);
    Write(AntennaPicture);
  }
}
