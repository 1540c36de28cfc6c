#pragma once
// The six input fields of a station on the budget screen: where each sits,
// how it is typed and shown, and which values it accepts.
#include <array>
#include <string_view>

#include "shared/state.h"

struct BudgetField {
  Real CoreState::*a;  // station A's value
  Real CoreState::*b;  // station B's value
  int column;
  int chars;           // typed characters that end the entry
  int entryWidth, entryDecimals;
  std::string_view mask;
  double maximum;
  double minimum;      // smaller values are refused with the bell
  int showWidth, showDecimals;
  int room;            // cells from the column to the next table line
};

constexpr int BudgetFieldCount = 6;
constexpr int BudgetRowA = 13;
constexpr int BudgetRowB = 15;
// SELECT is 1 to 6 for station A and 11 to 16 for station B.
constexpr int BudgetStationB = 10;

const std::array<BudgetField, BudgetFieldCount>& BudgetFields();

// The field of a SELECT value (1-based within the station) and its row.
const BudgetField& FieldOf(int select);
int RowOf(int select);
Real& ValueOf(int select);

// Cursor moves of the screen, by SELECT.
int FieldLeft(int select);
int FieldRight(int select);
int OtherStation(int select);
