#include "performance/budget_fields.h"

const std::array<BudgetField, BudgetFieldCount>& BudgetFields() {
  // A power below 1 W or a bandwidth below 1 Hz has no logarithm worth
  // showing; a negative loss, noise figure or gain would make the noise
  // temperatures meaningless.
  static const std::array<BudgetField, BudgetFieldCount> fields{{
      {&CoreState::Tx_Output, &CoreState::BTx_Output, 14, 4, 4, 0, "xxxx", 9999, 1, 4, 0, 6},
      {&CoreState::Tx_Feed, &CoreState::BTx_Feed, 23, 3, 2, 1, "x.x", 9.9, 0, 1, 1, 5},
      {&CoreState::Rx_NF, &CoreState::BRx_NF, 29, 3, 2, 1, "x.x", 9.9, 0, 1, 1, 3},
      {&CoreState::Rx_Feed, &CoreState::BRx_Feed, 35, 3, 2, 1, "x.x", 9.9, 0, 1, 1, 5},
      {&CoreState::Rx_BW, &CoreState::BRx_BW, 42, 4, 4, 0, "xxxx", 9999, 1, 4, 0, 4},
      {&CoreState::Ant_Gain, &CoreState::BAnt_Gain, 49, 4, 2, 1, "xx.x", 70, 0, 2, 1, 6},
  }};
  return fields;
}

namespace {
int IndexOf(int select) {
  const int i = (select > BudgetStationB ? select - BudgetStationB : select) - 1;
  return i < 0 ? 0 : (i >= BudgetFieldCount ? BudgetFieldCount - 1 : i);
}
bool IsStationB(int select) { return select > BudgetStationB; }
int Base(int select) { return IsStationB(select) ? BudgetStationB : 0; }
}  // namespace

const BudgetField& FieldOf(int select) { return BudgetFields()[static_cast<size_t>(IndexOf(select))]; }

int RowOf(int select) { return IsStationB(select) ? BudgetRowB : BudgetRowA; }

Real& ValueOf(int select) {
  const BudgetField& f = FieldOf(select);
  return state.*(IsStationB(select) ? f.b : f.a);
}

int FieldLeft(int select) {
  const int i = IndexOf(select);
  return Base(select) + (i == 0 ? BudgetFieldCount : i);
}

int FieldRight(int select) {
  const int i = IndexOf(select);
  return Base(select) + (i == BudgetFieldCount - 1 ? 1 : i + 2);
}

int OtherStation(int select) {
  return (IsStationB(select) ? 0 : BudgetStationB) + IndexOf(select) + 1;
}
