#pragma once
// Every figure of a two-station EME budget, computed at once from both
// stations' inputs and the band constants.
#include <optional>

#include "performance/budget_formulas.h"

// The six inputs of one station.
struct BudgetStation {
  double Tx_Output = 0;  // W
  double Tx_Feed = 0;    // dB
  double Rx_NF = 0;      // dB
  double Rx_Feed = 0;    // dB
  double Rx_BW = 0;      // Hz
  double Ant_Gain = 0;   // dBi
};

// The receive side and transmitter power of one station.
struct StationNoise {
  std::optional<double> DBW;  // transmitter power, dBW
  double Tr = 0;              // receiver noise temperature, K
  double Rx_F = 0;            // receive feed loss as a ratio
  double Ts = 0;              // system noise temperature, K
  std::optional<double> Pn;   // noise power, dBW
};

struct BudgetResults {
  StationNoise A, B;
  std::optional<double> S_N;      // A's own echo at A, dB
  std::optional<double> BS_N;     // B's own echo at B, dB
  std::optional<double> AatBS_N;  // A's signal received by B, dB
  std::optional<double> BatAS_N;  // B's signal received by A, dB
};

StationNoise StationNoiseOf(const BudgetStation& s, double Ta, double K);

BudgetResults ComputeBudget(const BudgetStation& a, const BudgetStation& b, double Path_Loss, double Ta,
                            double K = BudgetBoltzmann);
