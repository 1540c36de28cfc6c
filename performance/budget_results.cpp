#include "performance/budget_results.h"

StationNoise StationNoiseOf(const BudgetStation& s, double Ta, double K) {
  StationNoise n;
  n.DBW = PowerDbw(s.Tx_Output);
  n.Tr = ReceiverTemperature(s.Rx_NF);
  n.Rx_F = LossRatio(s.Rx_Feed);
  n.Ts = SystemTemperature(n.Rx_F, Ta, n.Tr);
  n.Pn = NoisePowerDbw(K, s.Rx_BW, n.Ts);
  return n;
}

namespace {
// The signal of one station as heard by another (or by itself).
std::optional<double> Heard(const BudgetStation& tx, const StationNoise& txNoise, const BudgetStation& rx,
                            const StationNoise& rxNoise, double Path_Loss) {
  const auto echo = EchoPowerDbw(txNoise.DBW, tx.Tx_Feed, tx.Ant_Gain, Path_Loss, rx.Ant_Gain);
  return SignalToNoise(echo, rxNoise.Pn);
}
}  // namespace

BudgetResults ComputeBudget(const BudgetStation& a, const BudgetStation& b, double Path_Loss, double Ta,
                            double K) {
  BudgetResults r;
  r.A = StationNoiseOf(a, Ta, K);
  r.B = StationNoiseOf(b, Ta, K);
  r.S_N = Heard(a, r.A, a, r.A, Path_Loss);
  r.BS_N = Heard(b, r.B, b, r.B, Path_Loss);
  r.AatBS_N = Heard(a, r.A, b, r.B, Path_Loss);
  r.BatAS_N = Heard(b, r.B, a, r.A, Path_Loss);
  return r;
}
