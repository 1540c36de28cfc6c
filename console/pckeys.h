#pragma once
// PC keyboard scan codes of the extended keys (sent after a 0 byte).
#include <cstdint>

namespace scan {
constexpr uint8_t F1 = 59;  // F1..F10 = 59..68
constexpr uint8_t ShiftF1 = 84;  // ..93
constexpr uint8_t CtrlF1 = 94;   // ..103
constexpr uint8_t AltF1 = 104;   // ..113
constexpr uint8_t Home = 71;
constexpr uint8_t Up = 72;
constexpr uint8_t PgUp = 73;
constexpr uint8_t Left = 75;
constexpr uint8_t Right = 77;
constexpr uint8_t End = 79;
constexpr uint8_t Down = 80;
constexpr uint8_t PgDn = 81;
constexpr uint8_t Insert = 82;
constexpr uint8_t Delete = 83;
constexpr uint8_t ShiftTab = 15;

constexpr uint8_t F(int n) { return static_cast<uint8_t>(F1 + n - 1); }
constexpr uint8_t ShiftF(int n) { return static_cast<uint8_t>(ShiftF1 + n - 1); }
constexpr uint8_t CtrlF(int n) { return static_cast<uint8_t>(CtrlF1 + n - 1); }
constexpr uint8_t AltF(int n) { return static_cast<uint8_t>(AltF1 + n - 1); }
}  // namespace scan

// Plain key characters.
namespace kc {
constexpr uint8_t Backspace = 8;
constexpr uint8_t Tab = 9;
constexpr uint8_t Enter = 13;
constexpr uint8_t Escape = 27;
}  // namespace kc
