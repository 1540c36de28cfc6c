#include "performance/y_factor.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {
struct SourceRow {
  std::string_view name;
  NoiseSourceData at144;
  NoiseSourceData at432;
};

constexpr std::array<SourceRow, 5> kNoiseSources{{
    {"Sagittarius", {0.7785, 2995, 1.905, 3.6E-23}, {0.293, 245, 1.686, 2.3E-23}},
    {"Cassiopeia", {0.07337, 789, 2.09, 1.11E-22}, {2.963, 77, 0.56, 4.7E-23}},
    {"Cygnus", {0.000272, 1002, 3.851, 1.08E-22}, {2.288, 79, 0.3, 4.6E-23}},
    {"Taurus", {3.165, 646, 0.9, 1.5E-23}, {446.3, 499, 0.0185, 1.2E-23}},
    {"Omega M17", {0.7785, 2890, 1.905, 3.6E-23}, {0.293, 179, 1.686, 2.3E-23}},
}};

// Quiet sky at 144 MHz: Q0 + q x width^m.
struct QuietRow {
  std::string_view name;
  double Q0;
  double q;
  double m;
};
constexpr std::array<QuietRow, 2> kQuietSky144{{
    {"Leo", 246, 0.0882, 1.677},
    {"Aquarius", 311, 0.0882, 1.678},
}};

constexpr std::string_view kResistor = "Resistor";
constexpr double kAmbient = 290;
constexpr double kResistorTemperature = 290;
constexpr double kQuietSky432 = 60;
constexpr double kBoltzmann = 1.4E-23;
constexpr double kMainBeamShare = 0.82;
constexpr double kSideLobeShare = 0.13;
constexpr double kPi = std::numbers::pi;

double SideLobeSky(int band) { return band == YBand144 ? 400 : 40; }

// x^y as exp(y ln x), for the positive bases of the source fits.
double Power(double x, double y) { return std::exp(y * std::log(x)); }
}  // namespace

std::optional<NoiseSourceData> NoiseSourceOf(std::string_view name, int band) {
  if (band != YBand144 && band != YBand432) return std::nullopt;
  for (const SourceRow& row : kNoiseSources) {
    if (row.name == name) return band == YBand144 ? row.at144 : row.at432;
  }
  return std::nullopt;
}

double RatioOfDb(double dB) { return std::pow(10.0, dB / 10); }

double BeamWidthOfGainRatio(double g) { return (180 / kPi) * std::sqrt(4 * kPi / g); }

double SourceSkyTemperature(const NoiseSourceData& source, double thetaDeg) {
  return source.T0 - source.k * Power(thetaDeg, source.n);
}

double AntennaTemperatureOnSource(double sourceSkyK, int band) {
  return kMainBeamShare * sourceSkyK + (SideLobeSky(band) + kAmbient) * kSideLobeShare;
}

double EffectiveArea(int band, double g) {
  const double lambda = 300.0 / band;
  return lambda * lambda * g / (4 * kPi);
}

double FluxTemperature(double S, double Ae) { return (S * Ae / 2) / kBoltzmann; }

std::optional<double> ColdTemperature(std::string_view quiet, int band, double thetaDeg) {
  if (band == YBand432) {
    if (quiet == kResistor) return std::nullopt;
    for (const QuietRow& row : kQuietSky144) {
      if (row.name == quiet) return kQuietSky432;
    }
    return std::nullopt;
  }
  if (band != YBand144) return std::nullopt;
  if (quiet == kResistor) return kResistorTemperature;
  for (const QuietRow& row : kQuietSky144) {
    if (row.name == quiet) return row.Q0 + row.q * Power(thetaDeg, row.m);
  }
  return std::nullopt;
}

std::optional<double> ReceiverTemperatureOfY(double Th, double Tc, double y) {
  if (!(y > 1) || !std::isfinite(y)) return std::nullopt;
  const double Tr = (Th - y * Tc) / (y - 1);
  if (!std::isfinite(Tr)) return std::nullopt;
  return Tr;
}

double NoiseFigureOfTemperature(double Tr) { return 4.343 * std::log(Tr / kAmbient + 1); }

YFactorResult YFactorReceiver(int band, double G, double Y, std::string_view noiseSource,
                              std::string_view quietSource) {
  YFactorResult r;
  if (band == YBand432 && quietSource == kResistor) {
    r.outcome = YOutcome::ResistorRefused;
    return r;
  }
  const auto source = NoiseSourceOf(noiseSource, band);
  const double g = RatioOfDb(G);
  const double y = RatioOfDb(Y);
  if (!source || !(g > 0) || !std::isfinite(g)) return r;
  r.theta = BeamWidthOfGainRatio(g);
  const auto Tc = ColdTemperature(quietSource, band, r.theta);
  if (!Tc) return r;
  r.Tsky = SourceSkyTemperature(*source, r.theta);
  r.Ta = AntennaTemperatureOnSource(r.Tsky, band);
  r.Ae = EffectiveArea(band, g);
  r.Tf = FluxTemperature(source->S, r.Ae);
  r.Th = r.Tf + r.Ta;
  r.Tc = *Tc;
  const auto Tr = ReceiverTemperatureOfY(r.Th, r.Tc, y);
  if (!Tr) return r;
  r.Tr = *Tr;
  if (r.Tr < 0) {
    r.outcome = YOutcome::Negative;
    return r;
  }
  if (r.Tr >= YTooLargeTemperature) return r;
  r.F = NoiseFigureOfTemperature(r.Tr);
  r.outcome = YOutcome::Computed;
  return r;
}
