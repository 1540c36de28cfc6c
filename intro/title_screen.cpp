#include "intro/title_screen.h"

#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "intro/glyphs.h"
#include "intro/version.h"
#include "intro/yagi.h"

namespace {
struct PlacedGlyph {
  void (*draw)(int x, int y);
  int column;
};

// SELV over ORANTIS. The first line keeps clear of the antennas above it
// (columns 5-15 and 65-75 of row 6); the second has the width of the screen.
constexpr int kFirstLineRow = 6;
constexpr PlacedGlyph kFirstLine[] = {{GlyphS, 17}, {GlyphE, 29}, {GlyphL, 41}, {GlyphV, 53}};
constexpr int kSecondLineRow = 16;
constexpr PlacedGlyph kSecondLine[] = {{GlyphO, 2},  {GlyphR, 13}, {GlyphA, 24}, {GlyphN, 35},
                                       {GlyphT, 48}, {GlyphI, 61}, {GlyphS, 70}};

// clang-format off
constexpr const char* kEmblem[] = {
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "\xBA  ORVEK EME  \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
};
// clang-format on
constexpr int kEmblemColumn = 31;

void DrawEmblem() {
  TextColor(Role::Title);
  int row = 1;
  for (const char* line : kEmblem) {
    GotoXY(kEmblemColumn, row++);
    Write(line);
  }
}

void DrawName() {
  for (const PlacedGlyph& g : kFirstLine) g.draw(g.column, kFirstLineRow);
  for (const PlacedGlyph& g : kSecondLine) g.draw(g.column, kSecondLineRow);
}
}  // namespace

void Intro() {
  CursorOff();
  ClrScr();
  Yagi(5, 2);
  Yagi(65, 2);
  DrawEmblem();
  DrawName();
  Center(25, VersionDate + "  " + "Version " + VersionNumber, Role::Version);
  XYstring(70, 25, "[any Key]", Role::Key);
  char ch;
  bool extended;
  InKey(ch, extended, Key);
}
