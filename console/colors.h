#pragma once
// The 16 text colours of the PC console and the blink bit, by name.
#include <cstdint>

enum Color : uint8_t {
  Black = 0,
  Blue = 1,
  Green = 2,
  Cyan = 3,
  Red = 4,
  Magenta = 5,
  Brown = 6,
  LightGray = 7,
  DarkGray = 8,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  White = 15,
};

// Added to a foreground colour, makes the text blink.
constexpr uint8_t Blink = 128;

// Attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7.
constexpr uint8_t Attr(uint8_t fg, uint8_t bg) { return static_cast<uint8_t>((fg & 0x8F) + 16 * (bg & 7)); }
