#pragma once
// Receiver noise temperature and noise figure from a Y factor measured
// between a cosmic noise source (hot side) and a quiet source (cold side),
// at 144 or 432 MHz. Each step is a pure function.
#include <optional>
#include <string_view>

// The two bands the source data covers, MHz.
constexpr int YBand144 = 144;
constexpr int YBand432 = 432;

// Sky temperature near a noise source, T0 - k x width^n, and its flux density.
struct NoiseSourceData {
  double k;
  double T0;  // K
  double n;
  double S;   // W / (m^2 Hz)
};

// The data of a noise source ("Sagittarius", "Cassiopeia", "Cygnus",
// "Taurus", "Omega M17") at a band; none for an unknown name or band.
std::optional<NoiseSourceData> NoiseSourceOf(std::string_view name, int band);

// 10^(dB / 10).
double RatioOfDb(double dB);

// Beam width in degrees of an antenna with that gain ratio: (180/pi) sqrt(4 pi / g).
double BeamWidthOfGainRatio(double g);

// Sky temperature on the noise source seen with that beam width, K.
double SourceSkyTemperature(const NoiseSourceData& source, double thetaDeg);

// Antenna temperature pointed at the source: main beam on the source plus
// side lobes on the sky and the ground.
double AntennaTemperatureOnSource(double sourceSkyK, int band);

// Effective aperture in square metres of a gain ratio at a band.
double EffectiveArea(int band, double g);

// Antenna temperature a source of that flux density adds to that aperture, K.
double FluxTemperature(double S, double Ae);

// The cold-side temperature of a quiet source ("Leo", "Aquarius",
// "Resistor") at a band; none where the source cannot serve (the resistor
// at 432 MHz) or is unknown.
std::optional<double> ColdTemperature(std::string_view quiet, int band, double thetaDeg);

// (Th - y Tc) / (y - 1); none when y is not above 1 (no measurable Y factor).
std::optional<double> ReceiverTemperatureOfY(double Th, double Tc, double y);

// Noise figure in dB of a receiver noise temperature: 4.343 ln(Tr / 290 + 1).
double NoiseFigureOfTemperature(double Tr);

// Receiver temperatures from this one up (K) mean the measurement says
// nothing about the receiver; they no longer fit the result field either.
constexpr double YTooLargeTemperature = 99999.95;

enum class YOutcome {
  Computed,         // Tr and F hold the result
  ResistorRefused,  // the resistor serves only at 144 MHz
  Negative,         // Tr came out below zero
  OutOfRange,       // no finite Tr, or one too large to mean anything
};

struct YFactorResult {
  YOutcome outcome = YOutcome::OutOfRange;
  double theta = 0;  // beam width, degrees
  double Tsky = 0;   // sky temperature on the source, K
  double Ta = 0;     // antenna temperature on the source, K
  double Ae = 0;     // effective area, m^2
  double Tf = 0;     // temperature from the source's flux, K
  double Th = 0;     // hot side, K
  double Tc = 0;     // cold side, K
  double Tr = 0;     // receiver noise temperature, K
  double F = 0;      // noise figure, dB
};

// The whole calculation for gain G (dBi) and Y factor Y (dB).
YFactorResult YFactorReceiver(int band, double G, double Y, std::string_view noiseSource,
                              std::string_view quietSource);
