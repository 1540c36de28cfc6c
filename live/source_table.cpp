#include "live/source_table.h"

namespace {
#define SHIFT "\x18"
constexpr SourceLine kLines[] = {
    {F1, 1, 3, "[F1]   ", "Moon", Role::MoonSource},
    {F2, 2, 4, "[F2]   ", "Sun           Noise Source", Role::NoiseSource},
    {F3, 3, 5, "[F3]   ", "Aquarius      Quiet Source", Role::QuietSource},
    {F4, 4, 6, "[F4]   ", "Leo           Quiet Source", Role::QuietSource},
    {F5, 5, 7, "[F5]   ", "Pictor        Quiet Source", Role::QuietSource},
    {F6, 6, 8, "[F6]   ", "Cassiopeia    Noise Source", Role::NoiseSource},
    {F7, 7, 9, "[F7]   ", "Sagittarius   Noise Source", Role::NoiseSource},
    {F8, 8, 10, "[F8]   ", "Cygnus        Noise Source", Role::NoiseSource},
    {F9, 9, 11, "[F9]   ", "\xEAM17          Noise Source", Role::NoiseSource},
    {ShiftF1, 12, 13, SHIFT "[F1]  ", "P1641-45      Pulsar", Role::Pulsar},
    {ShiftF2, 13, 14, SHIFT "[F2]  ", "P1831-03      Pulsar", Role::Pulsar},
    {ShiftF3, 14, 15, SHIFT "[F3]  ", "P1858+03      Pulsar", Role::Pulsar},
    {ShiftF4, 15, 16, SHIFT "[F4]  ", "P1354-62      Pulsar", Role::Pulsar},
    {ShiftF5, 16, 17, SHIFT "[F5]  ", "Orion M42     Noise Source", Role::NoiseSource},
    {ShiftF6, 17, 18, SHIFT "[F6]  ", "Taurus A      Noise Source", Role::NoiseSource},
    {ShiftF7, 18, 19, SHIFT "[F7]  ", "Centaurus A   Noise Source", Role::NoiseSource},
    {ShiftF8, 19, 20, SHIFT "[F8]  ", "Virgo         Noise Source", Role::NoiseSource},
    {ShiftF9, 20, 21, SHIFT "[F9]  ", "Perseus A     Noise Source", Role::NoiseSource},
};
#undef SHIFT
}  // namespace

std::span<const SourceLine> SourceLines() { return kLines; }

const SourceLine* SourceLineByNumber(int source) {
  for (const SourceLine& e : kLines) {
    if (e.source == source) return &e;
  }
  return nullptr;
}

const SourceLine* SourceLineByKey(KeyType key) {
  for (const SourceLine& e : kLines) {
    if (e.key == key) return &e;
  }
  return nullptr;
}
