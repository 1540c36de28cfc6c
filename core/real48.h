#pragma once
// The 6-byte real of the data files: exponent byte, 39-bit fraction (least
// significant byte first), sign in bit 7 of the last byte; no infinities.
#include <array>
#include <cstdint>

// Rounds to the nearest representable value. Values too large for the form
// (and infinities) become the largest value of their sign; zero, values too
// small for the form and not-a-number become 0.
std::array<uint8_t, 6> Real48Encode(double v);

// Reads six bytes; an exponent byte of 0 means 0 whatever the other bytes hold.
double Real48Decode(const uint8_t* six);
