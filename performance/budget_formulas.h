#pragma once
// The link-budget formulas of one EME path, each a pure function. A figure
// whose logarithm does not exist comes back as none, and so does every
// figure built from it.
#include <optional>

// Boltzmann's constant as the budget takes it, J/K.
constexpr double BudgetBoltzmann = 1.38E-23;
// Ambient temperature of feed lines and of the noise-figure definition, K.
constexpr double AmbientTemperature = 290;

// Transmitter power in dBW.
std::optional<double> PowerDbw(double watts);

// Receiver noise temperature (K) of a noise figure in dB.
double ReceiverTemperature(double noiseFigureDb);

// A feed-line loss in dB as a power ratio.
double LossRatio(double lossDb);

// System noise temperature (K) at the antenna: the feed line's own noise,
// the sky, and the receiver seen through the feed line.
double SystemTemperature(double Rx_F, double Ta, double Tr);

// Receiver noise power in dBW for a bandwidth (Hz) and system temperature.
std::optional<double> NoisePowerDbw(double K, double bandwidthHz, double Ts);

// Echo power at the receiver input in dBW: transmitter power less its feed
// loss, plus the transmitting antenna gain, less the path loss, plus the
// receiving antenna gain (summed left to right).
std::optional<double> EchoPowerDbw(std::optional<double> DBW, double txFeedDb, double txGainDbi,
                                   double pathLossDb, double rxGainDbi);

// Signal-to-noise ratio in dB of an echo power over a noise power.
std::optional<double> SignalToNoise(std::optional<double> echoDbw, std::optional<double> noiseDbw);
