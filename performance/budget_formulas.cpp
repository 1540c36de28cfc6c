#include "performance/budget_formulas.h"

#include "performance/decibels.h"

std::optional<double> PowerDbw(double watts) { return Decibels(watts); }

double ReceiverTemperature(double noiseFigureDb) {
  return (RatioOfDecibels(noiseFigureDb) - 1) * AmbientTemperature;
}

double LossRatio(double lossDb) { return RatioOfDecibels(lossDb); }

double SystemTemperature(double Rx_F, double Ta, double Tr) {
  return (Rx_F - 1) * AmbientTemperature + Ta + Rx_F * Tr;
}

std::optional<double> NoisePowerDbw(double K, double bandwidthHz, double Ts) {
  // Each factor must be positive on its own: two negatives would make a
  // positive product of no meaning.
  if (!(K > 0) || !(bandwidthHz > 0) || !(Ts > 0)) return std::nullopt;
  return Decibels(K * bandwidthHz * Ts);
}

std::optional<double> EchoPowerDbw(std::optional<double> DBW, double txFeedDb, double txGainDbi,
                                   double pathLossDb, double rxGainDbi) {
  if (!DBW) return std::nullopt;
  return Finite(*DBW - txFeedDb + txGainDbi - pathLossDb + rxGainDbi);
}

std::optional<double> SignalToNoise(std::optional<double> echoDbw, std::optional<double> noiseDbw) {
  if (!echoDbw || !noiseDbw) return std::nullopt;
  return Finite(*echoDbw - *noiseDbw);
}
