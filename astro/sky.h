#pragma once
// The sky background table EME1.DAT and the sky temperature behind the Moon.
#include <cstddef>
#include <cstdint>
#include <string>

// Number of six-byte reals in EME1.DAT: 50 rows of H, H1, H2.
constexpr int SkyTableValues = 150;

// Reading EME1.DAT into the sky table. The caller says what went wrong.
enum class SkyTableRead { Loaded, Missing, Damaged };
SkyTableRead Read_Sky_Table(const char* path = "EME1.DAT");

// Fills H, H1, H2 from the bytes of EME1.DAT; false (table unchanged) when
// they hold fewer than 150 values.
bool Decode_Sky_Table(const uint8_t* bytes, size_t size);

// The sky temperature behind the Moon at right ascension ra (radians), from
// the loaded table H, H1, H2 for band B.
double SkyTemperatureAt(double ra);
// Its column text, 4 wide (" 250", thousands as " 21k").
std::string SkyTemperatureText(double kt);

// The Sun against the Moon in a beam of bw degrees (azimuths and elevations
// in radians): in the beam, or within 0.6 degrees both ways (an eclipse).
enum class SunBeside { None, InBeam, Eclipse };
SunBeside SunBesideMoon(double moonAz, double moonEl, double sunAz, double sunEl, double bw);

// MRA, B, H, H1, H2 -> KT, SKT (the temperature, 4 wide).
void Sky_Noise_Routine1();
// As Sky_Noise_Routine1, then with MAZ, SAZ, MEL, SEL, BW: SKT " Sun" when the
// Sun is in the beam, " Ecl" when it is within 0.6 degrees of the Moon.
void Sky_Noise_Routine();
